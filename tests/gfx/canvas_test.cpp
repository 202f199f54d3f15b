// The 2D overlays drawn by the real renderer's canvas into the real (offscreen) window and read
// back pixel by pixel. Each frame is also written beside the test binary, to be looked at.
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/gl_canvas.h"
#include "engine/gfx/gl_renderer.h"
#include "engine/platform/window.h"
#include "engine/scene/dissolve_effect.h"
#include "engine/scene/shapes.h"
#include "engine/ui/freetype_text_measurer.h"

namespace engine {
namespace {

using ui::Brush;
using ui::Canvas;
using ui::Stroke;

// Draws shapes, groups, clips and text through the renderer's canvas and checks the pixels read
// back. Most tests pass their canvas calls to frame(), which runs them between beginFrame and
// endFrame, saves the picture and returns it for probing. One window and one renderer serve the
// whole suite, so the canvas keeps its group layers from frame to frame and from test to test. The
// tests on reused layers depend on this and draw the earlier state themselves before checking the
// later one.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Colours are 0xAARRGGBB, so shifts 16, 8 and 0 give red, green and blue: channel(0xFF2A5C7B, 8)
// is 0x5C. The result is a signed int so that near() can subtract two channels without wrapping
// round.
int channel(std::uint32_t c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// Red, green and blue each within `tolerance` (alpha is the window's business).
bool near(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(channel(actual, shift) - channel(expected, shift)) > tolerance) return false;
    return true;
}

// For white text on black this is how far a pixel is covered, from 0 to 255. Alpha is left out, as
// it is in near().
int brightest(std::uint32_t c) {
    return std::max({channel(c, 16), channel(c, 8), channel(c, 0)});
}

std::string hex(std::uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", c);
    return text;
}

// A pixel expected to hold a colour, give or take.
struct Probe {
    int x, y;
    std::uint32_t color;
    // The default leaves room for rounding in 8-bit blending. Probes on gradients widen it,
    // because the colour at a pixel's centre is already a little way from the end colour.
    int tolerance = 2;
};

// These are expectations rather than assertions, so one wrong pixel does not hide the results of
// the probes after it.
void expectProbes(const Picture& frame, const std::vector<Probe>& probes) {
    for (const Probe& p : probes)
        EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.color, p.tolerance))
            << "at " << p.x << "," << p.y << ": " << hex(frame.pixel(p.x, p.y)) << ", expected "
            << hex(p.color);
}

using Overlays = std::function<void(Canvas&)>;

class GlCanvasFrames : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The window comes first because the renderer needs its OpenGL context.
        window_ = std::make_unique<Window>(WindowOptions{.offscreen = true});
        renderer_ = std::make_unique<GlRenderer>(4);
    }
    static void TearDownTestSuite() {
        // The reverse of the order of creation: the renderer has to release its OpenGL objects
        // while the window's context still exists.
        renderer_.reset();
        window_.reset();
    }

    static FrameSetup setup(std::uint32_t background) {
        FrameSetup frame;
        frame.width = kWidth;
        frame.height = kHeight;
        frame.background = background;
        return frame;
    }

    // One frame: the background, the overlays, then the dissolve (off unless given).
    static Picture frame(const std::string& shot, const Overlays& overlays,
                         std::uint32_t background = kBlack, const DissolveEffect& effect = {},
                         float scale = 1) {
        FrameSetup frame = setup(background);
        // Only the frame's size is scaled, not the coordinates of the overlays. At 0.75 the frame
        // is 480 by 270, and whatever is drawn past those edges is cut off.
        frame.width = static_cast<int>(kWidth * scale);
        frame.height = static_cast<int>(kHeight * scale);
        renderer_->beginFrame(frame);
        overlays(renderer_->canvas());
        renderer_->endFrame(effect);
        return saved(shot);
    }

    static Picture saved(const std::string& shot) {
        Picture picture = renderer_->readPixels();
        // The path depends on the shot's name alone, so cases that share a name also share a file.
        savePicture(picture, std::string(TUBRIX_SHOT_DIR) + "/canvas-" + shot + ".png");
        return picture;
    }

    static std::unique_ptr<Window> window_;
    static std::unique_ptr<GlRenderer> renderer_;
};

std::unique_ptr<Window> GlCanvasFrames::window_;
std::unique_ptr<GlRenderer> GlCanvasFrames::renderer_;

// Each case draws in its own part of the frame and probes its own pixels.
struct ShapeCase {
    const char* name;
    Overlays draw;
    std::vector<Probe> probes;
};

constexpr std::uint32_t kBottom = 0xFF2A5C7B, kTop = 0xFF5D9FE5;  // the lives bar's gradient
constexpr std::uint32_t kRim = 0xFF6F2727, kCentre = 0xFFFE4D4D;  // a life's

const std::vector<ShapeCase>& shapeCases() {
    // Built once, on the first call, so the loop that draws and the loop that probes go through
    // the same list.
    static const std::vector<ShapeCase> cases{
        {"solid rectangle covers exactly its pixels",
         [](Canvas& c) {
             // The rectangle covers x from 20 to 99 and y from 20 to 59. The probes take the
             // outermost pixels inside and the first ones outside, which catches an error of a
             // single pixel.
             c.fillRect({20, 20, 80, 40}, 0, Brush::solid(0xFFFF0000));
         },
         {{20, 20, 0xFFFF0000},
          {99, 59, 0xFFFF0000},
          {19, 20, kBlack},
          {100, 40, kBlack},
          {60, 60, kBlack},
          {60, 19, kBlack}}},
        {"half-transparent fill blends over what lies beneath",
         [](Canvas& c) {
             // An alpha of 0x80 is 128/255, so white over black gives 128, or 0x80, in each
             // channel.
             c.fillRect({120, 20, 40, 40}, 0, Brush::solid(0x80FFFFFF));
         },
         {{140, 40, 0xFF808080, 2}}},
        {"vertical gradient runs from the bottom colour up to the top colour",
         [](Canvas& c) {
             // The probe at y = 70 is halfway up, where each channel is the mean of the two ends:
             // blue is (0x7B + 0xE5) / 2 = 0xB0.
             c.fillRect({180, 20, 30, 100}, 0, Brush::verticalGradient(kBottom, kTop));
         },
         {{195, 119, kBottom, 3}, {195, 20, kTop, 3}, {195, 70, 0xFF447EB0, 3}}},
        {"radial gradient has the rim colour at the rim and the centre colour inside",
         [](Canvas& c) {
             // The centre is (270, 50) and the radius 30. The pixel at (241, 21) is about 41 from
             // the centre, so it stays black although it lies inside the bounding box.
             c.fillEllipse({240, 20, 60, 60}, Brush::radial(kRim, kCentre));
         },
         {{270, 50, kCentre, 6}, {241, 50, kRim, 8}, {270, 21, kRim, 8}, {241, 21, kBlack}}},
        {"capsule leaves its corners empty and fills its round ends",
         [](Canvas& c) {
             // The radius is half the height, so each end is a half circle. Only the rows near the
             // middle, such as y = 35, reach the first and last columns.
             c.fillRect({320, 20, 100, 30}, 15, Brush::solid(kWhite));
         },
         {{320, 20, kBlack},
          {419, 20, kBlack},
          {320, 49, kBlack},
          {419, 49, kBlack},
          {320, 35, kWhite},
          {419, 35, kWhite},
          {370, 20, kWhite},
          {370, 49, kWhite}}},
        {"outline of thickness 3 lies along the edge and leaves the inside empty",
         [](Canvas& c) {
             // A stroke is centred on its path. Insetting by half the thickness puts the path at x
             // = 21.5 and the ink from 20 to 23, so pixels 20, 21 and 22 are filled exactly.
             // Without the inset, half the stroke would fall outside the rectangle.
             c.strokeRect(RectF{20, 150, 100, 60}.inset(1.5f), 0, Stroke{0xFF0000FF, 3});
         },
         {{20, 180, 0xFF0000FF},
          {22, 180, 0xFF0000FF},
          {23, 180, kBlack},
          {19, 180, kBlack},
          {70, 150, 0xFF0000FF},
          {70, 152, 0xFF0000FF},
          {70, 153, kBlack},
          {70, 180, kBlack},
          {119, 180, 0xFF0000FF},
          {116, 180, kBlack},
          {70, 209, 0xFF0000FF},
          {70, 206, kBlack}}},
        {"circle outline is a ring",
         [](Canvas& c) {
             // The inset of half the thickness keeps the ring between radius 28 and radius 30. The
             // probe at (180, 154) is about 26 from the centre and so falls in the hole.
             c.strokeEllipse(RectF{150, 150, 60, 60}.inset(1), Stroke{0xFF00FF00, 2});
         },
         {{180, 150, 0xFF00FF00},
          {180, 209, 0xFF00FF00},
          {150, 180, 0xFF00FF00},
          {209, 180, 0xFF00FF00},
          {180, 180, kBlack},
          {180, 154, kBlack},
          {151, 151, kBlack}}},
        {"rounded outline follows its corners",
         [](Canvas& c) {
             // The radius belongs to the middle of the stroke: 9.5 plus half the thickness gives
             // an outer corner radius of 10.
             c.strokeRect(RectF{240, 150, 80, 40}.inset(0.5f), 9.5f, Stroke{0xFFFFFF00, 1});
         },
         {{280, 150, 0xFFFFFF00},
          {240, 170, 0xFFFFFF00},
          {319, 170, 0xFFFFFF00},
          {280, 189, 0xFFFFFF00},
          {240, 150, kBlack},
          {280, 170, kBlack}}},
    };
    return cases;
}

TEST_F(GlCanvasFrames, ShapesAndBrushesLandOnTheirPixels) {
    const Picture shot = frame("shapes", [](Canvas& c) {
        for (const ShapeCase& s : shapeCases()) s.draw(c);
    });
    for (const ShapeCase& s : shapeCases()) {
        SCOPED_TRACE(s.name);
        expectProbes(shot, s.probes);
    }
}

// Two overlapping opaque rectangles at once, so an overlap that showed through would come out
// brighter than the rest.
void overlapping(Canvas& c, float x, std::uint32_t color) {
    // The two squares share the area from x + 30 to x + 60 and from y = 70 to 100, and the probes
    // look both inside and outside it.
    c.fillRect({x, 40, 60, 60}, 0, Brush::solid(color));
    c.fillRect({x + 30, 70, 60, 60}, 0, Brush::solid(color));
}

TEST_F(GlCanvasFrames, AGroupIsCompositedAsOnePictureAtItsOpacity) {
    const Picture shot = frame("groups", [](Canvas& c) {
        // Drawn one by one at half opacity, the squares would reach 0.75 white, or 0xBF, where
        // they overlap. As one picture they give 0x80 everywhere, which is what the probe at (70,
        // 80) checks.
        c.beginGroup(0.5f);
        overlapping(c, 20, kWhite);
        c.endGroup();

        c.beginGroup(0.5f);  // nested opacities multiply
        c.fillRect({160, 150, 30, 30}, 0, Brush::solid(kWhite));
        // Inside both groups white comes out at 0.5 * 0.5 = 0.25, or 0x40. The square at y = 150
        // belongs to the outer group alone and keeps 0x80.
        c.beginGroup(0.5f);
        overlapping(c, 160, kWhite);
        c.endGroup();
        c.endGroup();

        // Half blue over red gives 0x800080. The probe at (385, 45) is on the red square but
        // outside both blue ones, so it must stay pure red.
        c.fillRect({300, 40, 90, 90}, 0, Brush::solid(0xFFFF0000));  // over something
        c.beginGroup(0.5f);
        overlapping(c, 300, 0xFF0000FF);
        c.endGroup();

        c.beginGroup(1.0f);  // an opaque group changes nothing
        // The fill's own alpha must count once. If it were applied again when the layer is
        // composited, the result would be 0x40 instead of 0x80.
        c.fillRect({440, 40, 60, 60}, 0, Brush::solid(0x80FFFFFF));
        c.endGroup();
    });
    const std::vector<Probe> probes{
        {30, 50, 0xFF808080},   {70, 80, 0xFF808080},   {100, 120, 0xFF808080},
        {110, 50, kBlack},      {170, 50, 0xFF404040},  {210, 80, 0xFF404040},
        {240, 120, 0xFF404040}, {170, 160, 0xFF808080}, {310, 50, 0xFF800080},
        {350, 80, 0xFF800080},  {385, 45, 0xFFFF0000},  {470, 70, 0xFF808080},
    };
    expectProbes(shot, probes);
}

// A group's layer is kept from frame to frame and only partly cleared: a later group whose two
// corners span the place of an earlier, larger one must composite nothing between them.
TEST_F(GlCanvasFrames, AGroupShowsNothingOfAnEarlierGroupsLayer) {
    const Overlays bigPanel = [](Canvas& c) {
        // Two nested groups, so that the inner layer as well as the outer one is left with ink for
        // the next group to meet.
        c.beginGroup(0.5f);
        c.beginGroup(0.5f);
        c.fillRect({40, 40, 400, 250}, 0, Brush::solid(kWhite));
        c.endGroup();
        c.endGroup();
    };
    // The box around the two squares runs from (20, 20) to (510, 330), so it takes in (200, 150),
    // where the large panel was drawn.
    const Overlays twoCorners = [](Canvas& c) {
        c.beginGroup(0.5f);
        c.beginGroup(0.5f);
        c.fillRect({20, 20, 10, 10}, 0, Brush::solid(kWhite));
        c.fillRect({500, 320, 10, 10}, 0, Brush::solid(kWhite));
        c.endGroup();
        c.endGroup();
    };
    expectProbes(frame("group-before", bigPanel), {{200, 150, 0xFF404040}});
    expectProbes(frame("group-after", twoCorners),
                 {{200, 150, kBlack}, {25, 25, 0xFF404040}, {505, 325, 0xFF404040}});
    // The same within one frame: the second group reuses the layers the first has just used.
    expectProbes(frame("group-twice",
                       [&](Canvas& c) {
                           bigPanel(c);
                           // This black fill hides the first panel on the frame itself. White at
                           // (200, 150) could then come only from a layer that the second group
                           // reuses.
                           c.fillRect({0, 0, kWidth, kHeight}, 0, Brush::solid(kBlack));
                           twoCorners(c);
                       }),
                 {{200, 150, kBlack}, {25, 25, 0xFF404040}});
}

// A group such as the lives bar: a panel, a life, a line of text and a group of its own, under
// the clip it begins in.
struct GroupLook {
    // The defaults are the look that the cases start from, and most of the cases change a single
    // field.
    float opacity = 0.8f;
    std::uint32_t fill = kBottom;
    RectF panel{40, 40, 320, 70};
    std::string text = "Niveau 3";
    FontSpec font{"DejaVu Sans", 28};
    ui::TextAlign align = ui::TextAlign::Left;
    float nestedOpacity = 0.5f;
    RectF clip{0, 0, kWidth, kHeight};
};

void drawGroup(Canvas& c, const GroupLook& look) {
    const RectF& p = look.panel;
    // The clip is set before the group begins, yet it limits what goes into the group's layer. A
    // layer drawn under another clip therefore cannot be reused, even when the calls inside the
    // group are the same.
    c.pushClip(look.clip);
    c.beginGroup(look.opacity);
    c.fillRect(p, 12, Brush::verticalGradient(look.fill, kTop));
    c.fillEllipse({p.x + 10, p.y + 10, 50, 50}, Brush::radial(kRim, kCentre));
    c.drawText({look.text, {p.x + 70, p.y + 15, 150, 40}, {look.font, kWhite, look.align}});
    c.beginGroup(look.nestedOpacity);
    overlapping(c, p.x + 220, kWhite);
    c.endGroup();
    c.endGroup();
    c.popClip();
}

// The overlays repeat from picture to picture, so an outermost group whose calls are those its
// layer was last drawn with is only composited again. Whatever differs must be drawn anew: each
// picture is compared, byte for byte, with the same overlays drawn from scratch.
TEST_F(GlCanvasFrames, AGroupIsDrawnAgainExactlyWhenWhatItDrawsChanges) {
    const GroupLook base;
    // Changes a copy of the base look and captures that copy by value, so each list of calls stays
    // valid and independent of the others.
    const auto with = [&](auto change) {
        GroupLook look = base;
        change(look);
        return Overlays([look](Canvas& c) { drawGroup(c, look); });
    };
    const Overlays same = with([](GroupLook&) {});
    const Overlays elsewhere = with([](GroupLook& g) { g.panel = {100, 200, 200, 60}; });
    const Overlays unrelated = with([](GroupLook& g) { g.text = "un autre"; });
    // Clips that begin or end across the group's edge, as the canvas allows.
    const Overlays clipOutlivesIt = [](Canvas& c) {
        c.beginGroup(0.8f);
        // This push has to take effect even when the group's layer is reused. Otherwise the fill
        // after the group, at y = 150, would run on past x = 200.
        c.pushClip({0, 0, 200, kHeight});
        c.fillRect({40, 40, 320, 70}, 0, Brush::solid(kWhite));
        c.endGroup();
        c.fillRect({0, 150, kWidth, 60}, 0, Brush::solid(kWhite));  // still clipped
        c.popClip();
    };
    const Overlays clipEndsInIt = [](Canvas& c) {
        c.pushClip({0, 0, 200, kHeight});
        c.beginGroup(0.8f);
        // Popped before the fill, so the panel goes into the layer at its full width, up to x =
        // 360, although the group began under a narrower clip.
        c.popClip();
        c.fillRect({40, 40, 320, 70}, 0, Brush::solid(kWhite));
        c.endGroup();  // composited with no clip left
    };
    const auto both = [](Overlays first, Overlays second) {
        return Overlays([=](Canvas& c) {
            first(c);
            second(c);
        });
    };
    struct Case {
        const char* name;
        Overlays before;
        Overlays after;
        std::size_t kept;  // groups composited from their pixels as they were
        float scale = 1;
        float scaleBefore = 1;
    };
    // The panel runs from x = 400 to 600. In a frame 480 wide its layer holds only the left part,
    // so that layer must not be reused once the frame is 640 wide.
    const Overlays acrossTheEdge = with([](GroupLook& g) { g.panel = {400, 40, 200, 70}; });
    // The last number in most rows is how many outermost groups must be reused. A group's own
    // opacity is applied when its layer is composited, so changing it still counts 1, while a
    // nested group's opacity is part of the outer layer and gives 0. Groups are also matched by
    // their place in the picture: when the first of two goes, the other moves up to first place
    // and is drawn again, but when the second goes, the first is kept.
    const std::vector<Case> cases{
        {"the same calls", same, same, 1},
        {"another opacity of its own", same, with([](GroupLook& g) { g.opacity = 0.4f; }), 1},
        {"another colour", same, with([](GroupLook& g) { g.fill = 0xFF2A5C7C; }), 0},
        {"another text", same, with([](GroupLook& g) { g.text = "Niveau 4"; }), 0},
        {"bolder text", same, with([](GroupLook& g) { g.font.weight = FontWeight::Bold; }), 0},
        {"text aligned right", same, with([](GroupLook& g) { g.align = ui::TextAlign::Right; }), 0},
        {"the panel moved by a pixel", same, with([](GroupLook& g) { g.panel.x += 1; }), 0},
        {"a nested group's opacity", same, with([](GroupLook& g) { g.nestedOpacity = 0.6f; }), 0},
        {"another clip around it", same, with([](GroupLook& g) {
             g.clip = {0, 0, 200, kHeight};
         }),
         0},
        {"a smaller frame", same, same, 0, 0.75f},
        {"a larger frame, where it was cut at the edge", acrossTheEdge, acrossTheEdge, 0, 1, 0.75f},
        {"a group before it in the same picture", same, both(elsewhere, same), 0},
        {"a group after it in the same picture", same, both(same, elsewhere), 1},
        {"a second group comes", same, both(same, elsewhere), 1},
        {"the same two groups", both(same, elsewhere), both(same, elsewhere), 2},
        {"the first of two groups gone", both(same, elsewhere), elsewhere, 0},
        {"the second of two groups gone", both(same, elsewhere), same, 1},
        {"a clip pushed in it and popped after it", clipOutlivesIt, clipOutlivesIt, 1},
        {"a clip pushed before it and popped in it", clipEndsInIt, clipEndsInIt, 1},
    };
    // groupsKept() is reached through the concrete canvas. Casting to a reference throws if the
    // renderer returns another kind of canvas, so the test fails at once.
    auto& canvas = dynamic_cast<GlCanvas&>(renderer_->canvas());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Puts the layers in a known state, whatever the previous case left in them. Groups reused
        // in this frame do not count, because the counter is read after it.
        frame("held-before", k.before, kBlack, {}, k.scaleBefore);
        const std::size_t keptBefore = canvas.groupsKept();
        const Picture shot = frame("held-after", k.after, kBlack, {}, k.scale);
        // The counter runs on from frame to frame, so only its increase over the second frame is
        // compared.
        EXPECT_EQ(canvas.groupsKept() - keptBefore, k.kept);

        frame("held-unrelated", unrelated, kBlack, {}, k.scale);  // the layers are drawn over
        const std::size_t keptBeforeFresh = canvas.groupsKept();
        const Picture fresh = frame("held-fresh", k.after, kBlack, {}, k.scale);
        // If a layer were reused here, the picture might be compared with pixels from the same
        // stale layer, and a mistake in reuse would go unseen.
        ASSERT_EQ(canvas.groupsKept(), keptBeforeFresh) << "the reference must be drawn anew";
        EXPECT_TRUE(shot.rgba == fresh.rgba) << "the picture differs from the same drawn anew";
    }
}

TEST_F(GlCanvasFrames, ClipsIntersectAndPopBack) {
    const Picture shot = frame("clips", [](Canvas& c) {
        c.pushClip({100, 100, 200, 100});
        // The two clips meet in x from 150 to 299 and y from 100 to 149, and only there does the
        // white land.
        c.pushClip({150, 50, 300, 100});
        c.fillRect({0, 0, kWidth, kHeight}, 0, Brush::solid(kWhite));
        c.popClip();
        // The first clip is in force again. Half red gives 0xFF8080 over the white and 0x800000
        // over the rest of that clip.
        c.fillRect({0, 0, kWidth, kHeight}, 0, Brush::solid(0x80FF0000));
        c.popClip();
        // Far outside both clips, so it shows only if the last pop gives back the whole frame.
        c.fillRect({500, 300, 20, 20}, 0, Brush::solid(0xFF00FF00));
    });
    const std::vector<Probe> probes{
        {150, 100, 0xFFFF8080}, {299, 149, 0xFFFF8080}, {149, 120, 0xFF800000},
        {200, 150, 0xFF800000}, {299, 199, 0xFF800000}, {300, 120, kBlack},
        {99, 150, kBlack},      {200, 99, kBlack},      {200, 200, kBlack},
        {400, 60, kBlack},      {510, 310, 0xFF00FF00},
    };
    expectProbes(shot, probes);
}

// Where the ink of a text run landed: the box of every pixel brighter than the background.
struct Ink {
    // The box starts inside out, so the first pixel of ink sets all four sides. With no ink at
    // all, right stays at -1, and the text test looks for that before it uses the box.
    int left = kWidth, top = kHeight, right = -1, bottom = -1;  // right and bottom included
    int solid = 0;  // pixels at nearly full brightness: stems drawn crisply
};

Ink inkIn(const Picture& frame, int top, int bottom) {
    Ink ink;
    for (int y = std::max(top, 0); y < std::min(bottom, kHeight); ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int level = brightest(frame.pixel(x, y));
            // Fainter pixels count as background, and the check for ink outside the bands uses the
            // same threshold.
            if (level < 24) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            // The comparison adds 1 or 0. Blurred stems spread their ink over neighbouring pixels,
            // and few would pass this level.
            ink.solid += level > 0xE8;
        }
    }
    return ink;
}

TEST_F(GlCanvasFrames, TextInkStaysInItsBandWhereItsAlignmentPutsIt) {
    // The bands and the expected widths come from this measurer while the ink comes from the
    // canvas, so the test also holds the two to the same font metrics.
    const ui::FreetypeTextMeasurer measurer;
    struct Case {
        ui::TextAlign align;
        FontSpec font;
        float top;
    };
    const std::vector<Case> cases{
        {ui::TextAlign::Left, {"DejaVu Sans", 28}, 20},
        {ui::TextAlign::Centre, {"DejaVu Sans", 28, FontWeight::Bold}, 90},
        {ui::TextAlign::Right, {"DejaVu Sans", 28, FontWeight::Regular, FontSlant::Italic}, 160},
        {ui::TextAlign::Left, {}, 230},  // the style's font at its small size
    };
    // Only x and width are used: the columns run from 40 to 600, and each case brings its own top.
    const RectF columns{40, 0, 560, 0};
    std::vector<ui::TextRun> runs;
    for (const Case& c : cases)
        runs.push_back({"Tubrix",
                        {columns.x, c.top, columns.width, measurer.lineHeight(c.font)},
                        {c.font, kWhite, c.align}});
    const Picture shot = frame("text", [&](Canvas& canvas) {
        for (const ui::TextRun& run : runs) canvas.drawText(run);
    });

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ui::TextRun& run = runs[i];
        SCOPED_TRACE("run " + std::to_string(i));
        const int top = static_cast<int>(run.band.y), bottom = static_cast<int>(run.band.bottom());
        const Ink ink = inkIn(shot, top, bottom + 1);
        ASSERT_GE(ink.right, 0) << "no ink at all";
        EXPECT_GE(ink.top, run.band.y);
        EXPECT_LE(ink.bottom, run.band.bottom());
        EXPECT_GT(ink.solid, 10) << "text is blurred: hardly any pixel is fully covered";
        const float width = measurer.width(run.text, run.style.font);
        // Both ends are included in the box, hence the + 1: ink from 40 to 42 is 3 pixels wide.
        const float inkWidth = static_cast<float>(ink.right + 1 - ink.left);
        EXPECT_LE(inkWidth, width + 2) << "drawn wider than measured";
        // The measured width includes the blank space beside the letters, so the ink may be
        // narrower, by up to 0.2 * 28 = 5.6 pixels at size 28.
        EXPECT_GE(inkWidth, width - 0.2f * run.style.font.size) << "drawn narrower than measured";
        switch (run.style.align) {
            case ui::TextAlign::Left:
                EXPECT_NEAR(ink.left, run.band.x, 3);
                break;
            case ui::TextAlign::Right:
                EXPECT_NEAR(ink.right + 1, run.band.right(), 3);
                break;
            case ui::TextAlign::Centre:
                // The ink covers left up to right + 1, and half their sum is its middle. The
                // band's middle is 40 + 560 / 2 = 320.
                EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, run.band.x + run.band.width / 2, 3);
                break;
        }
    }
    // Counts over the whole frame, since the checks above look only at the rows of each band. The
    // totals can match only while the bands do not overlap, because a pixel adds one for each band
    // that holds it.
    int inked = 0, inBands = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (brightest(shot.pixel(x, y)) < 24) continue;
            ++inked;
            for (const ui::TextRun& run : runs)
                inBands += y >= run.band.y && y < run.band.bottom() && x >= run.band.x &&
                           x < run.band.right();
        }
    EXPECT_EQ(inked, inBands) << "ink outside every band";
}

TEST_F(GlCanvasFrames, TranslucentTextColourKeepsItsAlpha) {
    const ui::FreetypeTextMeasurer measurer;
    const FontSpec font{"DejaVu Sans", 40, FontWeight::Bold};
    // The stems of bold capitals at this size are wide enough to cover some pixels fully. The
    // brightest pixel is then the colour's own alpha over black, 0x80. Alpha applied twice would
    // give about 0x40, and alpha ignored would give 0xFF.
    const ui::TextRun run{"III", {40, 40, 400, measurer.lineHeight(font)}, {font, 0x80FFFFFF}};
    const Picture shot = frame("text-translucent", [&](Canvas& c) { c.drawText(run); });
    int brightestPixel = 0;
    for (int y = 40; y < 100; ++y)
        for (int x = 40; x < 440; ++x)
            brightestPixel = std::max(brightestPixel, brightest(shot.pixel(x, y)));
    EXPECT_NEAR(brightestPixel, 0x80, 2);
}

TEST_F(GlCanvasFrames, TheDissolveCoversTheOverlaysToo) {
    const Picture target(kWidth, kHeight, 0xFF00FF00);
    DissolveEffect effect;
    effect.enabled = true;
    // The effect holds only a pointer, so the target picture has to outlive the frames drawn with
    // it.
    effect.target = &target;
    const Overlays panel = [](Canvas& c) {
        c.fillRect({100, 100, 200, 100}, 0, Brush::solid(kWhite));
    };

    effect.setProgress(0);
    expectProbes(frame("dissolve-none", panel, kBlack, effect),
                 {{200, 150, kWhite}, {50, 50, kBlack}});
    // At 100 the green target replaces both the white panel and the bare background. An effect
    // applied before the overlays would leave the panel white.
    effect.setProgress(100);
    expectProbes(frame("dissolve-full", panel, kBlack, effect),
                 {{200, 150, 0xFF00FF00}, {50, 50, 0xFF00FF00}});
}

TEST_F(GlCanvasFrames, The3dPassIsUnaffectedByOverlays) {
    // A flat green plane square to the camera, five units ahead: about 87 pixels high, centred.
    Plane plane;
    const ColorMaterial green(0xFF00FF00);
    plane.setMaterial(&green);
    DrawItem item{&plane, &plane, glm::translate(Mat4(1.0f), Vec3(0, 0, 5))};

    // Overlays, then 3D again over them, then overlays again.
    renderer_->beginFrame(setup(kBlack));
    Canvas& canvas = renderer_->canvas();
    canvas.pushClip({0, 0, kWidth, kHeight});
    canvas.fillRect({0, 0, kWidth, kHeight}, 0, Brush::solid(0xFFFF0000));
    // Overlay calls made so far must reach the frame before this draw. The plane then covers the
    // red at the centre, while (100, 300), beyond its edge, stays red.
    renderer_->draw(item);
    canvas.fillRect({0, 0, 20, 20}, 0, Brush::solid(kWhite));
    // Left open on purpose: the frame's end must close them.
    canvas.pushClip({0, 0, 10, 10});
    // This clip and group are open when the frame ends. The probe at (15, 15) lies outside the
    // small clip, on the white square drawn before it.
    canvas.beginGroup(0.5f);
    renderer_->endFrame({});
    expectProbes(saved("3d-between-overlays"),
                 {{320, 180, 0xFF00FF00}, {100, 300, 0xFFFF0000}, {15, 15, kWhite}});

    // The next frame's clear and 3D pass see none of it.
    renderer_->beginFrame(setup(0xFF0000FF));
    renderer_->draw(item);
    renderer_->endFrame({});
    expectProbes(saved("3d-after-overlays"), {{320, 180, 0xFF00FF00},
                                              {100, 300, 0xFF0000FF},
                                              {15, 15, 0xFF0000FF},
                                              {639, 359, 0xFF0000FF}});
}

TEST_F(GlCanvasFrames, CallsOutsideAFrameDrawNothing) {
    // Made between two frames. If the call were kept for later, the empty frame that follows would
    // come out white instead of black.
    renderer_->canvas().fillRect({0, 0, kWidth, kHeight}, 0, Brush::solid(kWhite));
    const Picture shot = frame("outside-a-frame", [](Canvas&) {});
    expectProbes(shot, {{320, 180, kBlack}});
}

}  // namespace
}  // namespace engine
