// The rules of play: the ball's step and its reflections, the finish, a lost ball, contacts,
// bounces and bonuses.

#include <cmath>
#include <string>
#include <vector>

#include "acces_test.h"
#include "form_fixture.h"

namespace {

using engine::Vec3;
using tubrix_test::FormeMontree;

// A level being played with the tick frozen, so each step is the test's own.
class Jeu : public FormeMontree {
  protected:
    Jeu() {
        form.jeu = ejMenu;
        form.btnNiveau[0]->click();  // level 1: ball speed 0.05, player speed 0.02
        tick(201);                   // past the dissolve
        form.aniPrincipale->stopAtCurrent();
    }
    void pas() { AccesTest::AvancerJeu(form); }
    void placerBalle(Vec3 p, Vec3 d) {
        form.Balle->setPosition(p);
        form.directionBalle = d;
    }
    void peindre() { form.vue.runFrame(); }
};

TEST_F(Jeu, TheBallStepsItsSpeedWhateverTheLengthOfItsDirection) {
    for (const Vec3 d : {Vec3(0, 0, 1), Vec3(0, 0, 47), Vec3(0.3f, -0.4f, 0)}) {
        placerBalle({0, 0, 10}, d);
        pas();
        EXPECT_NEAR(glm::length(form.Balle->position() - Vec3(0, 0, 10)), 0.05f, 1e-6f);
        EXPECT_EQ(form.directionBalle, d) << "the direction is kept as it was, not normalised";
    }
    placerBalle({0.5f, 0, 10}, Vec3(0));
    pas();
    EXPECT_EQ(form.Balle->position(), Vec3(0.5f, 0, 10)) << "a null direction leaves it in place";
}

TEST_F(Jeu, OnlyABallPastAWallAndMovingOutwardsTurns) {
    struct Cas {
        Vec3 position, direction, apres;
    };
    const Cas cas[] = {
        {{1.875f, 0, 10}, {1, 0, 0}, {1, 0, 0}},     // on the limit: not past it
        {{1.876f, 0, 10}, {1, 0, 0}, {-1, 0, 0}},    // past it, outwards: turned
        {{1.876f, 0, 10}, {-1, 0, 0}, {-1, 0, 0}},   // past it, already coming back
        {{-1.9f, 0, 10}, {-1, 0, 0}, {1, 0, 0}},     // the other wall
        {{0, 0.876f, 10}, {0, 1, 0}, {0, -1, 0}},    // floor
        {{0, -0.875f, 10}, {0, -1, 0}, {0, -1, 0}},  // ceiling, on the limit
        {{0, 0, 49.9f}, {0, 0, 1}, {0, 0, -1}},      // the far end
    };
    for (const Cas& c : cas) {
        placerBalle(c.position, c.direction);
        pas();
        EXPECT_EQ(form.directionBalle, c.apres)
            << c.position.x << "," << c.position.y << "," << c.position.z;
    }
}

TEST_F(Jeu, TheFinishComesAtTheFirstStepBeyondIt) {
    placerBalle({0, 0, 48}, {0, 0, 1});
    form.dmyJoueur->setPositionZ(46.98f);
    pas();  // 47.0 within single precision: not beyond
    EXPECT_EQ(form.dmyJoueur->position().z, 47.0f);
    EXPECT_EQ(form.jeu, ejJeu);
    pas();
    EXPECT_EQ(form.jeu, ejGagne);
}

TEST_F(Jeu, ABallMoreThanOneUnitBehindCostsALifeAndRestartsInFrontOfThePaddle) {
    form.dmyJoueur->setPositionZ(20.0f);
    placerBalle({0.5f, 0.2f, 18.98f}, {0, 0, 1});  // 19.03 after its step: 0.99 behind
    pas();
    EXPECT_EQ(form.nbVie, 5);
    placerBalle({0.5f, 0.2f, 18.9f}, {0.3f, 0, -1});
    form.aniPrincipale->start();  // a running tick, so that stopping it runs its last step
    EXPECT_EQ(form.nbVie, 4);
    EXPECT_EQ(form.nbViePerdue, 1);
    EXPECT_FALSE(form.Circle1->visible());
    EXPECT_TRUE(form.Circle2->visible());
    // The tick's last step ran from the reset ball: both moved once more.
    const float joueur = form.dmyJoueur->position().z;
    EXPECT_FLOAT_EQ(joueur, 20.06f);
    EXPECT_EQ(form.Balle->position().x, 0.0f);
    EXPECT_EQ(form.Balle->position().y, 0.0f);
    EXPECT_FLOAT_EQ(form.Balle->position().z, 20.04f + 0.1f + 0.05f);
    EXPECT_TRUE(form.aniTransition->running());
    EXPECT_FALSE(form.aniPrincipale->running());
    EXPECT_EQ(form.DissolveTransitionEffect1->progress(), 99.0f);
}

TEST_F(Jeu, TheLastLifeLostEndsTheGameAfterTheDissolve) {
    form.nbVie = 1;
    form.dmyJoueur->setPositionZ(20.0f);
    placerBalle({0, 0, 10}, {0, 0, -1});
    pas();
    EXPECT_EQ(form.nbVie, 0);
    EXPECT_EQ(form.jeu, ejPerdu);
    EXPECT_FALSE(form.layMessage->visible());
    tick(201);
    EXPECT_EQ(form.lMessage->text(), "Perdu :(");
    EXPECT_TRUE(form.layMessage->visible());
}

// The finish passed and the ball lost in the same step: the level counts as won, once.
TEST_F(Jeu, AFinishAndALostBallInOneStepCountAsAWin) {
    form.dmyJoueur->setPositionZ(46.99f);
    placerBalle({0, 0, 40}, {0, 0, -1});
    pas();
    EXPECT_EQ(form.jeu, ejGagne);
    EXPECT_EQ(form.nbVie, 5);
    EXPECT_FALSE(form.aniTransition->running());
    form.aniPrincipale->start();
    EXPECT_EQ(form.numNiveau, 2);
    EXPECT_EQ(form.lMessage->text(), "Gagné :) Parfait !\rRecord !");
    EXPECT_EQ(*form.Statistiques, std::vector<std::string>{"0"});
}

TEST_F(Jeu, ContactNeedsEveryOffsetStrictlyInsideTheGrownBox) {
    const float z = form.dmyJoueur->position().z;
    struct Cas {
        Vec3 balle;
        bool touche;
    };
    const Cas cas[] = {
        {{0.5f, 0, z}, false},  // (0.75 + 0.25) / 2 to the side exactly
        {{0.49f, 0, z}, true},       {{0, -0.49f, z}, true},
        {{0, 0, z + 0.161f}, false},  // (0.07 + 0.25) / 2 along z
        {{0, 0, z + 0.159f}, true},
    };
    for (const Cas& c : cas) {
        form.Balle->setPosition(c.balle);
        EXPECT_EQ(AccesTest::toucheBalle(form, *form.raquetteJoueur), c.touche)
            << c.balle.x << "," << c.balle.y << "," << c.balle.z - z;
    }
}

TEST_F(Jeu, ThePaddleSendsTheBallForwardAwayFromItsCentreAndFlashes) {
    const float z = form.dmyJoueur->position().z;
    form.raquetteJoueur->setPosition({0.1f, 0, 0});
    placerBalle({0.4f, 0, z + 0.05f}, {0, 0, -1});
    peindre();
    EXPECT_FLOAT_EQ(form.directionBalle.x, 0.3f);
    EXPECT_EQ(form.directionBalle.y, 0.0f);
    EXPECT_EQ(form.directionBalle.z, z + 0.05f) << "the ball's own depth, not its offset";
    EXPECT_TRUE(form.aniCouleurContact->running());
    EXPECT_EQ(form.raquetteJoueur->color(), 0xFF00FF7Fu);
}

// A bounce counts when the flash has faded 0.2 s after the last contact.
TEST_F(Jeu, ContactsCloserThanTheFlashCountAsOneBounce) {
    const float z = form.dmyJoueur->position().z;
    auto toucher = [&] {
        placerBalle({0, 0, z + 0.05f}, {0, 0, -1});
        peindre();
        form.Balle->setPositionZ(z + 5);  // away again
    };
    toucher();
    tick(10);
    toucher();
    tick(25);
    EXPECT_EQ(form.nbRebond, 1);
    EXPECT_EQ(form.lRebond->text(), "1");
    toucher();
    tick(30);
    toucher();
    tick(30);
    EXPECT_EQ(form.nbRebond, 3);
}

TEST_F(Jeu, ABounceJustBeforeTheFinishCountsForTheLevelWon) {
    const float z = form.dmyJoueur->position().z;
    placerBalle({0, 0, z + 0.05f}, {0, 0, -1});
    peindre();
    form.Balle->setPositionZ(48);
    form.jeu = ejGagne;
    form.aniPrincipale->start();  // the won tick, within the flash
    EXPECT_EQ((*form.Statistiques)[0], "1") << "stored with the level it was made in";
    EXPECT_EQ(form.nbRebond, 0) << "reset by the won tick";
    tick(30);
    EXPECT_EQ(form.nbRebond, 0) << "not carried into the next level";
}

// The step that passes the finish line leaves its frame to be drawn before the won tick: a
// contact in that frame is still part of the level, and used to be dropped.
TEST_F(Jeu, AContactInTheFrameOfTheFinishStepCountsForTheLevelWon) {
    const float fin = form.niveauJeu->FinNiveau();
    form.dmyJoueur->setPositionZ(fin - 0.01f);
    const float apres = fin + 0.01f;  // where this step puts the player group
    placerBalle({0, 0, apres}, {0, 0, 1});
    pas();
    ASSERT_EQ(form.jeu, ejGagne);
    peindre();  // the ball now lies 0.05 in front of the paddle
    ASSERT_TRUE(form.aniCouleurContact->running());
    form.aniPrincipale->start();  // the won tick
    EXPECT_EQ((*form.Statistiques)[0], "1");
}

// Both are tested as they are drawn: the one drawn last in the frame has the last word on the
// ball's direction, whichever it is.
TEST_F(Jeu, WhenTheBallTouchesAnObstacleAndThePaddleInOneFrameTheOneDrawnLastDecides) {
    const float z = form.dmyJoueur->position().z;
    const Vec3 balle{0, 0, z + 0.05f};
    auto& obstacle = form.zoneJeu->add<engine::ProxyObject>("obstacle");
    obstacle.setSourceObject(form.modeleObstacle);
    obstacle.setSize(Vec3(0.5f));
    obstacle.setPosition(balle + Vec3(0.1f, 0, 0));
    obstacle.tag = etAucune;
    std::vector<const engine::Node*> ordre;
    for (engine::Node* n :
         {static_cast<engine::Node*>(&obstacle), static_cast<engine::Node*>(form.raquetteJoueur)}) {
        n->onRender = [this, &ordre](engine::Node& s, engine::RenderContext& ctx) {
            ordre.push_back(&s);
            form.ObstacleRender(s, ctx);
        };
    }
    placerBalle(balle, {0, 0, -1});
    peindre();
    ASSERT_EQ(ordre.size(), 2u);
    EXPECT_EQ(form.directionBalle, balle - ordre.back()->position());
    EXPECT_NE(balle - ordre.front()->position(), form.directionBalle) << "a real choice";
    EXPECT_TRUE(form.aniCouleurContact->running()) << "the paddle's contact flashes all the same";
    form.zoneJeu->detach(obstacle);
}

TEST_F(Jeu, BonusesResizeThePaddleOrGiveALifeOnceThenVanish) {
    struct Cas {
        TBonus type;
        int vies;
        Vec3 taille;
        int viesApres;
    };
    const Cas cas[] = {
        {bAgrandir, 5, {1.5f, 1.5f, 0.07f}, 5},
        {bReduire, 5, {0.375f, 0.375f, 0.07f}, 5},
        {bVie, 3, {0.75f, 0.75f, 0.07f}, 4},
        {bVie, 5, {0.75f, 0.75f, 0.07f}, 5},  // no sixth life, used up all the same
    };
    for (const Cas& c : cas) {
        form.raquetteJoueur->setSize({0.75f, 0.75f, 0.07f});
        form.nbVie = c.vies;
        engine::ProxyObject& bonus = poserBonus(c.type, {1, 0, 30});
        placerBalle({1.1f, 0, 30}, {0, 0, 1});
        peindre();
        const std::string quoi =
            "bonus " + std::to_string(c.type) + " with " + std::to_string(c.vies) + " lives";
        EXPECT_EQ(form.raquetteJoueur->size(), c.taille) << quoi;
        EXPECT_EQ(form.nbVie, c.viesApres) << quoi;
        EXPECT_EQ(bonus.tag, etAucune) << quoi << ": taken once";
        EXPECT_FALSE(bonus.visible()) << quoi;
        form.zoneJeu->detach(bonus);
    }
}

TEST_F(Jeu, TwoEnlargementsMakeThePaddleThreeByThreeAndALostLifeKeepsIt) {
    for (const float x : {-1.0f, 1.0f}) {
        poserBonus(bAgrandir, {x, 0, 30});
        placerBalle({x + 0.1f, 0, 30}, {0, 0, 1});
        peindre();  // taken through the contact, as in play
    }
    EXPECT_EQ(form.raquetteJoueur->size(), Vec3(3, 3, 0.07f));
    form.dmyJoueur->setPositionZ(20.0f);
    placerBalle({0, 0, 10}, {0, 0, -1});
    pas();
    EXPECT_EQ(form.nbVie, 4);
    EXPECT_EQ(form.raquetteJoueur->size(), Vec3(3, 3, 0.07f));
}

}  // namespace
