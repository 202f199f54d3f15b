// The game flow as a player goes through it: intro, menu, a level's start with its dissolve,
// the messages, and the ways out of them.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace {

using tubrix_test::FormeMontree;

using Flux = FormeMontree;

// In the order Circle1 to Circle5; lives go out from Circle1, so a single life left shows as
// Circle5 alone.
std::array<bool, 5> vies(TfPrincipale& f) {
    return {f.Circle1->visible(), f.Circle2->visible(), f.Circle3->visible(), f.Circle4->visible(),
            f.Circle5->visible()};
}

TEST_F(Flux, TheTitleGrowsFor191TicksThenTurns) {
    // Showing the form ran the first tick already.
    EXPECT_FLOAT_EQ(form.lIntro->scale().x, 0.11f);
    // With the tick already run this makes 190 ticks. At 0.01 a tick from 0.11 the sum is 2.00 on
    // paper but falls just short in floats, which is why a 191st step of growth follows.
    tick(189);
    EXPECT_LT(form.lIntro->scale().x, 2.0f);
    EXPECT_EQ(form.lIntro->rotationAngle().x, 340.0f);
    tick();
    // The exact float sum of the steps, not 2.01: adding in another order or computing the scale
    // from a tick count would change it.
    EXPECT_EQ(form.lIntro->scale(), engine::Vec3(2.0099986f));
    tick(3);
    EXPECT_EQ(form.lIntro->scale(), engine::Vec3(2.0099986f));
    // Growth is over, so each of the three ticks turns the title by one degree, from 340 to 343.
    EXPECT_EQ(form.lIntro->rotationAngle().x, 343.0f);
}

TEST_F(Flux, IntroShowsTheTitleThroughTheDesignCameraWithTheHint) {
    EXPECT_EQ(form.jeu, ejIntro);
    EXPECT_TRUE(form.affichage3D.usingDesignCamera());
    EXPECT_FALSE(form.dmyScene->visible());
    EXPECT_TRUE(form.dmyIntro->visible());
    EXPECT_TRUE(form.lumiereIntro->enabled());
    EXPECT_FALSE(form.lumiereNiveau->enabled());
    EXPECT_TRUE(form.layIntroMessage->visible());
    EXPECT_FALSE(form.layInfos->visible());
    // The hint sits 3 from the left and 3 from the bottom of the 640 x 360 view: 338 + 19 = 357.
    EXPECT_EQ(form.lblIntroMessage->absoluteRect(), (engine::RectF{3, 338, 238, 19}));
}

TEST_F(Flux, AClickInTheIntroOpensTheMenuAtTheNextTickWithTheTitleFullSize) {
    // Eleven ticks in, the title is only at about 0.21, so the full size seen below comes from the
    // menu's tick and not from growth.
    tick(10);
    const float angle = form.lIntro->rotationAngle().x;
    form.affichage3DClick();
    EXPECT_EQ(form.jeu, ejMenu);
    EXPECT_FALSE(form.layMenu->visible()) << "nothing changes before the tick";
    tick();
    EXPECT_TRUE(form.layMenu->visible());
    EXPECT_FALSE(form.layIntroMessage->visible());
    EXPECT_EQ(form.lIntro->scale(), engine::Vec3(2.0f));
    // The same tick that sets the size also turns the title, so the angle goes on from where the
    // intro left it.
    EXPECT_EQ(form.lIntro->rotationAngle().x, angle + 1);
    // Centred in 640 x 360: (640 - 300) / 2 = 170 and (360 - 217) / 2 = 71.5.
    EXPECT_EQ(form.recMenu->absoluteRect(), (engine::RectF{170, 71.5f, 300, 217}));
}

TEST_F(Flux, TheTitleTakesAClickLikeTheViewport) {
    // Calls the handler itself, with no pointer and no tick: the state changes within the click.
    form.lIntro->onClick(*form.lIntro);
    EXPECT_EQ(form.jeu, ejMenu);
}

TEST_F(Flux, AClickOnTheViewportOutsideTheIntroDoesNothing) {
    ouvrirMenu();
    form.affichage3DClick();
    EXPECT_EQ(form.jeu, ejMenu);
    cliquer(*form.Button1);
    form.affichage3DClick();
    EXPECT_EQ(form.jeu, ejJeu);
}

TEST_F(Flux, TheMenuFollowsTheWindowOnTheNextMenuTick) {
    ouvrirMenu();
    form.vue.setSize(800, 600);
    tick();
    // Centred again for the new size: (800 - 300) / 2 = 250 and (600 - 217) / 2 = 191.5. The panel
    // keeps its own size.
    EXPECT_EQ(form.recMenu->absoluteRect(), (engine::RectF{250, 191.5f, 300, 217}));
}

TEST_F(Flux, PlayStartsLevelOneWithFiveLivesAndTheDissolve) {
    ouvrirMenu();
    cliquer(*form.Button1);
    EXPECT_EQ(form.jeu, ejJeu);
    EXPECT_EQ(form.numNiveau, 1);
    EXPECT_EQ(form.nbVie, 5);
    EXPECT_EQ(vies(form), (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(form.lRebond->text(), "0");
    EXPECT_FALSE(form.affichage3D.usingDesignCamera());
    EXPECT_TRUE(form.dmyScene->visible());
    EXPECT_TRUE(form.layRebond->visible() && form.layInfos->visible());
    EXPECT_FALSE(form.layMenu->visible());
    // The transition has its own animation, which the ticks below advance while the game's is
    // stopped.
    EXPECT_FALSE(form.aniPrincipale->running()) << "the tick stands still during the dissolve";
    EXPECT_TRUE(form.DissolveTransitionEffect1->enabled);
    EXPECT_EQ(form.DissolveTransitionEffect1->progress(), 99.0f);

    // Progress falls by one a tick, from 99 to 0. The effect then stays enabled at 0 until the two
    // seconds are up, at 0.01 s a tick: 99 + 100 ticks are still too few, two more are enough.
    tick(99);
    EXPECT_EQ(form.DissolveTransitionEffect1->progress(), 0.0f);
    tick(100);
    EXPECT_EQ(form.DissolveTransitionEffect1->progress(), 0.0f);
    EXPECT_FALSE(form.aniPrincipale->running());
    tick(2);
    EXPECT_TRUE(form.aniPrincipale->running()) << "the tick starts again after two seconds";
    EXPECT_FALSE(form.DissolveTransitionEffect1->enabled);
}

TEST_F(Flux, ALevelButtonStartsItsLevel) {
    ouvrirMenu();
    // The array counts from 0 and the levels from 1, so index 6 is level 7.
    form.btnNiveau[6]->click();
    EXPECT_EQ(form.jeu, ejJeu);
    EXPECT_EQ(form.numNiveau, 7);
}

// The won tick: one message, the result stored, the counters reset, the next level's number
// ready.
TEST_F(Flux, TheWonTickShowsItsMessageOnceAndFreezes) {
    struct Cas {
        int viesPerdues;
        std::vector<std::string> avant;  // results stored before level 3 is won with 17
        const char* texte;
        std::vector<std::string> apres;
    };
    // Level 3's result is the third entry. With two stored, 17 is appended and is a record; a
    // stored 12 beats 17, so it stays and no record is announced. "Parfait !" depends only on
    // having lost no life, record or not.
    const Cas cas[] = {
        {0, {"5", "6"}, "Gagné :) Parfait !\rRecord !", {"5", "6", "17"}},
        {2, {"5", "6"}, "Gagné :)\rRecord !", {"5", "6", "17"}},
        {0, {"5", "6", "17"}, "Gagné :) Parfait !", {"5", "6", "17"}},  // equal: no record
        {1, {"5", "6", "12"}, "Gagné :)", {"5", "6", "12"}},
    };
    for (const Cas& c : cas) {
        *form.Statistiques = c.avant;
        // The state is set by hand, as the play step would leave it, so that no level has to be
        // played.
        form.jeu = ejGagne;
        form.numNiveau = 3;
        form.nbRebond = 17;
        form.nbViePerdue = c.viesPerdues;
        // Starting the animation runs one tick at once, so the won tick is over when this returns.
        // That tick stops the animation again, which lets the next row start it afresh.
        form.aniPrincipale->start();
        EXPECT_EQ(form.lMessage->text(), c.texte);
        EXPECT_EQ(*form.Statistiques, c.apres);
        EXPECT_TRUE(form.layMessage->visible());
        EXPECT_FALSE(form.aniPrincipale->running());
        EXPECT_TRUE(form.gagne);
        // The number has already moved on, so a second won tick would store a result under level 4
        // and skip to 5; the stopped animation prevents it.
        EXPECT_EQ(form.numNiveau, 4);
        EXPECT_EQ(form.nbRebond, 0);
        EXPECT_EQ(form.nbViePerdue, 0);
        EXPECT_EQ(form.lRebond->text(), "0");
        tick(5);
        EXPECT_EQ(form.numNiveau, 4) << "frozen: no second won tick";
    }
}

TEST_F(Flux, AfterAWinThePanelStartsTheNextLevelWithTheLivesLeft) {
    form.jeu = ejGagne;
    form.numNiveau = 3;
    form.nbVie = 2;
    form.aniPrincipale->start();
    cliquer(*form.lMessage);  // the text passes the click to its panel
    // The click starts the level directly, without a tick in between.
    EXPECT_EQ(form.jeu, ejJeu);
    EXPECT_EQ(form.numNiveau, 4);
    EXPECT_EQ(form.nbVie, 2);
    EXPECT_FALSE(form.gagne);
    // The dissolve belongs to a start from the menu; here the game's animation runs at once.
    EXPECT_TRUE(form.aniPrincipale->running()) << "no dissolve between won levels";
    EXPECT_FALSE(form.aniTransition->running());
}

TEST_F(Flux, AfterTheLastLevelTheCongratulationsStayThenTheMenu) {
    form.jeu = ejGagne;
    form.numNiveau = 10;
    form.aniPrincipale->start();
    // The won tick has moved the number to 11, past the last level, so going on leads to the final
    // message instead of a level.
    cliquer(*form.btnSuivant);
    EXPECT_EQ(form.jeu, ejFinJeu);
    EXPECT_EQ(form.lMessage->text(), "Félicitations !");
    EXPECT_TRUE(form.layMessage->visible());
    EXPECT_FALSE(form.aniPrincipale->running());
    // The panel and its button are the same way on: the first click opened the congratulations,
    // this second one leaves them.
    cliquer(*form.panneauMessage);
    EXPECT_EQ(form.jeu, ejMenu);
    EXPECT_TRUE(form.layMenu->visible());
    EXPECT_FALSE(form.layMessage->visible());
}

TEST_F(Flux, RetryReplaysTheLevelWonWithItsLivesOrTheLevelLostWithFive) {
    struct Cas {
        TEtatJeu etat;
        int numero, vies, numeroRejoue, viesRejouees;
    };
    const Cas cas[] = {
        {ejGagne, 3, 2, 3, 2},  // the won tick moved on to 4; back to 3, lives kept
        {ejPerdu, 3, 0, 3, 5},  // lost: the same level with five lives
    };
    for (const Cas& c : cas) {
        form.jeu = c.etat;
        form.numNiveau = c.numero;
        form.nbVie = c.vies;
        // Not zero beforehand, so the check for 0 below shows a real reset and a replayed level
        // can again be won without loss.
        form.nbViePerdue = 1;
        form.aniPrincipale->start();
        cliquer(*form.btnReessayer);
        EXPECT_EQ(form.jeu, ejJeu);
        EXPECT_EQ(form.numNiveau, c.numeroRejoue);
        // A win keeps the lives, here 2, while a loss has none left to keep and starts again with
        // five.
        EXPECT_EQ(form.nbVie, c.viesRejouees);
        EXPECT_EQ(form.nbViePerdue, 0);
        EXPECT_FALSE(form.gagne);
        EXPECT_EQ(form.lRebond->text(), "0");
        EXPECT_FALSE(form.layMessage->visible());
        EXPECT_TRUE(form.aniPrincipale->running());
        EXPECT_FALSE(form.aniTransition->running()) << "a replay has no dissolve";
    }
}

// Under the final message the level number is past the last level; "Réessayer" plays the
// last level again, as after a loss, rather than asking for a level that does not exist.
TEST_F(Flux, RetryOnTheFinalMessageReplaysTheLastLevelWithFiveLives) {
    form.jeu = ejGagne;
    form.numNiveau = 10;
    // One life, so that the five expected below can only come from a refill; a retry straight
    // after a win would have kept the one.
    form.nbVie = 1;
    form.aniPrincipale->start();
    cliquer(*form.panneauMessage);
    ASSERT_EQ(form.jeu, ejFinJeu);
    cliquer(*form.btnReessayer);
    EXPECT_EQ(form.jeu, ejJeu);
    // Back from 11 to 10, the last level there is.
    EXPECT_EQ(form.numNiveau, 10);
    EXPECT_EQ(form.nbVie, 5);
    EXPECT_FALSE(form.layMessage->visible());
}

TEST_F(Flux, AfterALossThePanelReturnsToTheMenu) {
    form.jeu = ejPerdu;
    form.aniPrincipale->start();
    EXPECT_EQ(form.lMessage->text(), "Perdu :(");
    // The same button that starts the next level after a win leads to the menu here: what it does
    // follows from how the level ended.
    cliquer(*form.btnSuivant);
    EXPECT_EQ(form.jeu, ejMenu);
    EXPECT_TRUE(form.layMenu->visible());
}

TEST_F(Flux, TheLivesBarFollowsItsTableAndIgnoresOtherCounts) {
    struct Cas {
        int vies;
        std::array<bool, 5> cercles;
    };
    // AfficherVies is private; the replay button calls it with the lives the level keeps.
    for (const Cas c :
         {Cas{0, {false, false, false, false, false}}, Cas{1, {false, false, false, false, true}},
          Cas{3, {false, false, true, true, true}}, Cas{5, {true, true, true, true, true}}}) {
        // A won level is used because its retry keeps nbVie as set; after a loss the retry would
        // put five in its place and each row would show a full bar.
        form.jeu = ejGagne;
        form.numNiveau = 2;
        form.nbVie = c.vies;
        form.aniPrincipale->start();
        form.btnReessayer->click();
        EXPECT_EQ(vies(form), c.cercles) << c.vies << " lives";
    }
    // The last row left all five circles lit, and that is what must remain.
    const auto avant = vies(form);
    form.jeu = ejGagne;
    // The level number is still 2 from the last retry, so this win and retry go the same way as
    // the rows above.
    form.nbVie = 7;
    form.aniPrincipale->start();
    form.btnReessayer->click();
    EXPECT_EQ(vies(form), avant) << "seven lives leave the bar as it was";
}

TEST_F(Flux, QuitClosesTheForm) {
    ouvrirMenu();
    EXPECT_FALSE(form.fermee());
    cliquer(*form.Button2);
    // Closing leaves the form object alive, so it can still be asked whether it was closed.
    EXPECT_TRUE(form.fermee());
}

}  // namespace
