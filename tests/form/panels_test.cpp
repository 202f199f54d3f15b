// The panels over everything as a player meets them: the pause menu (play on, options, back to
// the menu with nothing stored, out of the game), the options (each control changes its
// setting, written at once), the controls card by F1 on any screen, the pause button of a touch
// screen, and the hint a new player sees until they first move the paddle.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/files_fixture.h"
#include "form_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::ui::CheckBox;
using engine::ui::Key;
using tubrix_test::contenu;
using tubrix_test::ecrireFichier;

// The form on a settings file of the test's own, with a window the test plays the part of.
class Panneaux : public tubrix_test::FormeMontree {
  protected:
    Panneaux() { demarrer(); }
    fs::path fichier() const { return documents.chemin() / "config" / "tubrix.conf"; }
    fs::path resultats() const { return documents.chemin() / "tubrix.txt"; }
    void demarrer() {
        f.reset();
        OptionsFormulaire o = options();
        o.reglages = fichier();
        o.pleinEcran = [this] { return pleinEcran; };
        o.mettrePleinEcran = [this](bool on) { pleinEcran = on; };
        o.antialiasing = [this](bool on) { antialiasing.push_back(on); };
        o.ecranTactile = [this] { return tactile; };
        f = std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                                           std::move(o));
        f->vue.setSize(640, 360);
        f->FormShow();
    }
    void pas(int n = 1) {
        for (int i = 0; i < n; ++i) engine::runNextTimerEvent(clock, f->minuterie(), f->vue);
    }
    void appuyer(Key k) { f->vue.keyDown(k, false); }
    void clic(engine::ui::Control& c) {
        ASSERT_TRUE(c.visibleInTree()) << c.name() << " is hidden";
        const engine::Vec2 p = c.absoluteRect().centre();
        f->vue.pointerDown(p.x, p.y, engine::MouseButton::Left, {});
        f->vue.pointerUp(p.x, p.y, engine::MouseButton::Left, {});
    }
    void menu() {
        f->affichage3DClick();
        pas();
    }
    // Level 1 started by "Jouer"; `finDuFondu`: past its dissolve, in play.
    void jouer(bool finDuFondu = true) {
        menu();
        clic(*f->Button1);
        while (finDuFondu && f->aniTransition->running()) pas();
    }
    std::string focalise() const {
        const engine::ui::Control* c = f->surcouches.focused();
        return c ? c->name() : "(none)";
    }
    bool ecrit(const std::string& ligne) const {
        return fs::exists(fichier()) && contenu(fichier()).find(ligne + "\n") != std::string::npos;
    }

    std::unique_ptr<TfPrincipale> f;
    bool pleinEcran = false;
    bool tactile = false;
    std::vector<bool> antialiasing;
};

TEST_F(Panneaux, PausedTheMenuFocusesReprendreAndEnterPlaysOn) {
    jouer();
    appuyer(Key::Escape);
    EXPECT_TRUE(f->panneauPause->visible());
    EXPECT_EQ(focalise(), "btnReprendre");
    for (const float y : {2.0f, 180.0f, 358.0f})  // the lives bar's strip too
        EXPECT_TRUE(f->surcouches.modalAt({320, y})) << "nothing beneath takes a press at " << y;
    appuyer(Key::Down);
    appuyer(Key::Up);
    appuyer(Key::Enter);
    EXPECT_FALSE(f->enPause());
    EXPECT_FALSE(f->panneauPause->visible());
}

// A press the buttons pass on to the scene (the intro's click, a drag of the paddle) ends for
// them with its release: the next move over a button lights it.
TEST_F(Panneaux, AButtonLightsUnderThePointerAfterAPressOnTheScene) {
    const auto presserLaScene = [this](engine::Vec2 de, engine::Vec2 a) {
        f->vue.pointerDown(de.x, de.y, engine::MouseButton::Left, {});
        f->vue.pointerMove(a.x, a.y, {.left = true});
        f->vue.pointerUp(a.x, a.y, engine::MouseButton::Left, {});
    };
    const auto survoler = [this](engine::ui::Control& c) {
        const engine::Vec2 p = c.absoluteRect().centre();
        f->vue.pointerMove(p.x, p.y, {});
        return c.hovered();
    };
    presserLaScene({320, 180}, {320, 180});  // the intro's click: the menu comes
    pas();
    ASSERT_EQ(f->jeu, ejMenu);
    EXPECT_TRUE(survoler(*f->Button1));

    clic(*f->Button1);
    while (f->aniTransition->running()) pas();
    presserLaScene({320, 180}, {360, 200});  // the paddle, dragged
    appuyer(Key::Escape);
    ASSERT_TRUE(f->panneauPause->visible());
    EXPECT_TRUE(survoler(*f->panneauPause->btnReprendre));
}

// In play or during the dissolve that opens the level: the menu at once, no "Perdu :(", no
// sound of losing, nothing written, and the next "Jouer" starts a whole new game.
TEST_F(Panneaux, AbandonnerGoesStraightToTheMenuStoringNothing) {
    for (const bool finDuFondu : {true, false}) {
        SCOPED_TRACE(finDuFondu ? "in play" : "during the dissolve");
        demarrer();
        jouer(finDuFondu);
        pas(50);
        appuyer(Key::P);
        entendus.clear();
        clic(*f->panneauPause->btnAbandonner);
        pas();
        EXPECT_EQ(f->jeu, ejMenu);
        EXPECT_FALSE(f->enPause());
        EXPECT_TRUE(f->layMenu->visible());
        EXPECT_FALSE(f->layMessage->visible());
        EXPECT_FALSE(f->dmyScene->visible());
        EXPECT_FALSE(f->aniTransition->running());
        EXPECT_FALSE(f->DissolveTransitionEffect1->enabled);
        EXPECT_TRUE(f->aniPrincipale->running());
        EXPECT_EQ(entendus, std::vector<std::string>{"clic"});
        EXPECT_FALSE(fs::exists(resultats()));
        clic(*f->Button1);
        EXPECT_EQ(f->jeu, ejJeu);
        EXPECT_EQ(f->nbVie, kViesMax);
        EXPECT_EQ(f->numNiveau, 1);
    }
}

TEST_F(Panneaux, QuitterFromThePauseEndsTheGame) {
    jouer();
    appuyer(Key::Escape);
    for (int i = 0; i < 3; ++i) appuyer(Key::Down);
    EXPECT_EQ(focalise(), "btnQuitterPause");
    appuyer(Key::Enter);
    EXPECT_TRUE(f->fermee());
}

TEST_F(Panneaux, OnATouchScreenAButtonPausesThePlay) {
    jouer();
    EXPECT_FALSE(f->btnPauseTactile->visible()) << "a keyboard has Escape";

    tactile = true;
    demarrer();
    menu();
    EXPECT_FALSE(f->btnPauseTactile->visibleInTree());
    jouer();
    ASSERT_TRUE(f->btnPauseTactile->visibleInTree());
    // Top centre, clear of the speaker mark and the score in the corners.
    const engine::RectF place = f->btnPauseTactile->absoluteRect();
    EXPECT_FLOAT_EQ(place.centre().x, 320);
    EXPECT_LT(place.bottom(), 60);
    EXPECT_GT(place.x, f->marqueSon->dessin().absoluteRect().right());

    clic(*f->btnPauseTactile);
    EXPECT_TRUE(f->enPause());
    EXPECT_FALSE(f->btnPauseTactile->visibleInTree()) << "paused, the pause menu says so";
    clic(*f->panneauPause->btnReprendre);
    EXPECT_FALSE(f->enPause());
    EXPECT_TRUE(f->btnPauseTactile->visibleInTree());

    appuyer(Key::Escape);
    clic(*f->panneauPause->btnAbandonner);
    EXPECT_FALSE(f->btnPauseTactile->visibleInTree()) << "back in the menu";
}

TEST_F(Panneaux, OptionsOpenFromTheMenuTheOKeyAndThePauseAndGiveTheFocusBack) {
    menu();
    appuyer(Key::O);
    EXPECT_TRUE(f->panneauOptions->visible());
    EXPECT_EQ(focalise(), "sldVolume");
    appuyer(Key::Escape);
    EXPECT_FALSE(f->panneauOptions->visible());
    EXPECT_EQ(focalise(), "btnOptions");

    clic(*f->btnOptions);
    EXPECT_TRUE(f->panneauOptions->visible());
    clic(*f->Button1);  // beneath the panel: nothing
    EXPECT_EQ(f->jeu, ejMenu);
    clic(*f->panneauOptions->btnRetour);

    clic(*f->Button5);  // a full-size panel over the menu: O does nothing
    appuyer(Key::O);
    EXPECT_FALSE(f->panneauOptions->visible());
    appuyer(Key::Escape);

    clic(*f->Button1);
    while (f->aniTransition->running()) pas();
    appuyer(Key::O);
    EXPECT_FALSE(f->panneauOptions->visible()) << "not in play";
    appuyer(Key::Escape);
    clic(*f->panneauPause->btnOptions);
    EXPECT_TRUE(f->panneauOptions->visible());
    appuyer(Key::Escape);  // closes the options, not the pause
    EXPECT_TRUE(f->enPause());
    EXPECT_EQ(focalise(), "btnOptionsPause");
}

// Each check box turns its setting over, written at once, and takes effect without a restart.
TEST_F(Panneaux, EachOptionIsWrittenAsSoonAsItChanges) {
    struct Cas {
        CheckBox* PanneauOptions::*controle;
        const char* ligne;
    };
    // clang-format off
    const Cas cas[] = {
        {&PanneauOptions::chkSon,             "muet=oui"},
        {&PanneauOptions::chkSouvenirFenetre, "souvenir_fenetre=oui"},
        {&PanneauOptions::chkAntialiasing,    "antialiasing=non"},
        {&PanneauOptions::chkAcceleration,    "acceleration=non"},
        {&PanneauOptions::chkRetourAuCentre,  "retour_au_centre=non"},
    };
    // clang-format on
    menu();
    appuyer(Key::O);
    for (const Cas& c : cas) {
        clic(*(f->panneauOptions.get()->*c.controle));
        EXPECT_TRUE(ecrit(c.ligne)) << c.ligne << " in\n" << contenu(fichier());
    }
    EXPECT_TRUE(f->sonCoupe());
    EXPECT_EQ(antialiasing, std::vector<bool>{false});
    clic(*f->panneauOptions->chkPleinEcran);
    EXPECT_TRUE(pleinEcran);
    EXPECT_FALSE(ecrit("plein_ecran=oui")) << "the window's state is kept as the game ends";

    demarrer();  // the next start shows them as they were left
    menu();
    appuyer(Key::O);
    for (const Cas& c : cas)
        EXPECT_EQ((f->panneauOptions.get()->*c.controle)->checked(),
                  c.controle == &PanneauOptions::chkSouvenirFenetre)
            << c.ligne;
    EXPECT_TRUE(f->panneauOptions->chkPleinEcran->checked());
}

// Heard at each step, written once the player leaves it: as the options close, with the next
// change of another setting, or as the game ends.
TEST_F(Panneaux, TheVolumeIsHeardAtOnceAndWrittenWhereThePlayerLeavesIt) {
    menu();
    appuyer(Key::O);
    appuyer(Key::Left);
    appuyer(Key::Left);
    EXPECT_EQ(f->panneauOptions->lVolume->text(), "90 %");
    ASSERT_FALSE(volumes.empty());
    EXPECT_FLOAT_EQ(volumes.back().niveau, 0.9f);
    EXPECT_FALSE(fs::exists(fichier()));
    appuyer(Key::Escape);
    EXPECT_TRUE(ecrit("volume=90"));

    appuyer(Key::O);
    appuyer(Key::Left);
    clic(*f->panneauOptions->chkAcceleration);
    EXPECT_TRUE(ecrit("volume=85"));
    EXPECT_TRUE(ecrit("acceleration=non"));
    f->surcouches.setFocus(f->panneauOptions->sldVolume);
    appuyer(Key::Home);
    EXPECT_FALSE(ecrit("volume=0"));
    f->retenirFenetre(640, 360, false);  // the game ends with the options open
    EXPECT_TRUE(ecrit("volume=0"));
}

TEST_F(Panneaux, WithoutAWindowToChangeItsTwoSettingsAreGreyed) {
    f.reset();
    OptionsFormulaire o = options();
    f = std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR), std::move(o));
    f->vue.setSize(640, 360);
    menu();
    appuyer(Key::O);
    EXPECT_FALSE(f->panneauOptions->chkPleinEcran->enabled());
    EXPECT_FALSE(f->panneauOptions->chkSouvenirFenetre->enabled());
    EXPECT_TRUE(f->panneauOptions->chkAntialiasing->enabled());
}

TEST_F(Panneaux, TheWindowIsRememberedOnlyWhenAskedFor) {
    f->retenirFenetre(800, 450, true);
    EXPECT_FALSE(fs::exists(fichier()));
    menu();
    appuyer(Key::O);
    clic(*f->panneauOptions->chkSouvenirFenetre);
    f->retenirFenetre(800, 450, true);
    for (const char* ligne : {"fenetre_largeur=800", "fenetre_hauteur=450", "plein_ecran=oui"})
        EXPECT_TRUE(ecrit(ligne)) << ligne;
    f->retenirFenetre(99999, 100, false);  // beyond what a reading takes: kept within it
    EXPECT_TRUE(ecrit("fenetre_largeur=16384"));
    EXPECT_TRUE(ecrit("fenetre_hauteur=180"));
}

// F1 on every screen; in play it pauses first, and the pause menu is there once it closes.
TEST_F(Panneaux, TheControlsCardOpensByF1OnEveryScreen) {
    appuyer(Key::F1);  // the intro
    EXPECT_TRUE(f->carteCommandes->visible());
    appuyer(Key::Enter);  // its "Retour" is focused
    EXPECT_FALSE(f->carteCommandes->visible());
    EXPECT_EQ(f->jeu, ejIntro) << "Enter went to the card, not to the intro";

    menu();
    appuyer(Key::O);
    clic(*f->panneauOptions->btnCommandes);
    EXPECT_TRUE(f->carteCommandes->visible());
    appuyer(Key::Escape);
    EXPECT_TRUE(f->panneauOptions->visible());
    EXPECT_EQ(focalise(), "btnCommandes");
    appuyer(Key::Escape);

    clic(*f->Button1);
    while (f->aniTransition->running()) pas();
    appuyer(Key::F1);
    EXPECT_TRUE(f->enPause());
    EXPECT_TRUE(f->carteCommandes->visible());
    appuyer(Key::P);
    EXPECT_TRUE(f->enPause()) << "P does not play on beneath the card";
    appuyer(Key::F1);
    EXPECT_FALSE(f->carteCommandes->visible());
    EXPECT_TRUE(f->panneauPause->visible());
}

// A held Enter clicks once: the card closes under it and its repeats do not press what takes
// the focus after it ("Reprendre").
TEST_F(Panneaux, AHeldEnterClicksOnce) {
    jouer();
    appuyer(Key::F1);
    f->vue.keyDown(Key::Enter, false, false);
    EXPECT_FALSE(f->carteCommandes->visible());
    EXPECT_EQ(focalise(), "btnReprendre");
    for (int i = 0; i < 3; ++i) f->vue.keyDown(Key::Enter, false, true);
    EXPECT_TRUE(f->enPause());
}

TEST_F(Panneaux, MShownInTheOptionsAsItMutes) {
    menu();
    appuyer(Key::O);
    appuyer(Key::M);
    EXPECT_FALSE(f->panneauOptions->chkSon->checked());
    appuyer(Key::M);
    EXPECT_TRUE(f->panneauOptions->chkSon->checked());
}

// Shown in play until the paddle first moves, by the pointer or the keys; once moved, never
// again, in this run or the next.
TEST_F(Panneaux, TheHintShowsUntilThePaddleFirstMoves) {
    jouer();
    EXPECT_TRUE(f->indiceCommandes->visible());
    appuyer(Key::Escape);
    clic(*f->panneauPause->btnAbandonner);
    pas();
    EXPECT_FALSE(f->indiceCommandes->visible()) << "play only";
    clic(*f->Button1);
    pas();
    EXPECT_TRUE(f->indiceCommandes->visible()) << "not moved yet: again";
    appuyer(Key::Right);
    f->vue.keyUp(Key::Right);
    EXPECT_FALSE(f->indiceCommandes->visible());
    EXPECT_TRUE(ecrit("commandes_vues=oui"));

    demarrer();
    jouer();
    EXPECT_FALSE(f->indiceCommandes->visible());
}

// The stick touched while paused moves nothing: the hint stays for when play goes on.
TEST_F(Panneaux, TheStickWhilePausedLeavesTheHint) {
    jouer();
    appuyer(Key::P);
    f->vue.stick(true, 1.0f);
    f->vue.stick(true, 0.0f);
    appuyer(Key::P);
    pas();
    EXPECT_TRUE(f->indiceCommandes->visible());
    EXPECT_FALSE(ecrit("commandes_vues=oui"));
}

TEST_F(Panneaux, APressOnThePaddleAlsoCountsAsMovingIt) {
    jouer();
    const engine::Vec2 centre{320, 180};  // the paddle, in the middle of the view
    f->vue.pointerDown(centre.x, centre.y, engine::MouseButton::Left, {.left = true});
    f->vue.pointerUp(centre.x, centre.y, engine::MouseButton::Left, {});
    EXPECT_FALSE(f->indiceCommandes->visible());
    EXPECT_TRUE(ecrit("commandes_vues=oui"));
}

}  // namespace
