// How the game's overlays paint on their screens: the lives bar, the panels' opacity groups, the
// message's lines and the buttons' states.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ecrans_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "support/recorded_paint.h"
#include "support/test_support.h"

namespace tubrix_test {
namespace {

using tubrix_test::PrintTo;

using namespace engine::ui;
using engine::RectF;
using Kind = DrawCommand::Kind;

// The outermost groups, as the indices of their beginGroup and endGroup.
std::vector<std::pair<std::size_t, std::size_t>> outerGroups(
    const std::vector<DrawCommand>& commands) {
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    int depth = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // The depth is compared before it is raised, so just a group opened at depth 0 is
        // recorded, with its own index standing in for the end. Begin, begin, end, end at 0 to 3
        // gives the single pair {0, 3}.
        if (commands[i].kind == Kind::BeginGroup && depth++ == 0) groups.push_back({i, i});
        // The depth can fall to 0 only from 1, and reaching 1 has recorded a group, so back() has
        // an element here. A stray end takes the depth to -1 and is reported by the check below.
        if (commands[i].kind == Kind::EndGroup && --depth == 0) groups.back().second = i;
    }
    EXPECT_EQ(depth, 0) << "every group is closed";
    return groups;
}

// Finds the first text run that matches exactly. A missing text fails the test without stopping it
// and returns commands.size(), which is not a valid index, so a caller must check the result
// before using it.
std::size_t indexOfText(const std::vector<DrawCommand>& commands, std::string_view text) {
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == Kind::Text && commands[i].text.text == text) return i;
    ADD_FAILURE() << "no text run \"" << text << "\"";
    return commands.size();
}

TEST(LivesBar, IsOneGroupAtItsOpacityHoldingTheBarAndItsCircles) {
    EcransDuJeu tree;
    tree.showPlay();
    tree["indiceCommandes"].setVisible(false);  // a new player's hint is a group of its own
    const auto commands = paintTree(tree.ui.root());
    const auto groups = outerGroups(commands);
    // Fatal, because groups[0] is read below.
    ASSERT_EQ(groups.size(), 1u);
    // The range includes both ends, hence the endGroup in the list. The outline is inset by half a
    // pixel on each side, so 158x23 becomes 157x22 and the radius drops from 11.5 to 11.
    EXPECT_EQ(
        described(commands, groups[0].first, groups[0].second),
        (std::vector<std::string>{
            "beginGroup 0.8", "fillRect 481,336 158x23 r11.5", "strokeRect 481.5,336.5 157x22 r11",
            // Child order Circle1 ... Circle5; each 15 pixels, centred in its 30 x 15 box.
            "fillEllipse 487.5,340 15x15", "fillEllipse 551.5,340 15x15",
            "fillEllipse 519.5,340 15x15", "fillEllipse 583.5,340 15x15",
            "fillEllipse 615.5,340 15x15", "endGroup"}));
    // Offsets follow the order checked above: +1 is the bar's fill, +2 its outline and +3 the
    // first circle.
    EXPECT_EQ(commands[groups[0].first + 1].brush, Brush::verticalGradient(0xFF2A5C7B, 0xFF5D9FE5));
    EXPECT_EQ(commands[groups[0].first + 3].brush, Brush::radial(0xFF6F2727, 0xFFFE4D4D));
}

TEST(LivesBar, HiddenCirclesAreNotDrawn) {
    EcransDuJeu tree;
    tree.showPlay();
    // Two lives leave Circle4 and Circle5, the two rightmost, so lives disappear from the left.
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
    EcransDuJeu tree;
    tree.openLevelSelection();
    const auto commands = paintTree(tree.ui.root());
    const auto groups = outerGroups(commands);
    ASSERT_EQ(groups.size(), 2u);
    const std::size_t play = indexOfText(commands, "Jouer");
    const std::size_t level = indexOfText(commands, "Niveau 1");
    // The menu's caption must fall within the first group and the level's within the second. Were
    // one panel nested in the other, outerGroups would return one pair and the count above would
    // fail.
    EXPECT_GT(play, groups[0].first);
    EXPECT_LT(play, groups[0].second);
    EXPECT_GT(level, groups[1].first);
    EXPECT_LT(level, groups[1].second);
    // After beginGroup come the fill and then the outline. A stroke straddles its rectangle, so 3
    // pixels around 297x214 at 171.5,73 cover 300x217 from 170,71.5.
    EXPECT_EQ(describe(commands[groups[0].first + 2]), "strokeRect 171.5,73 297x214")
        << "the 3-pixel outline lies inside the panel";
}

TEST(OpacityGroups, AGroupInsideAGroupNests) {
    EcransDuJeu tree;
    tree.openResults();
    const auto commands = paintTree(tree.ui.root());
    int depth = 0;
    int deepest = 0;
    for (const DrawCommand& command : commands) {
        // Counted here because outerGroups drops the inner groups. The depth is raised first, so
        // the outermost group counts as 1.
        if (command.kind == Kind::BeginGroup) deepest = std::max(deepest, ++depth);
        if (command.kind == Kind::EndGroup) --depth;
    }
    EXPECT_EQ(deepest, 2) << "the list box inside the results panel";
}

TEST(LabelText, LinesAreCentredVerticallyAsABlockAndAlignedAsAsked) {
    EcransDuJeu tree;
    tree.showMessage();
    // The carriage return splits the caption into two text runs, painted one after the other.
    tree.get<Label>("lMessage").setText("Gagné :)\rParfait !");
    const auto commands = paintTree(tree.ui.root());
    const std::size_t first = indexOfText(commands, "Gagné :)");
    // Guards the read of the second line, and also stops the test when the first was not found.
    ASSERT_LT(first + 1, commands.size());
    // 28-pixel lines, 35 apart: a block of 70 in the label's 115.
    EXPECT_EQ(commands[first].rect, (RectF{120, 127.5f, 400, 35}));
    EXPECT_EQ(commands[first + 1].text.text, "Parfait !");
    EXPECT_EQ(commands[first + 1].rect, (RectF{120, 162.5f, 400, 35}));
    EXPECT_EQ(commands[first].text.style.align, TextAlign::Centre);
}

// One button state: how to reach it and what the paint must then show. The name becomes the suffix
// of the test's name, so it must be unique and hold only characters allowed there.
struct ButtonCase {
    const char* name;
    // Runs on a fresh tree with the message already shown, just before painting.
    std::function<void(EcransDuJeu&)> act;
    theme::ButtonColors colors;
    bool ring;
};

class ButtonPaint : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonPaint, ShowsItsStateInItsColoursAndTheFocusAsARing) {
    EcransDuJeu tree;
    tree.showMessage();
    GetParam().act(tree);
    const auto commands = paintTree(tree.ui.root());
    const std::size_t caption = indexOfText(commands, "Suivant");
    // Keeps the unsigned subtractions of 1 and 2 below from wrapping round.
    ASSERT_GE(caption, 2u);
    // A button paints its face, its border, the ring if it has one, then its caption. Without a
    // ring the command before the caption is the border, so this test works only while no border
    // colour equals kFocusRing.
    const bool ring = commands[caption - 1].stroke.color == theme::kFocusRing;
    // With the caption at 10, a ring puts the face at 7 and the border at 8. Without one they are
    // at 8 and 9.
    const std::size_t face = caption - (ring ? 3 : 2);
    EXPECT_EQ(commands[face].brush, Brush::solid(GetParam().colors.face));
    EXPECT_EQ(commands[face + 1].stroke.color, GetParam().colors.border);
    EXPECT_EQ(commands[caption].text.style.color, GetParam().colors.text);
    EXPECT_EQ(ring, GetParam().ring);
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonPaint,
    ::testing::Values(ButtonCase{"Normal", [](EcransDuJeu&) {}, theme::kButtonNormal, false},
                      ButtonCase{"Hovered",
                                 [](EcransDuJeu& tree) {
                                     tree.ui.pointerMove({440, 236});
                                 },
                                 theme::kButtonHovered, false},
                      ButtonCase{"PressedAndFocused",
                                 [](EcransDuJeu& tree) {
                                     // There is no release, so the button is painted while held
                                     // down. The press also focuses it, hence the ring.
                                     tree.ui.pointerDown({440, 236});
                                 },
                                 theme::kButtonPressed, true},
                      ButtonCase{"Focused",
                                 [](EcransDuJeu& tree) { tree.ui.setFocus(&tree["btnSuivant"]); },
                                 theme::kButtonNormal, true},
                      ButtonCase{"DisabledShowsNoFocus",
                                 [](EcransDuJeu& tree) {
                                     // Focused first and disabled afterwards, so the missing ring
                                     // comes from the disabling and not from a focus that was
                                     // refused.
                                     tree.ui.setFocus(&tree["btnSuivant"]);
                                     tree["btnSuivant"].setEnabled(false);
                                 },
                                 theme::kButtonDisabled, false}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace tubrix_test
