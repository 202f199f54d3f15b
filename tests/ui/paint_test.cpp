// What painting asks of the canvas: the primitives, their places, and the opacity groups.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/fixed_advance_text_measurer.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_box.h"
#include "engine/ui/recording_canvas.h"
#include "engine/ui/scaled_canvas.h"
#include "engine/ui/shapes.h"
#include "engine/ui/theme.h"
#include "support/recorded_paint.h"
#include "support/test_support.h"

namespace tubrix_test {
namespace {

using tubrix_test::PrintTo;

using namespace engine::ui;
using engine::RectF;
using Kind = DrawCommand::Kind;
using engine::FontSlant;
using engine::FontWeight;

// One control set-up and the exact list of canvas calls it must produce, in order.
struct ShapeCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold no spaces or
    // punctuation.
    const char* name;
    std::function<void(Layout&)> build;  // inside a 200 x 100 root
    std::vector<std::string> expected;
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// The commands are compared as text, so a missing, extra or reordered call fails as surely as a
// wrong coordinate.
TEST_P(Shapes, PaintTheirFillAndOutlineInsideTheirBox) {
    Layout root{"root"};
    root.setSize(200, 100);
    GetParam().build(root);
    EXPECT_EQ(described(paintTree(root)), GetParam().expected);
}

// Adds a control of the wanted type to the root with the given box, and returns it so that a case
// can change it further.
template <class T>
T& shape(Layout& root, RectF box) {
    T& s = root.add<T>("shape");
    s.setBounds(box);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Shapes,
    ::testing::Values(
        ShapeCase{"RectangleWithTheDefaultOutline",
                  [](Layout& r) {
                      // An outline is centred on its path, so the path moves in by half the
                      // thickness: at 1 pixel, 10 becomes 10.5 and 50 becomes 49.
                      shape<Rectangle>(r, {10, 20, 50, 30});
                  },
                  {"fillRect 10,20 50x30", "strokeRect 10.5,20.5 49x29"}},
        ShapeCase{"ThickOutlineStaysInside",
                  [](Layout& r) {
                      // Half of 4 is 2 on each side, hence 12,22 and 46x26. The fill keeps the
                      // full box.
                      shape<Rectangle>(r, {10, 20, 50, 30}).setStroke({kBlack, 4});
                  },
                  {"fillRect 10,20 50x30", "strokeRect 12,22 46x26"}},
        ShapeCase{"RoundRectIsACapsule",
                  [](Layout& r) {
                      // The radius is half the shorter side, 20 / 2 = 10. The outline's path is 1
                      // pixel further in, so its radius drops to 9 and the two curves stay
                      // concentric.
                      shape<RoundRect>(r, {0, 0, 60, 20}).setStroke({kBlack, 2});
                  },
                  {"fillRect 0,0 60x20 r10", "strokeRect 1,1 58x18 r9"}},
        ShapeCase{"WideCircleIsCentred",
                  [](Layout& r) {
                      // The diameter is the shorter side, 15, and the spare width is shared: (30 -
                      // 15) / 2 = 7.5. The outline then moves in by 0.5.
                      shape<Circle>(r, {0, 0, 30, 15});
                  },
                  {"fillEllipse 7.5,0 15x15", "strokeEllipse 8,0.5 14x14"}},
        ShapeCase{"TallCircleIsCentred",
                  [](Layout& r) {
                      // A thickness of 0 issues no stroke call at all. The spare height puts the
                      // circle at (40 - 10) / 2 = 15.
                      shape<Circle>(r, {0, 0, 10, 40}).setStroke({kBlack, 0});
                  },
                  {"fillEllipse 0,15 10x10"}},
        ShapeCase{"NoFillNoOutline",
                  [](Layout& r) {
                      auto& s = shape<Rectangle>(r, {0, 0, 10, 10});
                      s.setFill(Brush::none());
                      // The thickness is 1 here, so it is the zero alpha that suppresses the
                      // outline.
                      s.setStroke({0x00000000, 1});
                  },
                  {}},
        ShapeCase{
            "NestedOpacitiesNest",
            [](Layout& r) {
                // The outer group closes after the child's, so the child is faded along with its
                // parent. Each group carries its own 0.5, not the product 0.25, because nesting
                // already multiplies them.
                auto& outer = shape<Rectangle>(r, {0, 0, 100, 100});
                outer.setOpacity(0.5f);
                auto& inner = outer.add<Rectangle>("inner");
                inner.setBounds({10, 10, 20, 20});
                inner.setOpacity(0.5f);
            },
            {"beginGroup 0.5", "fillRect 0,0 100x100", "strokeRect 0.5,0.5 99x99", "beginGroup 0.5",
             "fillRect 10,10 20x20", "strokeRect 10.5,10.5 19x19", "endGroup", "endGroup"}},
        ShapeCase{"ChildrenOverTheirParentLaterSiblingsOnTop",
                  [](Layout& r) {
                      auto& a = shape<Rectangle>(r, {0, 0, 100, 100});
                      a.setStroke({kBlack, 0});
                      // This child has no bounds, yet its empty fill is still issued, which shows
                      // its place between its parent and the later sibling.
                      a.add<Rectangle>("a1").setStroke({kBlack, 0});
                      shape<Circle>(r, {0, 0, 10, 10}).setStroke({kBlack, 0});
                  },
                  {"fillRect 0,0 100x100", "fillRect 0,0 0x0", "fillEllipse 0,0 10x10"}},
        ShapeCase{"HiddenOrTransparentDrawsNothingInside",
                  [](Layout& r) {
                      // Two ways to draw nothing: not visible, and opacity 0. Each skips the child
                      // too, and the transparent one does not even open a group.
                      auto& hidden = shape<Rectangle>(r, {0, 0, 10, 10});
                      hidden.add<Circle>("inside");
                      hidden.setVisible(false);
                      auto& clear = shape<Rectangle>(r, {0, 0, 10, 10});
                      clear.add<Circle>("inside");
                      clear.setOpacity(0);
                  },
                  {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Settings applied to a label, and the font and colour that must reach the canvas.
struct FontCase {
    const char* name;
    std::function<void(Label&)> set;
    engine::FontSpec expected;
    std::uint32_t color;
};

class LabelFonts : public ::testing::TestWithParam<FontCase> {};

// Reads the style from the recorded text command, after the label's own settings and the theme's
// have been merged.
TEST_P(LabelFonts, TakeEachSettingFromTheStyleUnlessTheLabelSetsIt) {
    Layout root{"root"};
    root.setSize(200, 50);
    auto& label = root.add<Label>("label", "Niveau");
    label.setAlign(Align::Client);
    GetParam().set(label);
    const auto commands = paintTree(root);
    // An assertion that stops the test, because commands[0] is read next.
    ASSERT_EQ(commands.size(), 1u);
    const TextStyle& style = commands[0].text.style;
    const engine::FontSpec& expected = GetParam().expected;
    EXPECT_EQ(style.font.family, expected.family);
    EXPECT_EQ(style.font.size, expected.size);
    EXPECT_EQ(style.font.weight, expected.weight);
    EXPECT_EQ(style.font.slant, expected.slant);
    EXPECT_EQ(style.color, GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LabelFonts,
    ::testing::Values(FontCase{"AllFromTheStyle", [](Label&) {}, theme::defaultFont(),
                               theme::kDefaultTextColor},
                      FontCase{"SizeWeightSlantAndColourKept",
                               [](Label& l) {
                                   // Calling a setter is enough to make that setting the label's
                                   // own; no setStyled call is needed.
                                   l.setFontSize(18);
                                   l.setFontWeight(FontWeight::Semibold);
                                   l.setFontSlant(FontSlant::Italic);
                                   l.setColor(0xFFF0E68C);
                               },
                               {"", 18, FontWeight::Semibold, FontSlant::Italic},
                               0xFFF0E68C},
                      FontCase{"FamilyKept",
                               [](Label& l) { l.setFontFamily("DejaVu Sans"); },
                               {"DejaVu Sans", 12},
                               theme::kDefaultTextColor},
                      FontCase{"StoredValuesIgnoredWhileStyled",
                               [](Label& l) {
                                   l.setFontFamily("DejaVu Sans");
                                   l.setFontSize(40);
                                   l.setColor(kWhite);
                                   // Hands every setting back to the style, though the values
                                   // stored above differ from it. It has to come last, since a
                                   // setter makes its setting the label's own again.
                                   l.setStyled({});
                               },
                               theme::defaultFont(), theme::kDefaultTextColor}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(LabelText, WrapsAtWordsToTheLabelsWidth) {
    Layout root{"root"};
    root.setSize(100, 60);
    // The text has 21 characters, or 105 pixels, so the last word moves down. Two lines of 12.5
    // make 25, centred in 60 from (60 - 25) / 2 = 17.5.
    auto& label = root.add<Label>("label", "Niveau 1 : 30 rebonds");
    label.setAlign(Align::Client);
    label.setFontSize(10);  // 5 pixels a character: 20 to a line
    // The alignment is left to the canvas: the recorded boxes keep the full width of 100 and the
    // style carries the side.
    label.setHorizontalAlign(TextAlign::Right);
    const auto commands = paintTree(root);
    EXPECT_EQ(described(commands),
              (std::vector<std::string>{"text \"Niveau 1 : 30\" 0,17.5 100x12.5",
                                        "text \"rebonds\" 0,30 100x12.5"}));
    EXPECT_EQ(commands[0].text.style.align, TextAlign::Right);

    // Without wrapping the text stays on one line although it is 5 pixels too wide.
    label.setWordWrap(false);
    EXPECT_EQ(paintTree(root).size(), 1u);
}

// Two whole rows and a third cut by the edge: the list scrolls, so a thin bar takes the right
// edge and the rows give it room.
TEST(ListBoxPaint, ClipsItsItemsMarksTheSelectionAndShowsABarWhenTheyDoNotFit) {
    // Inside the outline 98x48 remain. The bar takes 6 of the width, leaving rows of 92x20 with
    // text inset by 4 on each side. Text 15 high sits 2.5 down in its row: 3.5, 23.5, 43.5. Two
    // whole rows of three make the thumb 48 * 2 / 3 = 32 high.
    Layout root{"root"};
    root.setSize(100, 50);
    auto& list = root.add<ListBox>("list");
    list.setAlign(Align::Client);
    for (const char* item : {"un", "deux", "trois"}) list.addItem(item);
    // The second row is already whole in view, so selecting it does not scroll. Its highlight
    // comes just before its text, and the outline after the clip is lifted.
    list.setSelectedIndex(1);
    EXPECT_EQ(
        described(paintTree(root)),
        (std::vector<std::string>{
            "fillRect 0,0 100x50", "pushClip 1,1 98x48", "text \"un\" 5,3.5 84x15",
            "fillRect 1,21 92x20", "text \"deux\" 5,23.5 84x15", "text \"trois\" 5,43.5 84x15",
            "fillRect 93,1 6x48", "fillRect 93,1 6x32 r3", "popClip", "strokeRect 0.5,0.5 99x49"}));
}

// Drawn twice as large, with text rasterised at twice its size rather than stretched.
TEST(ScaledCanvas, ScalesEveryPlaceSizeThicknessAndFont) {
    Layout root{"root"};
    root.setSize(100, 50);
    auto& label = root.add<Label>("label", "Ok");
    // Layout happens before scaling: 15 pixels of text centred in 20 start at 5 + 2.5 = 7.5, which
    // the scaled canvas doubles to 15.
    label.setBounds({10, 5, 40, 20});
    auto& box = root.add<Rectangle>("box");
    box.setBounds({0, 30, 20, 10});
    // The path moves in by 1 before scaling, giving 1,31 18x8, and so 2,62 36x16 on the recorder.
    box.setStroke({kBlack, 2});
    RecordingCanvas recorded;
    ScaledCanvas scaled(recorded, 2);
    paint(root, scaled, FixedAdvanceTextMeasurer{});
    EXPECT_EQ(described(recorded.commands()),
              (std::vector<std::string>{"text \"Ok\" 20,15 80x30", "fillRect 0,60 40x20",
                                        "strokeRect 2,62 36x16"}));
    EXPECT_EQ(recorded.commands()[0].text.style.font.size, 2 * theme::defaultFont().size);
}

}  // namespace
}  // namespace tubrix_test
