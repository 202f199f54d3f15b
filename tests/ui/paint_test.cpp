// What painting asks of the canvas: the primitives, their places, and the opacity groups.

#include "engine/ui/paint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/fixed_advance_text_measurer.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/list_box.h"
#include "engine/ui/recording_canvas.h"
#include "engine/ui/shapes.h"
#include "engine/ui/theme.h"
#include "overlay_fixture.h"
#include "test_support.h"

namespace tubrix_test {
namespace {

using tubrix_test::PrintTo;

using namespace engine::ui;
using engine::RectF;
using Kind = DrawCommand::Kind;
using engine::FontSlant;
using engine::FontWeight;

const FixedAdvanceTextMeasurer kMeasurer;  // half the font size per character

std::vector<DrawCommand> paintTree(const Control& root) {
    RecordingCanvas canvas;
    paint(root, canvas, kMeasurer);
    return canvas.commands();
}

std::vector<std::string> described(const std::vector<DrawCommand>& commands, std::size_t from = 0,
                                   std::size_t to = std::string::npos) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < commands.size() && i <= to; ++i)
        out.push_back(describe(commands[i]));
    return out;
}

// The outermost groups, as the indices of their beginGroup and endGroup.
std::vector<std::pair<std::size_t, std::size_t>> outerGroups(
    const std::vector<DrawCommand>& commands) {
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    int depth = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].kind == Kind::BeginGroup && depth++ == 0) groups.push_back({i, i});
        if (commands[i].kind == Kind::EndGroup && --depth == 0) groups.back().second = i;
    }
    EXPECT_EQ(depth, 0) << "every group is closed";
    return groups;
}

std::size_t indexOfText(const std::vector<DrawCommand>& commands, std::string_view text) {
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == Kind::Text && commands[i].text.text == text) return i;
    ADD_FAILURE() << "no text run \"" << text << "\"";
    return commands.size();
}

TEST(LivesBar, IsOneGroupAtItsOpacityHoldingTheBarAndItsCircles) {
    OverlayTree tree;
    tree.showPlay();
    const auto commands = paintTree(tree.ui.root());
    const auto groups = outerGroups(commands);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(
        described(commands, groups[0].first, groups[0].second),
        (std::vector<std::string>{
            "beginGroup 0.8", "fillRect 481,336 158x23 r11.5", "strokeRect 481.5,336.5 157x22 r11",
            // Child order Circle1 ... Circle5; each 15 pixels, centred in its 30 x 15 box.
            "fillEllipse 487.5,340 15x15", "fillEllipse 551.5,340 15x15",
            "fillEllipse 519.5,340 15x15", "fillEllipse 583.5,340 15x15",
            "fillEllipse 615.5,340 15x15", "endGroup"}));
    EXPECT_EQ(commands[groups[0].first + 1].brush, Brush::verticalGradient(0xFF2A5C7B, 0xFF5D9FE5));
    EXPECT_EQ(commands[groups[0].first + 3].brush, Brush::radial(0xFF6F2727, 0xFFFE4D4D));
}

TEST(LivesBar, HiddenCirclesAreNotDrawn) {
    OverlayTree tree;
    tree.showPlay();
    tree.showLives(2);
    std::vector<std::string> circles;
    for (const DrawCommand& command : paintTree(tree.ui.root()))
        if (command.kind == Kind::FillEllipse) circles.push_back(describe(command));
    EXPECT_EQ(circles, (std::vector<std::string>{"fillEllipse 583.5,340 15x15",
                                                 "fillEllipse 615.5,340 15x15"}));
}

// The level panel is drawn over the menu panel, which shows through it: two groups side by
// side, each with its own content, rather than one inside the other.
TEST(OpacityGroups, SiblingPanelsAreSeparateGroupsEachHoldingItsContent) {
    OverlayTree tree;
    tree.openLevelSelection();
    const auto commands = paintTree(tree.ui.root());
    const auto groups = outerGroups(commands);
    ASSERT_EQ(groups.size(), 2u);
    const std::size_t play = indexOfText(commands, "Jouer");
    const std::size_t level = indexOfText(commands, "Niveau 1");
    EXPECT_GT(play, groups[0].first);
    EXPECT_LT(play, groups[0].second);
    EXPECT_GT(level, groups[1].first);
    EXPECT_LT(level, groups[1].second);
    EXPECT_EQ(describe(commands[groups[0].first + 2]), "strokeRect 171.5,73 297x214")
        << "the 3-pixel outline lies inside the panel";
}

TEST(OpacityGroups, AGroupInsideAGroupNests) {
    OverlayTree tree;
    tree.openResults();
    const auto commands = paintTree(tree.ui.root());
    int depth = 0;
    int deepest = 0;
    for (const DrawCommand& command : commands) {
        if (command.kind == Kind::BeginGroup) deepest = std::max(deepest, ++depth);
        if (command.kind == Kind::EndGroup) --depth;
    }
    EXPECT_EQ(deepest, 2) << "the list box inside the results panel";
}

struct ShapeCase {
    const char* name;
    std::function<void(Layout&)> build;  // inside a 200 x 100 root
    std::vector<std::string> expected;
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, PaintTheirFillAndOutlineInsideTheirBox) {
    Layout root{"root"};
    root.setSize(200, 100);
    GetParam().build(root);
    EXPECT_EQ(described(paintTree(root)), GetParam().expected);
}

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
                      shape<Rectangle>(r, {10, 20, 50, 30});
                  },
                  {"fillRect 10,20 50x30", "strokeRect 10.5,20.5 49x29"}},
        ShapeCase{"ThickOutlineStaysInside",
                  [](Layout& r) {
                      shape<Rectangle>(r, {10, 20, 50, 30}).setStroke({kBlack, 4});
                  },
                  {"fillRect 10,20 50x30", "strokeRect 12,22 46x26"}},
        ShapeCase{"RoundRectIsACapsule",
                  [](Layout& r) {
                      shape<RoundRect>(r, {0, 0, 60, 20}).setStroke({kBlack, 2});
                  },
                  {"fillRect 0,0 60x20 r10", "strokeRect 1,1 58x18 r9"}},
        ShapeCase{"WideCircleIsCentred",
                  [](Layout& r) {
                      shape<Circle>(r, {0, 0, 30, 15});
                  },
                  {"fillEllipse 7.5,0 15x15", "strokeEllipse 8,0.5 14x14"}},
        ShapeCase{"TallCircleIsCentred",
                  [](Layout& r) {
                      shape<Circle>(r, {0, 0, 10, 40}).setStroke({kBlack, 0});
                  },
                  {"fillEllipse 0,15 10x10"}},
        ShapeCase{"NoFillNoOutline",
                  [](Layout& r) {
                      auto& s = shape<Rectangle>(r, {0, 0, 10, 10});
                      s.setFill(Brush::none());
                      s.setStroke({0x00000000, 1});
                  },
                  {}},
        ShapeCase{
            "NestedOpacitiesNest",
            [](Layout& r) {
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
                      a.add<Rectangle>("a1").setStroke({kBlack, 0});
                      shape<Circle>(r, {0, 0, 10, 10}).setStroke({kBlack, 0});
                  },
                  {"fillRect 0,0 100x100", "fillRect 0,0 0x0", "fillEllipse 0,0 10x10"}},
        ShapeCase{"HiddenOrTransparentDrawsNothingInside",
                  [](Layout& r) {
                      auto& hidden = shape<Rectangle>(r, {0, 0, 10, 10});
                      hidden.add<Circle>("inside");
                      hidden.setVisible(false);
                      auto& clear = shape<Rectangle>(r, {0, 0, 10, 10});
                      clear.add<Circle>("inside");
                      clear.setOpacity(0);
                  },
                  {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

struct FontCase {
    const char* name;
    std::function<void(Label&)> set;
    engine::FontSpec expected;
    std::uint32_t color;
};

class LabelFonts : public ::testing::TestWithParam<FontCase> {};

TEST_P(LabelFonts, TakeEachSettingFromTheStyleUnlessTheLabelSetsIt) {
    Layout root{"root"};
    root.setSize(200, 50);
    auto& label = root.add<Label>("label", "Niveau");
    label.setAlign(Align::Client);
    GetParam().set(label);
    const auto commands = paintTree(root);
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
                                   l.setStyled({});
                               },
                               theme::defaultFont(), theme::kDefaultTextColor}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(LabelText, LinesAreCentredVerticallyAsABlockAndAlignedAsAsked) {
    OverlayTree tree;
    tree.showMessage();
    tree.get<Label>("lMessage").setText("Gagné :)\rParfait !");
    const auto commands = paintTree(tree.ui.root());
    const std::size_t first = indexOfText(commands, "Gagné :)");
    ASSERT_LT(first + 1, commands.size());
    // 28-pixel lines, 35 apart: a block of 70 in the label's 115.
    EXPECT_EQ(commands[first].rect, (RectF{120, 127.5f, 400, 35}));
    EXPECT_EQ(commands[first + 1].text.text, "Parfait !");
    EXPECT_EQ(commands[first + 1].rect, (RectF{120, 162.5f, 400, 35}));
    EXPECT_EQ(commands[first].text.style.align, TextAlign::Centre);
}

TEST(LabelText, WrapsAtWordsToTheLabelsWidth) {
    Layout root{"root"};
    root.setSize(100, 60);
    auto& label = root.add<Label>("label", "Niveau 1 : 30 rebonds");
    label.setAlign(Align::Client);
    label.setFontSize(10);  // 5 pixels a character: 20 to a line
    label.setHorizontalAlign(TextAlign::Right);
    const auto commands = paintTree(root);
    EXPECT_EQ(described(commands),
              (std::vector<std::string>{"text \"Niveau 1 : 30\" 0,17.5 100x12.5",
                                        "text \"rebonds\" 0,30 100x12.5"}));
    EXPECT_EQ(commands[0].text.style.align, TextAlign::Right);

    label.setWordWrap(false);
    EXPECT_EQ(paintTree(root).size(), 1u);
}

struct ButtonCase {
    const char* name;
    std::function<void(OverlayTree&)> act;
    theme::ButtonColors colors;
    bool ring;
};

class ButtonPaint : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonPaint, ShowsItsStateInItsColoursAndTheFocusAsARing) {
    OverlayTree tree;
    tree.showMessage();
    GetParam().act(tree);
    const auto commands = paintTree(tree.ui.root());
    const std::size_t caption = indexOfText(commands, "Suivant");
    ASSERT_GE(caption, 2u);
    const bool ring = commands[caption - 1].stroke.color == theme::kFocusRing;
    const std::size_t face = caption - (ring ? 3 : 2);
    EXPECT_EQ(commands[face].brush, Brush::solid(GetParam().colors.face));
    EXPECT_EQ(commands[face + 1].stroke.color, GetParam().colors.border);
    EXPECT_EQ(commands[caption].text.style.color, GetParam().colors.text);
    EXPECT_EQ(ring, GetParam().ring);
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonPaint,
    ::testing::Values(ButtonCase{"Normal", [](OverlayTree&) {}, theme::kButtonNormal, false},
                      ButtonCase{"Hovered",
                                 [](OverlayTree& tree) {
                                     tree.ui.pointerMove({440, 236});
                                 },
                                 theme::kButtonHovered, false},
                      ButtonCase{"PressedAndFocused",
                                 [](OverlayTree& tree) {
                                     tree.ui.pointerDown({440, 236});
                                 },
                                 theme::kButtonPressed, true},
                      ButtonCase{"Focused",
                                 [](OverlayTree& tree) { tree.ui.setFocus(&tree["btnSuivant"]); },
                                 theme::kButtonNormal, true},
                      ButtonCase{"DisabledShowsNoFocus",
                                 [](OverlayTree& tree) {
                                     tree.ui.setFocus(&tree["btnSuivant"]);
                                     tree["btnSuivant"].setEnabled(false);
                                 },
                                 theme::kButtonDisabled, false}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(ListBoxPaint, ClipsItsItemsAndMarksTheSelection) {
    Layout root{"root"};
    root.setSize(100, 50);
    auto& list = root.add<ListBox>("list");
    list.setAlign(Align::Client);
    for (const char* item : {"un", "deux", "trois"}) list.addItem(item);
    list.setSelectedIndex(1);
    EXPECT_EQ(described(paintTree(root)),
              (std::vector<std::string>{"fillRect 0,0 100x50", "pushClip 1,1 98x48",
                                        "text \"un\" 5,3.5 90x15", "fillRect 1,21 98x20",
                                        "text \"deux\" 5,23.5 90x15", "text \"trois\" 5,43.5 90x15",
                                        "popClip", "strokeRect 0.5,0.5 99x49"}));
}

}  // namespace
}  // namespace tubrix_test
