// The paddle under the pointer: the anchor taken at the press, the drag, the glide home.

#include <cmath>

#include "form_fixture.h"

namespace {

using engine::Vec3;
using tubrix_test::FormeMontree;

// Calls the paddle's handlers directly, without finding what lies under the pointer. Each helper
// builds its ray from the paddle's position at that moment, so the calls can follow one another as
// the paddle moves.
class Raquette : public FormeMontree {
  protected:
    // The ray as the paddle sees it: from the camera's eye, two units behind the paddle's
    // plane, in the paddle's own frame.
    engine::PointerEvent rayon(Vec3 direction, bool gauche = true) {
        engine::PointerEvent e;
        const Vec3 p = form.raquetteJoueur->position();
        // For a paddle at (1, -0.5, 0) the eye is at (-1, 0.5, -2) in its frame.
        e.rayOrigin = {-p.x, -p.y, -2 - p.z};
        // Tests may pass a direction of any length except zero, which cannot be normalised.
        e.rayDirection = glm::normalize(direction);
        e.shift.left = gauche;
        return e;
    }
    void appuyer(Vec3 d, bool gauche = true) {
        form.raquetteJoueurMouseDown(*form.raquetteJoueur, rayon(d, gauche));
    }
    void deplacer(Vec3 d, bool gauche = true) {
        form.raquetteJoueurMouseMove(*form.raquetteJoueur, rayon(d, gauche));
    }
    // The left flag is off, as the button is already up when a release arrives.
    void lacher() { form.raquetteJoueurMouseUp(*form.raquetteJoueur, rayon({0, 0, 1}, false)); }
    Vec3 position() const { return form.raquetteJoueur->position(); }
};

const float kRacine5Sur10 = std::sqrt(5.0f) / 10.0f;

TEST_F(Raquette, ThePressKeepsOnlyTheSidewaysOffsetOfThePointer) {
    struct Cas {
        Vec3 d;
        Vec3 ancre, apresPremierDeplacement;
    };
    // 0.01 + 0.99 = 1, so normalising leaves these directions unchanged and the offset is 0.1
    // times the root of 5, about 0.2236.
    const float z = std::sqrt(0.99f);
    const Cas cas[] = {
        {{0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
        {{0.1f, 0, z}, {-kRacine5Sur10, 0, 0}, {0, 0, 0}},   // no sideways jump
        {{0, -0.1f, z}, {0, 0, 0}, {0, -kRacine5Sur10, 0}},  // up to the pointer's height
    };
    for (const Cas& c : cas) {
        // Each case starts from the centre, since the last one may have moved the paddle.
        form.raquetteJoueur->setPosition(Vec3(0));
        appuyer(c.d);
        EXPECT_NEAR(form.ancreRaquette.x, c.ancre.x, 1e-6f);
        EXPECT_NEAR(form.ancreRaquette.y, c.ancre.y, 1e-6f);
        // The same ray again: sideways, 0.2236 plus an anchor of -0.2236 gives 0, while the height
        // has no anchor and follows the pointer at once.
        deplacer(c.d);
        EXPECT_NEAR(position().x, c.apresPremierDeplacement.x, 1e-6f);
        EXPECT_NEAR(position().y, c.apresPremierDeplacement.y, 1e-6f);
        EXPECT_EQ(position().z, 0.0f);
    }
}

TEST_F(Raquette, OnlyALeftButtonMovesOrAnchorsIt) {
    appuyer({0.2f, 0, 1});
    const Vec3 ancre = form.ancreRaquette;
    appuyer({0.5f, 0, 1}, false);
    EXPECT_EQ(form.ancreRaquette, ancre) << "a right-button press takes no anchor";
    // The ray points elsewhere but the left flag is off, so the earlier anchor alone does not
    // start a drag.
    deplacer({0.3f, 0.2f, 1}, false);
    EXPECT_EQ(position(), Vec3(0)) << "hovering does not move it";
    deplacer({0.3f, 0.2f, 1});
    EXPECT_NE(position(), Vec3(0));
}

TEST_F(Raquette, AMoveWithoutAPressOnItUsesTheLastAnchor) {
    deplacer({0.1f, 0, 1});
    // No press has set an anchor, so the expected value has no offset: 2.236 times 0.0995 is about
    // 0.2225.
    const float k = std::sqrt(5.0f);
    EXPECT_NEAR(position().x, k * glm::normalize(Vec3(0.1f, 0, 1)).x, 1e-6f);
}

TEST_F(Raquette, ItGlidesHomeIn200MillisecondsAlongAStraightLine) {
    form.raquetteJoueur->setPosition({1.0f, -0.5f, 0});
    lacher();
    // Ten events of 10 ms are half the glide, so both coordinates are halved. The next ten finish
    // it exactly at the origin.
    tick(10);
    EXPECT_NEAR(position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(position().y, -0.25f, 1e-5f);
    tick(10);
    EXPECT_EQ(position(), Vec3(0));
    for (const auto& a : form.raquetteJoueur->animations())
        EXPECT_EQ(dynamic_cast<engine::FloatAnimation*>(a.get()), nullptr)
            << "the glides are discarded (the flash and the keys' step stay)";
}

TEST_F(Raquette, ASecondReleaseJumpsTheRunningGlideToItsEnd) {
    form.raquetteJoueur->setPosition({1.0f, 0, 0});
    lacher();
    // After 50 ms of 200 the paddle is at 0.75, so the 0 read before the next tick comes from the
    // second release itself.
    tick(5);
    lacher();
    EXPECT_EQ(position().x, 0.0f);
    tick(20);
    EXPECT_EQ(position().x, 0.0f);
}

TEST_F(Raquette, AGlideKeepsItsHoldOverADragUntilItEnds) {
    form.raquetteJoueur->setPosition({1.0f, 0, 0});
    lacher();
    tick(10);
    appuyer({0, 0, 1});
    deplacer({0.2f, 0, 1});
    // Eleven steps make 110 ms, and 1 - 110 / 200 is 0.45. The press did not cancel the glide.
    tick(1);
    EXPECT_NEAR(position().x, 0.45f, 1e-5f) << "the glide sets x at its step, over the drag";
}

// Through the window: a press on the paddle captures the pointer, so the drag goes on over
// the overlays and beyond the paddle.
TEST_F(Raquette, TheDragThroughTheWindowFollowsThePointer) {
    form.jeu = ejMenu;
    form.btnNiveau[0]->click();
    // The moves need this flag as well as the press, because a move without the left button does
    // not drag.
    engine::ShiftState gauche;
    gauche.left = true;
    form.vue.pointerDown(320, 180, engine::MouseButton::Left, gauche);
    form.vue.pointerMove(420, 180, gauche);
    EXPECT_GT(position().x, 0.5f);
    form.vue.pointerMove(420, 340, gauche);  // over the lives strip
    EXPECT_GT(position().y, 0.5f);
    form.vue.pointerUp(420, 340, engine::MouseButton::Left, {});
    // 210 ms, just past the glide's 200.
    tick(21);
    EXPECT_EQ(position(), Vec3(0));
}

}  // namespace
