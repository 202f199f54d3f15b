// The scene as the form loads it: every later rule of the game measures against these
// placements, so a slip here moves the whole game.
#include <gtest/gtest.h>

#include <memory>

#include "form/principale.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// Google Test builds a new fixture for each test, so every test below gets a freshly loaded form
// and may read it without regard to the tests run before.
class LoadedScene : public testing::Test {
  protected:
    // A documents folder of its own: no results are read from the machine's.
    LoadedScene()
        : form(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
               OptionsFormulaire::avecDocuments(documents.chemin())) {}
    // Looks a node up by name in the whole scene. An unknown name throws, which fails the running
    // test with that name in the message instead of crashing on a null pointer.
    Node& node(const char* name) {
        Node* n = form.affichage3D.scene().findByName(name);
        if (!n) throw std::runtime_error(std::string("no node ") + name);
        return *n;
    }
    // Must stay declared before form: members are built in declaration order and the form's
    // options need the folder's path. Destruction runs the other way, so the folder outlives the
    // form.
    tubrix_test::DossierTemporaire documents;
    TfPrincipale form;
};

TEST_F(LoadedScene, PlacesEveryObjectInItsParentWithItsSize) {
    struct Row {
        const char* name;
        const char* parent;
        Vec3 position, size;
    };
    // Positions are relative to the parent, and sizes are along the object's own axes before any
    // turn. The surfaces lie 0.001 inside the 4 x 2 x 100 box of zoneJeu: 1.999 against a half
    // width of 2, 0.999 against a half height of 1, 49.999 against a half depth of 50.
    const Row rows[] = {
        {"dmyScene", "", {0, 3, 50}, {1, 1, 1}},
        {"zoneJeu", "dmyScene", {0, 0, 0}, {4, 2, 100}},
        {"dmyJoueur", "dmyScene", {0, 0, -23}, {1, 1, 1}},
        {"Camera", "dmyJoueur", {0, 0, -2}, {1, 1, 1}},
        {"raquetteJoueur", "dmyJoueur", {0, 0, 0}, {0.75f, 0.75f, 0.07f}},
        {"lumiereNiveau", "dmyJoueur", {0, 0, 0}, {1, 1, 1}},
        {"Balle", "dmyScene", {0, 0, 0}, {0.25f, 0.25f, 0.25f}},
        {"sol", "dmyScene", {0, 0.999f, 0}, {4, 100, 0.001f}},
        {"gauche", "dmyScene", {-1.999f, 0, 0}, {2, 100, 0.001f}},
        {"droit", "dmyScene", {1.999f, 0, 0}, {2, 100, 0.001f}},
        {"plafond", "dmyScene", {0, -0.999f, 0}, {4, 100, 0.001f}},
        {"fond", "dmyScene", {0, 0, 49.999f}, {4, 2, 0.001f}},
        {"ombre", "dmyScene", {0, 0.998f, 0}, {0.25f, 0.001f, 0.25f}},
        {"modeleObstacle", "dmyScene", {6.3509645f, -2.9456432f, 0}, {4, 4, 1}},
        {"arrivee", "dmyScene", {0, 0.998f, 0}, {4, 0.5f, 0.001f}},
        {"depart", "dmyScene", {0, 0.998f, 0}, {4, 0.5f, 0.001f}},
        {"modeleBonusAgrandir", "dmyScene", {12, 0, 0}, {1, 1, 1}},
        {"modeleBonusReduire", "dmyScene", {12, 0, 0}, {1, 1, 1}},
        {"modeleBonusVie", "dmyScene", {12, 0, 0}, {1, 1, 1}},
        {"dmyIntro", "", {0, 0, 0}, {1, 1, 1}},
        {"lIntro", "dmyIntro", {0, 0, 0}, {10, 3, 0.5f}},
        {"lumiereIntro", "dmyIntro", {0, 0, 0}, {1, 1, 1}},
    };
    for (const Row& r : rows) {
        const Node& n = node(r.name);
        // A top-level node has the scene itself as parent, which the table writes as an empty
        // string.
        const std::string parent =
            n.parent() == &form.affichage3D.scene() ? "" : n.parent()->name();
        EXPECT_EQ(parent, r.parent) << r.name;
        EXPECT_EQ(n.position(), r.position) << r.name;
        EXPECT_EQ(n.size(), r.size) << r.name;
    }
}

// Lists the direct children only, so Camera and raquetteJoueur, which hang under dmyJoueur, don't
// appear. The whole vector is compared: a node added, dropped or moved fails the test.
TEST_F(LoadedScene, KeepsTheStoredChildOrder) {
    std::vector<std::string> names;
    for (const auto& child : form.dmyScene->children()) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "zoneJeu", "dmyJoueur", "Balle", "sol", "gauche", "droit", "plafond",
                         "fond", "ombre", "modeleObstacle", "arrivee", "depart",
                         "modeleBonusAgrandir", "modeleBonusReduire", "modeleBonusVie",
                         // after every stored node, so the traversal's order stays the game's
                         "balleFantome"}));
}

TEST_F(LoadedScene, TurnsFloorsFlatWallsUprightAndTheTitleTowardsTheDesignCamera) {
    // A quarter turn about x lays the plane's own y along z, so the 100 in the size of sol becomes
    // its length down the tunnel. A quaternion and its negative are the same turn, hence the
    // absolute value of the dot product.
    const Quat flat = turnAbout({1, 0, 0}, 90);
    for (Node* n : std::initializer_list<Node*>{form.sol, form.plafond, form.arrivee, form.depart})
        EXPECT_NEAR(std::abs(glm::dot(n->orientation(), flat)), 1.0f, 1e-6f) << n->name();
    // This is a turn of 120 degrees about the (1, 1, 1) diagonal, which sends x to y, y to z and z
    // to x. A wall sized {2, 100, 0.001} thus stands 2 high, 100 long and 0.001 thick across x.
    for (Node* wall : {static_cast<Node*>(form.gauche), static_cast<Node*>(form.droit)}) {
        const Quat q = wall->orientation();
        // (-0.5, -0.5, -0.5, -0.5) up to the sign every quaternion turn carries.
        EXPECT_NEAR(std::abs(glm::dot(q, Quat(-0.5f, -0.5f, -0.5f, -0.5f))), 1.0f, 1e-6f)
            << wall->name();
    }
    // The angle has to read back as 340; the equivalent -20 would fail.
    EXPECT_EQ(form.lIntro->rotationAngle().x, 340.0f);
    EXPECT_EQ(form.lIntro->scale(), Vec3(0.1f));
}

TEST_F(LoadedScene, SetsTagsHitTestingCamerasAndLights) {
    // Tags are not unique across the scene: 1 is on both raquetteJoueur and modeleBonusAgrandir,
    // so a tag means something only together with the kind of node.
    EXPECT_EQ(form.raquetteJoueur->tag, 1);
    EXPECT_EQ(form.modeleBonusAgrandir->tag, 1);
    EXPECT_EQ(form.modeleBonusReduire->tag, 2);
    EXPECT_EQ(form.modeleBonusVie->tag, 2);
    EXPECT_FALSE(form.ombre->hitTest);
    EXPECT_TRUE(form.raquetteJoueur->hitTest);

    EXPECT_EQ(form.Camera->angleOfView(), 60.0f);
    EXPECT_EQ(form.affichage3D.camera, form.Camera);
    EXPECT_FALSE(form.affichage3D.usingDesignCamera());
    EXPECT_EQ(form.affichage3D.color, 0xFF000000u);

    EXPECT_EQ(form.lumiereNiveau->lightType(), LightType::Point);
    EXPECT_EQ(form.lumiereIntro->lightType(), LightType::Directional);
    EXPECT_EQ(form.lumiereNiveau->color(), 0xFFFFFFFFu);
}

TEST_F(LoadedScene, SharesMaterialsByReference) {
    // These compare addresses, not colours: a copy with equal values would fail. One change to
    // lmsTunnel therefore reaches the four planes and the shaft of lIntro at once.
    EXPECT_EQ(form.Balle->material(), &form.lmsBalle);
    EXPECT_EQ(form.lIntro->material(MaterialSlot::Front), &form.lmsBalle);
    EXPECT_EQ(form.lIntro->material(MaterialSlot::Back), &form.lmsBalle);
    EXPECT_EQ(form.lIntro->material(MaterialSlot::Shaft), &form.lmsTunnel);
    for (Plane* p : {form.sol, form.gauche, form.droit, form.plafond})
        EXPECT_EQ(p->material(), &form.lmsTunnel) << p->name();
    EXPECT_EQ(form.fond->material(), &form.lmsFond);
    EXPECT_EQ(form.arrivee->material(), &form.tmsArrivee);
    EXPECT_EQ(form.depart->material(), &form.cmsDepart);
    EXPECT_EQ(form.ombre->material(), &form.cmsOmbre);
    for (MaterialSlot s : {MaterialSlot::Front, MaterialSlot::Back, MaterialSlot::Shaft})
        EXPECT_EQ(form.modeleObstacle->material(s), &form.lmsObstacle);

    EXPECT_EQ(form.lmsTunnel.ambient(), 0xFF0000FFu);
    EXPECT_EQ(form.lmsObstacle.diffuse(), 0xFF4682B4u);
    // The texture must point into the form's own images, not into the set handed to its
    // constructor, which is gone by now.
    EXPECT_EQ(form.lmsFond.texture(), &form.images.fond);
}

TEST_F(LoadedScene, StartsStillWithTheDissolveReadyButOff) {
    EXPECT_FALSE(form.minuterie().anyRunning());
    const DissolveEffect& d = *form.DissolveTransitionEffect1;
    EXPECT_FALSE(d.enabled);
    EXPECT_EQ(d.progress(), 100.0f);
    EXPECT_EQ(d.randomSeed, 0.2f);
    // The effect's target is the very picture that textures lmsFond, not a second copy.
    EXPECT_EQ(d.target, &form.images.fond);
}

TEST(Pictures, AMissingPictureIsNamedInTheError) {
    const auto empty = std::filesystem::temp_directory_path() / "tubrix-no-pictures";
    std::filesystem::create_directories(empty);
    try {
        ImagesFormulaire::charger(empty);
        // Without this line a load that succeeds would skip the catch block and the test would
        // pass having checked nothing.
        ADD_FAILURE() << "loaded pictures from an empty folder";
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("ball.png"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(empty);
}

}  // namespace
