// Playing without a mouse: the paddle by the keys, the pause, and the menus by the keyboard,
// all through the view's own routing (the overlays first, then the game), as the window sends
// them.

#include <algorithm>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace {

using engine::ui::Key;
using tubrix_test::FormeMontree;

class Clavier : public FormeMontree {
  protected:
    void appuyer(Key k) { form.vue.keyDown(k, false); }
    void lacher(Key k) { form.vue.keyUp(k); }
    // Level 1 in play, past its dissolve.
    void jouer() {
        ouvrirMenu();
        cliquer(*form.Button1);
        while (form.aniTransition->running()) tick();
    }
    engine::Vec3 raquette() const { return form.raquetteJoueur->position(); }
    std::string focalise() {
        engine::ui::Control* c = form.surcouches.focused();
        return c ? c->name() : "(none)";
    }
};

// The keys' steps over `ticks` held: 0.04 on the first, 0.07 from the tenth on.
float pasCumules(int ticks) {
    float x = 0;
    for (int k = 1; k <= ticks; ++k) x += 0.04f + 0.03f * std::min(1.0f, (k - 1) / 9.0f);
    return x;
}

TEST_F(Clavier, TheKeysMoveThePaddleSpeedingUpWhileHeldWithinTheTunnel) {
    struct Cas {
        const char* quoi;
        std::vector<Key> touches;
        int ticks;
        float x, y;
    };
    // From the tick after the press; a tap of a tick or two moves as finely as ever.
    const Cas cas[] = {
        {"a tap", {Key::Right}, 1, 0.04f, 0},
        {"right", {Key::Right}, 10, pasCumules(10), 0},
        {"D is right", {Key::D}, 12, pasCumules(12), 0},
        {"up and left, diagonally", {Key::Up, Key::Left}, 5, -pasCumules(5), -pasCumules(5)},
        {"S is down", {Key::S}, 5, 0, pasCumules(5)},
        {"left and right cancel", {Key::Left, Key::Right}, 10, 0, 0},
        {"right to the wall", {Key::Right}, 100, 2 - 0.375f, 0},
        {"down to the floor", {Key::Down}, 100, 0, 1 - 0.375f},
    };
    jouer();
    for (const Cas& c : cas) {
        for (Key k : c.touches) appuyer(k);
        tick(c.ticks);
        EXPECT_NEAR(raquette().x, c.x, 1e-4) << c.quoi;
        EXPECT_NEAR(raquette().y, c.y, 1e-4) << c.quoi;
        for (Key k : c.touches) lacher(k);
        tick(25);  // the glide back, 0.2 s
        EXPECT_EQ(raquette(), engine::Vec3(0)) << c.quoi << ": back in the centre";
    }
}

// Speed is earned by holding one way: a turn, or a let go, starts again at the base pace; the
// stick keeps its own pace, and with the keys goes no faster than they may.
TEST(CommandesClavier, ATurnStartsAtTheBasePaceAndTheStickAddsNoSpeed) {
    const engine::Vec3 taille{0.75f, 0.75f, 0.07f};
    CommandesRaquette c;
    engine::Vec3 p{0.0f};
    const auto pas = [&] {
        const float avant = p.x;
        p = c.pas(p, taille);
        return p.x - avant;
    };
    c.appuyer(CommandesRaquette::Droite, true);
    for (int i = 0; i < 9; ++i) pas();
    EXPECT_NEAR(pas(), 0.07f, 1e-6) << "fast by the tenth tick";
    c.bougerManette(true, 1.0f);
    EXPECT_NEAR(pas(), 0.07f, 1e-6) << "the stick as well adds nothing";
    c.bougerManette(true, 0.0f);
    c.appuyer(CommandesRaquette::Droite, false);
    c.appuyer(CommandesRaquette::Gauche, true);
    EXPECT_NEAR(pas(), -0.04f, 1e-6) << "turned: the base pace";
    c.relacher();
    c.bougerManette(true, -1.0f);
    EXPECT_NEAR(pas(), -0.04f, 1e-6) << "the stick alone, full over";
}

TEST_F(Clavier, AKeyHeldThroughAMessageKeepsNothingForTheNextLevel) {
    jouer();
    appuyer(Key::Right);
    tick(5);
    form.jeu = ejPerdu;  // the last life lost
    tick(25);
    EXPECT_EQ(raquette().x, 0) << "play over: back in the centre, as after a drag";
    form.btnReessayerClick();
    tick(5);
    EXPECT_EQ(raquette().x, 0) << "the held key no longer moves the paddle";
    lacher(Key::Right);
}

TEST_F(Clavier, PauseStopsTimeAndTheFirstTickAfterItMeasuresOneInterval) {
    jouer();
    // A glide's position six ticks after the release, without a pause.
    appuyer(Key::Right);
    tick(10);
    lacher(Key::Right);
    tick(6);
    const float reference = raquette().x;
    tick(30);

    appuyer(Key::Right);
    tick(10);
    lacher(Key::Right);
    tick(5);
    const engine::Vec3 balle = form.Balle->position();
    appuyer(Key::Escape);
    EXPECT_TRUE(form.enPause());
    EXPECT_TRUE(form.panneauPause->visible());
    tick(100);
    EXPECT_EQ(form.Balle->position(), balle) << "nothing moves while paused";
    appuyer(Key::P);
    EXPECT_FALSE(form.enPause());
    EXPECT_FALSE(form.panneauPause->visible());
    tick();
    EXPECT_FLOAT_EQ(raquette().x, reference);
}

TEST_F(Clavier, TheGamePausesOnlyInPlayWhenTheWindowLosesThePlayer) {
    ouvrirMenu();
    form.vue.attentionLost();
    appuyer(Key::P);
    EXPECT_FALSE(form.enPause()) << "the menu has nothing to pause";
    cliquer(*form.Button1);
    form.vue.attentionLost();
    EXPECT_TRUE(form.enPause());
    // A press beside the pause menu's buttons, of any mouse button, does nothing: the paddle
    // beneath stays where it is and the game stays paused.
    const float x = raquette().x;
    // The strips at the view's top and bottom are covered too.
    for (const float y : {40.0f, 5.0f, 350.0f})
        for (const auto bouton : {engine::MouseButton::Left, engine::MouseButton::Right}) {
            form.vue.pointerDown(320, y, bouton, {.left = true});
            form.vue.pointerMove(500, 180, {.left = true});
            form.vue.pointerUp(500, 180, bouton, {});
        }
    EXPECT_TRUE(form.enPause());
    EXPECT_EQ(raquette().x, x);
    cliquer(*form.panneauPause->btnReprendre);
    EXPECT_FALSE(form.enPause());
}

TEST_F(Clavier, TheArrowsWalkTheOpenPanelsButtonsInReadingOrder) {
    ouvrirMenu();
    std::vector<std::string> vus;
    for (int i = 0; i < 7; ++i) {
        appuyer(Key::Down);
        vus.push_back(focalise());
    }
    EXPECT_EQ(vus, (std::vector<std::string>{"Button1", "Button5", "Button3", "Button2",
                                             "btnRecords", "btnOptions", "Button1"}));
    appuyer(Key::Up);
    EXPECT_EQ(focalise(), "btnOptions");
    appuyer(Key::Up);
    appuyer(Key::Up);
    EXPECT_EQ(focalise(), "Button2");

    *form.Statistiques = std::vector<std::string>(9, "5");
    appuyer(Key::Up);  // Button3
    appuyer(Key::Up);  // Button5, "Sélectionner un niveau"
    appuyer(Key::Enter);
    ASSERT_TRUE(form.recSelectionNiveau->visible());
    vus.clear();
    for (int i = 0; i < 12; ++i) {
        appuyer(Key::Right);
        vus.push_back(focalise());
    }
    EXPECT_EQ(vus,
              (std::vector<std::string>{"btnNiveau1", "btnNiveau2", "btnNiveau3", "btnNiveau4",
                                        "btnNiveau5", "btnNiveau6", "btnNiveau7", "btnNiveau8",
                                        "btnNiveau9", "btnNiveau10", "btnRetour", "btnNiveau1"}));
    appuyer(Key::Escape);
    EXPECT_FALSE(form.recSelectionNiveau->visible()) << "Escape is \"Retour\"";
    appuyer(Key::Escape);
    EXPECT_EQ(form.jeu, ejMenu) << "and in the menu itself, nothing";
    EXPECT_FALSE(form.fermee());
}

TEST_F(Clavier, TheFocusRingShowsOnceAKeyIsUsedUntilThePointerIsPressed) {
    ouvrirMenu();
    EXPECT_FALSE(form.surcouches.showsFocus());
    appuyer(Key::Down);
    EXPECT_TRUE(form.surcouches.showsFocus());
    form.vue.pointerDown(10, 10, engine::MouseButton::Left, {});
    EXPECT_FALSE(form.surcouches.showsFocus());
}

TEST_F(Clavier, EnterAndEscapeStandForTheClicksOfEachScreen) {
    appuyer(Key::Enter);
    EXPECT_EQ(form.jeu, ejMenu) << "the intro, as a click";
    tick();
    appuyer(Key::Down);
    appuyer(Key::Enter);  // "Jouer"
    ASSERT_EQ(form.jeu, ejJeu);
    while (form.aniTransition->running()) tick();
    form.jeu = ejPerdu;
    tick();
    ASSERT_TRUE(form.layMessage->visible());
    appuyer(Key::Escape);  // "Suivant" after a loss: the menu
    EXPECT_EQ(form.jeu, ejMenu);
}

}  // namespace
