// The panels over everything: the pause menu, the options and the controls card, each opened
// over what called it and giving the focus back to it when closed; the options button in the
// menu screen's corner; the pause button of a touch screen; and the hint a new player sees until
// they first move the paddle.

#include "form/principale.h"

using engine::ui::Control;

namespace {
constexpr float kLargeurBoutonOptions = 96;
constexpr engine::ui::Margins kCoinOptions{0, 4, 10, 8};
// Between the speaker mark and the score, large enough for a finger.
constexpr float kLargeurBoutonPause = 88;
constexpr float kHauteurBoutonPause = 34;
constexpr float kHautBoutonPause = 6;
}  // namespace

void TfPrincipale::construirePanneaux() {
    indiceCommandes = std::make_unique<IndiceCommandes>(surcouches.root());
    construireBoutonPause();
    panneauPause = std::make_unique<PanneauPause>(surcouches.root());
    panneauOptions = std::make_unique<PanneauOptions>(surcouches.root());
    carteCommandes = std::make_unique<CarteCommandes>(surcouches.root());
    construireVisionnage();
    construireBoutonOptions();
    lierPanneauPause();
    lierPanneauOptions();
    carteCommandes->btnRetour->onClick = [this](Control&) { fermerCommandes(); };
    vue.game.resized = [this] { vueRedimensionnee(); };
    vueRedimensionnee();
}

// In the menu screen's bottom-right corner, beneath the two full-size panels, which take every
// click while one is open.
void TfPrincipale::construireBoutonOptions() {
    auto& coin = layMenu->addBefore<engine::ui::Layout>(*recSelectionNiveau, "layCoinMenu");
    coin.setAlign(engine::ui::Align::Client);
    auto& bas = coin.add<engine::ui::Layout>("layBasMenu");
    bas.setAlign(engine::ui::Align::Bottom);
    bas.setHeight(40);
    btnOptions = &bas.add<engine::ui::Button>("btnOptions", "Options");
    btnOptions->setAlign(engine::ui::Align::Right);
    btnOptions->setMargins(kCoinOptions);
    btnOptions->setWidth(kLargeurBoutonOptions);
    btnOptions->onClick = [this](Control&) { ouvrirOptions(btnOptions); };
    btnRecords = &bas.add<engine::ui::Button>("btnRecords", "Records");
    btnRecords->setAlign(engine::ui::Align::Right);
    btnRecords->setMargins(kCoinOptions);
    btnRecords->setWidth(kLargeurBoutonOptions);
    btnRecords->onClick = [this](Control&) { btnRecordsClick(); };
    // Read from left to right, as they stand.
    btnRecords->tabOrder = 0;
    btnOptions->tabOrder = 1;
}

void TfPrincipale::lierPanneauPause() {
    PanneauPause& p = *panneauPause;
    p.btnReprendre->onClick = [this](Control&) { reprendre(); };
    p.btnOptions->onClick = [this](Control&) { ouvrirOptions(panneauPause->btnOptions); };
    p.btnAbandonner->onClick = [this](Control&) { abandonner(); };
    p.btnQuitter->onClick = [this](Control&) { actQuitterExecute(); };
}

void TfPrincipale::lierPanneauOptions() {
    PanneauOptions& p = *panneauOptions;
    p.volumeChange = [this](int volume) {
        reglages_.changerPlusTard([volume](reglages::Reglages& r) { r.volume = volume; });
        sonorisation_->regler(static_cast<float>(volume) / 100.0f, enPause());
    };
    p.chkSon->onClick = [this](Control&) {
        if (panneauOptions->chkSon->checked() == sonCoupe()) basculerSon();
    };
    p.chkPleinEcran->onClick = [this](Control&) {
        if (options_.mettrePleinEcran)
            options_.mettrePleinEcran(panneauOptions->chkPleinEcran->checked());
    };
    // A check box for one of the player's flags, and what the game does about it at once.
    struct Case {
        engine::ui::CheckBox* PanneauOptions::*controle;
        bool reglages::Reglages::*reglage;
        void (TfPrincipale::*ensuite)(bool);
    };
    // clang-format off
    static constexpr Case kCases[] = {
        {&PanneauOptions::chkSouvenirFenetre, &reglages::Reglages::souvenirFenetre, nullptr},
        {&PanneauOptions::chkAntialiasing,    &reglages::Reglages::antialiasing,    &TfPrincipale::appliquerAntialiasing},
        {&PanneauOptions::chkAcceleration,    &reglages::Reglages::acceleration,    &TfPrincipale::appliquerAcceleration},
        {&PanneauOptions::chkRetourAuCentre,  &reglages::Reglages::retourAuCentre,  &TfPrincipale::appliquerRetourAuCentre},
        {&PanneauOptions::chkFantome,         &reglages::Reglages::fantome,         &TfPrincipale::appliquerFantome},
    };
    // clang-format on
    for (const Case& c : kCases) {
        (p.*c.controle)->onClick = [this, c](Control&) {
            const bool coche = (panneauOptions.get()->*c.controle)->checked();
            reglages_.changer([&](reglages::Reglages& r) { r.*c.reglage = coche; });
            if (c.ensuite) (this->*c.ensuite)(coche);
        };
    }
    p.btnCommandes->onClick = [this](Control&) { ouvrirCommandes(panneauOptions->btnCommandes); };
    p.btnRetour->onClick = [this](Control&) { fermerOptions(); };
}

void TfPrincipale::appliquerAntialiasing(bool on) {
    if (options_.antialiasing) options_.antialiasing(on);
}

void TfPrincipale::appliquerAcceleration(bool on) {
    noter(rejeu::Acceleration{on});
    commandes_.accelerer(on);
}

std::optional<bool> TfPrincipale::fenetrePleinEcran() const {
    if (!options_.pleinEcran || !options_.mettrePleinEcran) return std::nullopt;
    return options_.pleinEcran();
}

void TfPrincipale::ouvrirOptions(Control* appelant) {
    if (panneauOptions->visible()) return;
    retourOptions_ = appelant;
    panneauOptions->afficher(reglages_.valeurs(), fenetrePleinEcran());
    panneauOptions->montrer(surcouches);
}

void TfPrincipale::fermerOptions() {
    reglages_.enregistrerEnAttente();  // the volume, once it is where the player left it
    panneauOptions->cacher();
    surcouches.setFocus(std::exchange(retourOptions_, nullptr));
}

void TfPrincipale::ouvrirCommandes(Control* appelant) {
    if (carteCommandes->visible()) return;
    retourCommandes_ = appelant;
    carteCommandes->montrer(surcouches);
}

void TfPrincipale::fermerCommandes() {
    carteCommandes->cacher();
    surcouches.setFocus(std::exchange(retourCommandes_, nullptr));
}

// F1: the card, over whatever shows; in play the game pauses first, and stays paused under it.
void TfPrincipale::basculerCommandes() {
    if (carteCommandes->visible()) {
        fermerCommandes();
        return;
    }
    mettreEnPause();
    ouvrirCommandes(surcouches.focused());
}

// Back to the menu from the pause: no message, no record, the dissolve cut short.
void TfPrincipale::abandonner() {
    enregistreur_.abandonner();
    recordDuRejeu_.reset();
    reprendre();
    if (aniClavier_->running()) lacherClavier();
    terminerRebondEnCours();
    jeu = ejMenu;
    if (aniTransition->running())
        aniTransition->stopAtCurrent();  // which starts the main tick again, now in the menu
    else
        aniPrincipale->start();
}

// A panel over everything takes the keys first: Escape closes it, and nothing else reaches
// the game beneath. Tells whether one did.
bool TfPrincipale::toucheDansPanneau(engine::ui::Key touche) {
    if (carteCommandes->visible()) {
        if (touche == engine::ui::Key::Escape) fermerCommandes();
        return true;
    }
    if (panneauOptions->visible()) {
        if (touche == engine::ui::Key::Escape) fermerOptions();
        return true;
    }
    if (panneauRecords->visible()) {
        if (touche == engine::ui::Key::Escape) fermerRecords();
        return true;
    }
    return false;
}

// O on the menu screen, while neither of its full-size panels is open.
bool TfPrincipale::ouvrirOptionsDuMenu() {
    if (jeu != ejMenu || recSelectionNiveau->visible() || recStatistiques->visible()) return false;
    ouvrirOptions(btnOptions);
    return true;
}

void TfPrincipale::retenirFenetre(int largeur, int hauteur, bool pleinEcran) {
    reglages_.enregistrerEnAttente();  // the game may end with the options open
    if (!reglages_.valeurs().souvenirFenetre) return;
    reglages_.changer([&](reglages::Reglages& r) {
        r.largeurFenetre = largeur;
        r.hauteurFenetre = hauteur;
        r.pleinEcran = pleinEcran;
    });
}

// A phone has no Escape key: in play, a touch screen shows a button that pauses. Beneath the
// panels, so the pause menu covers it.
void TfPrincipale::construireBoutonPause() {
    btnPauseTactile = &surcouches.root().add<engine::ui::Button>("btnPauseTactile", "Pause");
    btnPauseTactile->setSize(kLargeurBoutonPause, kHauteurBoutonPause);
    btnPauseTactile->setVisible(false);
    btnPauseTactile->onClick = [this](Control&) { mettreEnPause(); };
}

void TfPrincipale::raquetteBougee() {
    if (visionnage_) return;  // the replay moved it, not the player
    if (reglages_.valeurs().commandesVues) return;
    reglages_.changer([](reglages::Reglages& r) { r.commandesVues = true; });
    suivreIndice();
}

// During play, until the player has once moved the paddle.
void TfPrincipale::suivreIndice() {
    const bool voulu = jeu == ejJeu && !reglages_.valeurs().commandesVues && !visionnage_;
    if (voulu != indiceCommandes->visible()) indiceCommandes->montrer(voulu);
}

// In play and not paused, on a touch screen.
void TfPrincipale::suivreBoutonPause() {
    const bool tactile = options_.ecranTactile && options_.ecranTactile();
    btnPauseTactile->setVisible(tactile && jeu == ejJeu && !enPause() && !visionnage_);
}

void TfPrincipale::vueRedimensionnee() {
    const Control& ecran = surcouches.root();
    indiceCommandes->placer(ecran.width(), ecran.height());
    btnPauseTactile->setPosition({(ecran.width() - kLargeurBoutonPause) / 2, kHautBoutonPause});
    panneauPause->couvrir(ecran.width(), ecran.height());
    panneauOptions->couvrir(ecran.width(), ecran.height());
    carteCommandes->couvrir(ecran.width(), ecran.height());
    panneauRecords->couvrir(ecran.width(), ecran.height());
    barreRejeu->placer(ecran.width());
    if (panneauOptions->visible())
        panneauOptions->afficher(reglages_.valeurs(), fenetrePleinEcran());
}
