/*
 * Builds the game and ties its parts together with callbacks: the form is given functions that
 * reach back into the audio, the renderer and the window, and the loop is given the caller's hooks
 * wrapped in the game's own. The preparation is started before the window and collected after it,
 * then moved into the form. executer runs the loop to its end and then passes the window's state
 * to the form; a caller that drives boucle itself does not get that last step.
 */
#include "app/game.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/paths.h"
#include "form/fenetre.h"

namespace {

// At 640 x 360, unless the player chose that the game reopens as they left it.
engine::WindowOptions optionsFenetre(const reglages::Reglages& r, bool reglable) {
    const bool souvenir = reglable && r.souvenirFenetre;
    return {.title = kTitreFenetre,
            .width = souvenir ? std::max(r.largeurFenetre, kLargeurMinFenetre) : kLargeurFenetre,
            .height = souvenir ? std::max(r.hauteurFenetre, kHauteurMinFenetre) : kHauteurFenetre,
            .resizable = true,
            .minWidth = kLargeurMinFenetre,
            .minHeight = kHauteurMinFenetre};
}

reglages::Reglages reglagesDeDepart(const std::optional<std::filesystem::path>& fichier) {
    return fichier ? reglages::lireFichier(*fichier).valeurs : reglages::Reglages{};
}

}  // namespace

// Members are made in the order the class declares them: depart_ has to precede window_ and
// renderer_, which read it, and window_ has to precede surface_.
Jeu::Jeu(Options options)
    : preparatifs_(preparer(engine::findAssetDirectory(TUBRIX_ASSET_FALLBACK))),
      depart_(reglagesDeDepart(options.reglages)),
      fenetreReglable_(options.fenetre),
      window_(optionsFenetre(depart_, fenetreReglable_)),
      surface_(window_),
      renderer_(depart_.antialiasing ? options.samples : 0,
                engine::GlRenderer::FirstPicture::StraightToWindow) {
    // Waits for the preparation and rethrows here whatever it threw. Where it was deferred, the
    // work itself is done in this call.
    Preparatifs prets = preparatifs_.get();
    if (const auto& icone = prets.icone)
        window_.setIcon(icone->width, icone->height, icone->rgba.data());
    // Has to stay ahead of the move into formulaire.polices below, which takes prets.polices away.
    renderer_.shareFonts(prets.polices);
    if (fenetreReglable_ && depart_.souvenirFenetre && depart_.pleinEcran)
        window_.setFullscreen(true);
    // Warnings about the results show in the game's own banner, and on standard error.
    OptionsFormulaire formulaire;
    formulaire.documents = std::move(options.documents);
    formulaire.fichiersEcrits = std::move(options.fichiersEcrits);
    formulaire.reglages = std::move(options.reglages);
    formulaire.heureFichiers = std::filesystem::file_time_type::clock::now;
    formulaire.son = [this](Son son) { audio_.jouer(son); };
    formulaire.volume = [this](float volume, float fondu) { audio_.regler(volume, fondu); };
    // samples is copied because options ends with the constructor, while this function lives on in
    // the form. It uses form_, so it can only be called once the form is made.
    formulaire.antialiasing = [this, samples = options.samples](bool on) {
        renderer_.setSamples(on ? samples : 0);
        form_->affichage3D.invalidate();
    };
    formulaire.ecranTactile = [this] { return window_.touchScreen(); };
    formulaire.polices = std::move(prets.polices);
    if (fenetreReglable_) brancherFenetre(formulaire);
    if (options.ecouter) options.ecouter(formulaire, clock_);
    form_ = std::make_unique<TfPrincipale>(std::move(prets.images), std::move(formulaire));
    // The form's timer counts from 0, which is when clock_ started, just before the form.
    canvas_ = &renderer_.canvas();
    fitViewToSurface(surface_, form_->vue);
    form_->FormShow();
    if (options.rejeu) form_->revoirFichier(*options.rejeu);
}

Jeu::~Jeu() = default;

void Jeu::brancherFenetre(OptionsFormulaire& formulaire) {
    formulaire.pleinEcran = [this] { return window_.fullscreen(); };
    formulaire.mettrePleinEcran = [this](bool on) {
        // The surface can only flip between the two states, so the current one is compared first;
        // asking for the state already in force does nothing.
        if (on != window_.fullscreen()) surface_.toggleFullscreen();
    };
}

// As the player leaves it, for the next start (the form keeps it only when asked to).
void Jeu::retenirFenetre() {
    if (!fenetreReglable_) return;
    int largeur = 0, hauteur = 0;
    window_.windowedSize(largeur, hauteur);
    form_->retenirFenetre(largeur, hauteur, window_.fullscreen());
}

void Jeu::executer(LoopHooks hooks) {
    boucle(std::move(hooks))->run();
    retenirFenetre();
}

std::unique_ptr<GameLoop> Jeu::boucle(LoopHooks hooks) {
    // Taken out before the member is replaced by a function that calls it. The form is asked
    // first, so once it is closed the caller's hook is no longer consulted. Unlike onPresent, this
    // hook must hold a function.
    auto keepRunning = std::move(hooks.keepRunning);
    hooks.keepRunning = [this, keepRunning = std::move(keepRunning)] {
        return !form_->fermee() && keepRunning();
    };
    // The sound is opened once the first picture is out, so it takes no core from it.
    hooks.onPresent = [this, onPresent = std::move(hooks.onPresent)] {
        // Runs after each picture the loop presents; ouvrir acts on the first only.
        if (onPresent) onPresent();
        audio_.ouvrir();
    };
    // The loop holds references to this object's members and must not outlive it.
    return std::make_unique<GameLoop>(LoopParts{surface_, form_->vue, canvas_, form_->minuterie(),
                                                renderer_, clock_, std::move(hooks),
                                                [this] { return form_->allure(); }});
}

// Paints whether or not the view needs it, and bypasses the loop's hooks, so it does not open the
// sound.
void Jeu::peindre() {
    form_->vue.paint(renderer_, canvas_);
    window_.present();
}
