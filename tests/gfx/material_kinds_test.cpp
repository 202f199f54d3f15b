// Each kind of surface the renderer draws (lit, lit with a picture, a flat colour, a picture
// alone, lines, translucency, the dissolve, a point light on a plane), drawn into the offscreen
// window and compared with the pictures the first renderer drew of the same scenes: a faster
// renderer must still show the same game. Small differences are allowed where antialiased edges
// and mip levels round differently; a wrong colour, a missing face or a face that should be
// hidden is not.
//
// TUBRIX_WRITE_REFERENCE=DIR writes the pictures into DIR instead of comparing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/gl_renderer.h"
#include "engine/platform/window.h"
#include "engine/scene/light.h"
#include "engine/scene/shapes.h"
#include "engine/scene/viewport3d.h"
#include "form/principale.h"

namespace {

using engine::Picture;
using engine::Vec3;

// The window, the viewport and the pixel loops share this size, and the stored pictures must have
// it too, or the size checks stop the test. It gives 160 * 120 = 19200 pixels, the number both
// tolerances are divided by.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Loaded once for the whole suite. The scenes keep pointers to these images in their materials and
// in the dissolve effect, so this object has to outlive each Scene.
struct Pictures {
    ImagesFormulaire images = ImagesFormulaire::charger(TUBRIX_ASSET_DIR);
};

// A scene in front of the design camera, lit by one white light shining away from it.
struct Scene {
    explicit Scene(const Pictures& p) : pictures(p) {
        viewport.setSize(kWidth, kHeight);
        viewport.color = 0xFF102030u;
        auto& light = viewport.scene().add<engine::Light>("light");
        light.setLightType(engine::LightType::Directional);
        light.setRotationAngleX(15);
    }
    // Creates the shape inside the viewport's scene and returns a reference to it, so a build
    // function can go on to turn it or give it a material.
    template <class T>
    T& add(Vec3 position, Vec3 size) {
        T& node = viewport.scene().add<T>("shape");
        node.setPosition(position);
        node.setSize(size);
        return node;
    }
    const Pictures& pictures;
    engine::Viewport3D viewport;
    // Shapes are handed the addresses of these materials, and painting happens after the build
    // function has returned. They therefore live in the Scene, not as locals of the build
    // functions.
    engine::LitMaterial lit, litTextured;
    engine::ColorMaterial flat{0xFF40C060u}, translucent{0x80FF2020u};
    engine::TextureMaterial textured;
};

struct Case {
    const char* name;
    std::function<void(Scene&)> build;
};

void litSphere(Scene& s) {
    s.lit.setDiffuse(0xFFE04040u);
    s.lit.setAmbient(0xFF402020u);
    auto& ball = s.add<engine::Sphere>({0, 0, 0}, {9, 9, 9});
    ball.setSubdivisions(24, 16);
    ball.setMaterial(&s.lit);
}

void litTexturedPlane(Scene& s) {
    s.litTextured.setTexture(&s.pictures.images.tunnel);
    s.litTextured.setEmissive(0xFF303030u);
    auto& plane = s.add<engine::Plane>({0, 0, 0}, {14, 10, 0.01f});
    plane.setRotationAngleY(30);
    plane.setMaterial(&s.litTextured);
}

void flatPlaneAndLines(Scene& s) {
    // This plane covers x from -6 to 0. The cube, turned by 30 degrees, reaches about 3.4 units
    // either side of x = 4, so it starts near 0.6 and the two kinds of surface stay apart.
    s.add<engine::Plane>({-3, 0, 0}, {6, 6, 0.01f}).setMaterial(&s.flat);
    auto& cube = s.add<engine::StrokeCube>({4, 0, 0}, {5, 5, 5});
    cube.setRotationAngleY(30);
    cube.setColor(0xFFFFFFFFu);
}

void texturedPlane(Scene& s) {
    s.textured.setTexture(&s.pictures.images.damier);
    s.add<engine::Plane>({0, 0, 0}, {16, 4, 0.01f}).setMaterial(&s.textured);
}

void translucentOverTextured(Scene& s) {
    texturedPlane(s);
    // Six units high against the four of the textured plane, it sticks out by one unit at the top
    // and the bottom. The half-transparent red is thus blended both with the picture and with the
    // bare background.
    s.add<engine::Plane>({0, 0, -2}, {6, 6, 0.01f}).setMaterial(&s.translucent);
}

void turnedBoxes(Scene& s) {
    s.lit.setDiffuse(0xFF4682B4u);
    s.lit.setAmbient(0xFF00008Bu);
    for (float x : {-4.0f, 4.0f}) {
        auto& box = s.add<engine::RectangleBox>({x, 0, 0}, {3, 5, 4});
        // The angle follows the position: the box at -4 turns by -40 degrees and the one at 4 by
        // 40, so the pair shows opposite sides.
        box.setRotationAngleY(x * 10);
        box.setRotationAngleX(20);
        for (auto slot :
             {engine::MaterialSlot::Front, engine::MaterialSlot::Back, engine::MaterialSlot::Shaft})
            box.setMaterial(slot, &s.lit);
    }
}

void pointLightOnAPlane(Scene& s) {
    litTexturedPlane(s);
    // The bulb is added to the directional light made by the Scene constructor, so this case
    // checks the sum of two lights on a textured surface.
    auto& bulb = s.viewport.scene().add<engine::Light>("bulb");
    bulb.setLightType(engine::LightType::Point);
    bulb.setPosition({3, 0, -3});
}

void halfDissolved(Scene& s) {
    litTexturedPlane(s);
    engine::DissolveEffect& effect = s.viewport.dissolve();
    effect.enabled = true;
    effect.target = &s.pictures.images.fond;
    effect.setProgress(50);
}

// clang-format off
const Case kCases[] = {
    {"lit", litSphere},
    {"lit-textured", litTexturedPlane},
    {"flat-and-lines", flatPlaneAndLines},
    {"textured", texturedPlane},
    {"translucent", translucentOverTextured},
    {"boxes", turnedBoxes},
    {"point-light", pointLightOnAPlane},
    {"dissolve", halfDissolved},
};
// clang-format on

int channelDifference(std::uint32_t a, std::uint32_t b) {
    // Holds the largest gap among blue, green and red; alpha, at shift 24, is left out. For
    // 0xFF102030 and 0xFF142050 the gaps are 32, 0 and 4, so the result is 32.
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

class MaterialKinds : public testing::TestWithParam<int> {
  protected:
    static void SetUpTestSuite() {
        // The window comes first because an OpenGL renderer needs a current context, and each test
        // builds its renderer on this one window.
        window_ = std::make_unique<engine::Window>(
            engine::WindowOptions{.width = kWidth, .height = kHeight, .offscreen = true});
        pictures_ = std::make_unique<Pictures>();
    }
    static void TearDownTestSuite() {
        pictures_.reset();
        window_.reset();
    }
    static std::unique_ptr<engine::Window> window_;
    static std::unique_ptr<Pictures> pictures_;
};

std::unique_ptr<engine::Window> MaterialKinds::window_;
std::unique_ptr<Pictures> MaterialKinds::pictures_;

TEST_P(MaterialKinds, LookAsTheyDidWithTheFirstRenderer) {
    const int samples = GetParam();
    // One renderer draws all the cases in turn, so state left behind by one kind of surface would
    // show up in the next picture.
    engine::GlRenderer renderer(samples);
    for (const Case& c : kCases) {
        // A fresh scene for each case keeps lights, shapes and material colours from carrying
        // over.
        Scene scene(*pictures_);
        c.build(scene);
        scene.viewport.paint(renderer);
        const Picture drawn = renderer.readPixels();
        const std::string file = std::string(c.name) + "-" + std::to_string(samples) + ".png";
        // In writing mode the loop moves on before any comparison, so such a run says nothing
        // about whether the pictures match.
        if (const char* dir = std::getenv("TUBRIX_WRITE_REFERENCE")) {
            engine::savePicture(drawn, std::string(dir) + "/" + file);
            continue;
        }
        // Saved before the checks, so the picture is there to look at even when an assertion ends
        // the test.
        engine::savePicture(drawn, std::string(TUBRIX_SHOT_DIR) + "/" + file);
        const Picture reference =
            engine::loadPicture(std::string(TUBRIX_REFERENCE_DIR) + "/" + file);
        ASSERT_EQ(drawn.width, reference.width) << file;
        ASSERT_EQ(drawn.height, reference.height) << file;
        long total = 0, far = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int d = channelDifference(drawn.pixel(x, y), reference.pixel(x, y));
                total += d;
                // The comparison counts as 1 or 0, so a pixel adds one when its worst channel is
                // off by 25 or more.
                far += d > 24;
            }
        const double pixels = kWidth * kHeight;
        // The two limits catch different faults. A slight tint everywhere raises the average,
        // which must stay under 28800 / 19200. A small missing face barely moves the average but
        // soon passes the second limit, which allows at most 191 pixels.
        EXPECT_LT(total / pixels, 1.5) << file << ": the picture has drifted as a whole";
        EXPECT_LT(far / pixels, 0.01) << file << ": " << far << " pixels differ by more than 24";
    }
}

// Each sample count is a test of its own with its own reference files, such as lit-4.png and
// lit-0.png, since smoothed and hard edges differ.
INSTANTIATE_TEST_SUITE_P(Samples, MaterialKinds, testing::Values(4, 0), [](const auto& instance) {
    return "samples" + std::to_string(instance.param);
});

}  // namespace
