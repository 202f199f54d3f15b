#include "app/game.h"

#include <cstdio>

#include "engine/platform/paths.h"
#include "form/fenetre.h"

namespace {
engine::WindowOptions optionsFenetre() {
    return {.title = kTitreFenetre,
            .width = kLargeurFenetre,
            .height = kHauteurFenetre,
            .resizable = true,
            .minWidth = kLargeurMinFenetre,
            .minHeight = kHauteurMinFenetre};
}

// The taskbar's picture of the game. A game without it still plays: the window keeps the
// system's default.
void poserIcone(engine::Window& fenetre, const std::filesystem::path& assets) {
    try {
        const engine::Picture icone = engine::loadPicture(assets / "icons" / "tubrix-128.png");
        fenetre.setIcon(icone.width, icone.height, icone.rgba.data());
    } catch (const engine::PictureError& e) {
        std::fprintf(stderr, "Tubrix: %s\n", e.what());
    }
}
}  // namespace

Jeu::Jeu(Options options)
    : assets_(engine::findAssetDirectory(TUBRIX_ASSET_FALLBACK)),
      images_(ImagesFormulaire::charger(assets_)),
      window_(optionsFenetre()),
      surface_(window_),
      renderer_(options.samples, engine::GlRenderer::FirstPicture::StraightToWindow) {
    poserIcone(window_, assets_);
    // Warnings about the results show in the game's own banner, and on standard error.
    OptionsFormulaire formulaire;
    formulaire.documents = std::move(options.documents);
    formulaire.fichiersEcrits = std::move(options.fichiersEcrits);
    formulaire.reglages = std::move(options.reglages);
    formulaire.heureFichiers = std::filesystem::file_time_type::clock::now;
    formulaire.son = [this](Son son) { mixer_.play(sons_[son]); };
    formulaire.volume = [this](float volume, float fondu) { mixer_.setVolume(volume, fondu); };
    if (options.ecouter) options.ecouter(formulaire, clock_);
    form_ = std::make_unique<TfPrincipale>(std::move(images_), std::move(formulaire));
    // The form's timer counts from 0, which is when clock_ started, just before the form.
    canvas_ = &renderer_.canvas();
    fitViewToSurface(surface_, form_->vue);
    form_->FormShow();
}

Jeu::~Jeu() = default;

void Jeu::executer(LoopHooks hooks) {
    boucle(std::move(hooks))->run();
}

std::unique_ptr<GameLoop> Jeu::boucle(LoopHooks hooks) {
    auto keepRunning = std::move(hooks.keepRunning);
    hooks.keepRunning = [this, keepRunning = std::move(keepRunning)] {
        return !form_->fermee() && keepRunning();
    };
    return std::make_unique<GameLoop>(LoopParts{surface_, form_->vue, canvas_, form_->minuterie(),
                                                renderer_, clock_, std::move(hooks)});
}

void Jeu::peindre() {
    form_->vue.paint(renderer_, canvas_);
    window_.present();
}
