// A level turned into the scene: its instances inside the tunnel and its start values.

#include <algorithm>
#include <vector>

#include "acces_test.h"
#include "form_fixture.h"

namespace {

using tubrix_test::FormeMontree;

// Stages levels through the form itself and compares what then stands in the tunnel with the same
// level filled separately by remplirNiveau. A test either launches a level with lancer, by way of
// the menu's button, or calls ConstruireNiveau and PlacerNiveau directly through AccesTest. It
// then reads the form's fields, or the list from instances(), which keeps the order of zoneJeu's
// children. That order matters, because the tests find an obstacle by counting past the bonuses.
// The pointers in the list are borrowed, so take a new list after each build.
class Mise : public FormeMontree {
  protected:
    // Starts level `n` from the menu, as the player does.
    void lancer(int n) {
        // Set by hand so that one test can launch several levels in a row. Levels count from 1 and
        // buttons from 0: lancer(3) clicks btnNiveau[2].
        form.jeu = ejMenu;
        form.btnNiveau[n - 1]->click();
    }
    std::vector<engine::ProxyObject*> instances() {
        std::vector<engine::ProxyObject*> out;
        for (const auto& child : form.zoneJeu->children())
            if (auto* p = dynamic_cast<engine::ProxyObject*>(child.get())) out.push_back(p);
        return out;
    }
};

TEST_F(Mise, EveryRecordBecomesOneInstanceBonusesFirstWithTheirSizesAndTags) {
    lancer(3);
    TNiveauJeu niveau;
    remplirNiveau(niveau, 3);
    const auto faits = instances();
    ASSERT_EQ(faits.size(), niveau.fBonusInfo.size() + niveau.fNiveau.size());
    // instances() skips children of other types, so only the full child count can reveal an extra
    // one.
    EXPECT_EQ(faits.size(), form.zoneJeu->children().size()) << "nothing else in the tunnel";
    // By kind of bonus: the tag the contact reads, and the model drawn.
    struct Attendu {
        EtiquetteObjet tag;
        const engine::Shape3D* modele;
    };
    // Indexed by TypeBonus(), so the rows must stay in the order of the bonus kinds' values.
    const Attendu parType[kNombreBonus] = {{etAgrandir, form.modeleBonusAgrandir},
                                           {etReduire, form.modeleBonusReduire},
                                           {etVie, form.modeleBonusVie}};
    const std::size_t nbBonus = niveau.fBonusInfo.size();
    for (std::size_t i = 0; i < nbBonus; ++i) {
        const TBonusInfo& b = niveau.fBonusInfo[i];
        EXPECT_EQ(faits[i]->position(), engine::Vec3(b.X(), b.Y(), b.Z()));
        EXPECT_EQ(faits[i]->size(), engine::Vec3(0.2f));
        EXPECT_EQ(faits[i]->tag, parType[b.TypeBonus()].tag);
        EXPECT_EQ(faits[i]->sourceObject(), parType[b.TypeBonus()].modele);
        EXPECT_FALSE(faits[i]->hitTest);
    }
    for (std::size_t i = 0; i < niveau.fNiveau.size(); ++i) {
        const TObstacle& o = niveau.fNiveau[i];
        // Obstacles come after the bonuses: with 4 bonuses, obstacle 0 would be faits[4].
        const engine::ProxyObject& fait = *faits[nbBonus + i];
        EXPECT_EQ(fait.sourceObject(), form.modeleObstacle);
        EXPECT_EQ(fait.position(), engine::Vec3(o.X(), o.Y(), o.Z()));
        EXPECT_EQ(fait.size(), engine::Vec3(o.Largeur(), o.Hauteur(), o.Profondeur()));
        EXPECT_EQ(fait.tag, etAucune);
        EXPECT_FALSE(fait.hitTest);
        EXPECT_EQ(fait.animations().size(), o.Animation() == aoAucune ? 0u : 1u);
    }
}

TEST_F(Mise, ANewBuildReplacesEveryInstanceOfTheLastOne) {
    lancer(7);
    lancer(3);
    const std::size_t trois = instances().size();
    lancer(3);
    EXPECT_EQ(instances().size(), trois);
    // The two counts above could agree and both be wrong, so the total is also checked against the
    // level's own records.
    TNiveauJeu niveau;
    remplirNiveau(niveau, 3);
    EXPECT_EQ(trois, niveau.fBonusInfo.size() + niveau.fNiveau.size());
}

TEST_F(Mise, ANumberOutsideTheCatalogueStagesTheLevelLastFilled) {
    lancer(2);
    const std::size_t deux = instances().size();
    // 42 and 0 lie beyond either end of the catalogue, and both must leave level 2 staged.
    AccesTest::ConstruireNiveau(form, 42);
    EXPECT_EQ(instances().size(), deux);
    AccesTest::ConstruireNiveau(form, 0);
    EXPECT_EQ(instances().size(), deux);
    EXPECT_EQ(form.lNomNiveau->text(), form.niveauJeu->Nom());
}

TEST_F(Mise, PlacingAnEmptyLevelPutsEverythingAtZero) {
    form.niveauJeu = std::make_unique<TNiveauJeu>();
    AccesTest::PlacerNiveau(form);
    EXPECT_EQ(form.Balle->position(), engine::Vec3(0.0f));
    // The player and the start mark stand one unit behind the ball's start, hence 0 - 1.
    EXPECT_EQ(form.dmyJoueur->position().z, -1.0f);
    EXPECT_EQ(form.depart->position().z, -1.0f);
    EXPECT_EQ(form.arrivee->position().z, 0.0f);
    EXPECT_EQ(form.directionBalle, engine::Vec3(0.0f));
    EXPECT_EQ(form.lumiereNiveau->lightType(), engine::LightType::Directional);
    EXPECT_EQ(form.lmsTunnel.ambient(), 0u);
    EXPECT_EQ(form.lmsFond.emissive(), 0u);
    EXPECT_EQ(form.lNomNiveau->text(), "");
}

TEST_F(Mise, StartValuesComeFromTheLevelAndThePaddleIsResized) {
    // The odd depth shows that a start resets the width and height but keeps the depth.
    form.raquetteJoueur->setSize({3, 3, 0.07f});
    lancer(1);
    TNiveauJeu un;
    remplirNiveau(un, 1);
    const TPoint3D balle = un.PositionBalleDepart();
    // The play step taken at the start has moved the player and the ball once.
    EXPECT_FLOAT_EQ(form.dmyJoueur->position().z, balle.z - 1 + un.VitesseDefilement());
    EXPECT_EQ(form.depart->position().z, balle.z - 1);
    EXPECT_EQ(form.arrivee->position().z, un.FinNiveau());
    EXPECT_EQ(form.raquetteJoueur->size(), engine::Vec3(0.75f, 0.75f, 0.07f));
    EXPECT_EQ(form.lmsTunnel.ambient(), un.CouleurLumiere());
    EXPECT_EQ(form.lmsTunnel.emissive(), un.CouleurLumiere());
    EXPECT_EQ(form.lNomNiveau->text(), un.Nom());
    EXPECT_EQ(form.ombre->position().y, 0.998f) << "the shadow stays on the floor";
}

// Level 1's sixth obstacle sweeps x from -1.4 to 1.4 in 2 s and back, whatever the tick does.
TEST_F(Mise, AMovingObstacleSweepsBackAndForthOnTheAnimationTimer) {
    lancer(1);
    TNiveauJeu un;
    remplirNiveau(un, 1);
    // The sixth obstacle has index 5 among the obstacles, after all the bonuses.
    const engine::ProxyObject& sixieme = *instances()[un.fBonusInfo.size() + 5];
    const float y = sixieme.position().y, z = sixieme.position().z;
    EXPECT_FLOAT_EQ(sixieme.position().x, -1.4f);
    // A sweep of 2 s takes 200 ticks, so 100 ticks cover half of the 2.8 units: -1.4 + 1.4 = 0.
    tick(100);
    EXPECT_NEAR(sixieme.position().x, 0.0f, 1e-4f);
    tick(100);
    EXPECT_NEAR(sixieme.position().x, 1.4f, 1e-4f);
    tick(200);
    EXPECT_NEAR(sixieme.position().x, -1.4f, 1e-4f);
    EXPECT_EQ(sixieme.position().y, y);
    EXPECT_EQ(sixieme.position().z, z);
}

}  // namespace
