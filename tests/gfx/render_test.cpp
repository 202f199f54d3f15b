// The scene as loaded, drawn by the real renderer into the real (offscreen) window and read
// back. The frames are also written beside the test binary so they can be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/gfx/gl_renderer.h"
#include "engine/platform/window.h"
#include "form/principale.h"
#include "support/temp_folder.h"

namespace {

using engine::Picture;

// Colours are packed as 0xAARRGGBB: for 0xFF4080C0 the three helpers give 0x40, 0x80 and 0xC0.
int red(std::uint32_t c) {
    return (c >> 16) & 0xFF;
}
int green(std::uint32_t c) {
    return (c >> 8) & 0xFF;
}
int blue(std::uint32_t c) {
    return c & 0xFF;
}
// The margin over red keeps white and grey out, while the low floor still accepts dim, distant
// walls: blue 61 with red 20 just passes. Green is not looked at.
bool isBlue(std::uint32_t c) {
    return blue(c) > 60 && blue(c) > red(c) + 40;
}
// The limit is well under 255 so that a thin white line partly blended with the tunnel behind it
// still counts.
bool isWhitish(std::uint32_t c) {
    return red(c) > 170 && green(c) > 170 && blue(c) > 170;
}

class RenderedScene : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The window and the renderer are shared by the suite and made in this order, because the
        // renderer needs the window's OpenGL context. They are released in the opposite order.
        window_ = std::make_unique<engine::Window>(engine::WindowOptions{.offscreen = true});
        renderer_ = std::make_unique<engine::GlRenderer>(4);
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
    }
    void SetUp() override {
        // Each test gets a new form, so a title made visible or a dissolve switched on in one test
        // cannot reach another. The renderer is shared, however, and a test that changes its
        // settings has to put them back.
        form_ =
            std::make_unique<TfPrincipale>(ImagesFormulaire::charger(TUBRIX_ASSET_DIR),
                                           OptionsFormulaire::avecDocuments(documents.chemin()));
        // The pixel coordinates and counts in the tests below all assume this 640 by 360 size.
        form_->affichage3D.setSize(640, 360);
    }

    // Shots with the same name overwrite each other; the frame returned is the one read back from
    // the renderer, not the saved file.
    Picture paint(const char* shotName) {
        form_->affichage3D.paint(*renderer_);
        Picture frame = renderer_->readPixels();
        engine::savePicture(frame, std::string(TUBRIX_SHOT_DIR) + "/" + shotName + ".png");
        return frame;
    }

    static std::unique_ptr<engine::Window> window_;
    static std::unique_ptr<engine::GlRenderer> renderer_;
    // Declared before form_, so the temporary folder is destroyed after the form that was given
    // its path.
    tubrix_test::DossierTemporaire documents;
    std::unique_ptr<TfPrincipale> form_;
};

std::unique_ptr<engine::Window> RenderedScene::window_;
std::unique_ptr<engine::GlRenderer> RenderedScene::renderer_;

TEST_F(RenderedScene, PlayCameraLooksDownTheBlueTunnelThroughTheWirePaddle) {
    const Picture frame = paint("play-camera");
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 360);
    // Floor, ceiling and walls near the window's edges.
    for (auto [x, y] : {std::pair{320, 345}, {320, 15}, {15, 180}, {625, 180}})
        EXPECT_TRUE(isBlue(frame.pixel(x, y)))
            << x << "," << y << " " << std::hex << frame.pixel(x, y);
    // The paddle's white outline: 0.75 wide, 2 units in front of the camera.
    int outline = 0;
    // The outline is thin and may be smoothed over neighbouring columns, so a strip of 14 columns
    // is searched instead of testing one exact pixel.
    for (int x = 255; x <= 268; ++x) outline += isWhitish(frame.pixel(x, 150));
    EXPECT_GE(outline, 1) << "no paddle edge left of centre";
    EXPECT_TRUE(isBlue(frame.pixel(290, 150))) << "inside the paddle the tunnel shows through";
}

// Ten units wide at its scale, twenty units from a 45-degree camera: the title is about 22
// pixels wide per unit of scale, centred, square to the camera.
TEST_F(RenderedScene, DesignCameraShowsTheTitleCentredAndSquareToIt) {
    struct Case {
        float scale;
        int minPixels, halfWidth, halfHeight;
    };
    // At twenty units, 360 rows span about 16.6 units, or 22 pixels a unit. A title ten units wide
    // is then about 22 pixels wide at scale 0.1 and 435 at scale 2; the half-widths 16 and 230
    // leave a small margin around it.
    for (const Case c : {Case{0.1f, 30, 16, 8}, Case{2.0f, 8000, 230, 62}}) {
        form_->affichage3D.setUsingDesignCamera(true);
        form_->lIntro->setScale({c.scale, c.scale, c.scale});
        form_->lIntro->setVisible(true);
        const Picture withTitle = paint(c.scale < 1 ? "design-camera" : "design-camera-grown");
        // Only the title's visibility changes between the two shots, so the pixels that differ are
        // the title's.
        form_->lIntro->setVisible(false);
        const Picture without = paint("design-camera-no-title");

        // left and right start crossed, as an empty range; the first changed pixel sets both.
        int changed = 0, outside = 0, left = 640, right = 0;
        for (int y = 0; y < 360; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (withTitle.pixel(x, y) == without.pixel(x, y)) continue;
                ++changed;
                left = std::min(left, x);
                right = std::max(right, x);
                if (std::abs(x - 320) > c.halfWidth || std::abs(y - 180) > c.halfHeight) ++outside;
            }
        }
        EXPECT_GT(changed, c.minPixels) << "scale " << c.scale;
        EXPECT_EQ(outside, 0) << "scale " << c.scale;
        // With no changed pixel the midpoint would be (640 + 0) / 2 = 320 and pass, so it is the
        // count checked above that proves the title was drawn.
        EXPECT_NEAR((left + right) / 2.0, 320.0, 3.0) << "scale " << c.scale;
    }
}

TEST_F(RenderedScene, DissolveShowsTheTargetAtFullProgressAndTheSceneAtNone) {
    // Taken before the effect is enabled, as the plain scene the other frames are compared with.
    const Picture scene = paint("dissolve-none");
    engine::DissolveEffect& effect = *form_->DissolveTransitionEffect1;
    effect.enabled = true;

    effect.setProgress(100);
    const Picture full = paint("dissolve-full");
    effect.setProgress(0);
    const Picture none = paint("dissolve-zero");
    effect.setProgress(50);
    const Picture half = paint("dissolve-half");

    int fromTarget = 0, fromScene = 0;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            // The ends must match exactly, not nearly. A failed assertion stops the test at the
            // first bad pixel instead of reporting up to 230400 of them.
            ASSERT_EQ(full.pixel(x, y), form_->images.fond.pixel(x, y)) << x << "," << y;
            ASSERT_EQ(none.pixel(x, y), scene.pixel(x, y)) << x << "," << y;
            const std::uint32_t p = half.pixel(x, y);
            // A pixel where both pictures have the same colour is counted once, as the target's.
            if (p == form_->images.fond.pixel(x, y))
                ++fromTarget;
            else if (p == scene.pixel(x, y))
                ++fromScene;
        }
    }
    // The sum reaches 230400 only if the dissolve picks one picture for each pixel; a blend of the
    // two would produce colours found in neither.
    EXPECT_EQ(fromTarget + fromScene, 640 * 360) << "each pixel comes from one of the two";
    // Half is 115200 pixels, and the share may stray by 11520 either way.
    EXPECT_NEAR(fromTarget, 640 * 360 / 2, 640 * 360 / 20);
}

}  // namespace

// Antialiasing turned off and on again in the options: the same renderer gives, from the next
// picture on, exactly what a renderer made with that setting gives.
TEST_F(RenderedScene, AntialiasingSwitchesWithoutANewRenderer) {
    const Picture avec = paint("play-camera-4-samples");
    Picture sans;
    {
        // The inner block destroys this second renderer before the shared one is used again.
        engine::GlRenderer sansAntialiasing(0);
        form_->affichage3D.paint(sansAntialiasing);
        sans = sansAntialiasing.readPixels();
    }
    ASSERT_NE(avec.rgba, sans.rgba) << "the two settings must differ for this test to tell";
    renderer_->setSamples(0);
    EXPECT_EQ(renderer_->samples(), 0);
    EXPECT_EQ(paint("play-camera-switched-off").rgba, sans.rgba);
    // Going back to 4 tests the switch in the other direction and also leaves the shared renderer
    // as the suite created it.
    renderer_->setSamples(4);
    EXPECT_EQ(paint("play-camera-switched-on").rgba, avec.rgba);
}
