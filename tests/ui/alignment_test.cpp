// The alignment rules on small trees: one parent of 100 x 80 and a few children.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout.h"
#include "support/test_support.h"

namespace engine::ui {
namespace {

using tubrix_test::PrintTo;

// What a test says about one child. `stored` is the rectangle set before any layout: it supplies
// the extent the alignment keeps (the height for Top, the width for Left) and the position that
// ranks siblings of the same alignment. Margins run left, top, right, bottom.
struct Child {
    Align align;
    RectF stored;
    Margins margins{};
};

// A parent of 100 x 80 holding children "a", "b", "c" ... in the given order.
struct Family {
    Layout parent{"parent"};
    // In child order, not in visual order. The parent owns the controls; these pointers only reach
    // them.
    std::vector<Control*> children;

    explicit Family(const std::vector<Child>& kids) {
        parent.setSize(100, 80);
        for (const Child& kid : kids) {
            // The name comes from the count before this child is pushed: 0 gives "a", 1 gives "b".
            Control& c = parent.add<Layout>(std::string(1, char('a' + children.size())));
            c.setAlign(kid.align);
            c.setBounds(kid.stored);
            c.setMargins(kid.margins);
            children.push_back(&c);
        }
    }
    // Asks the control on each call and returns a copy, so a test can change something and index
    // again to see the new layout.
    RectF operator[](std::size_t i) const { return children[i]->bounds(); }
};

struct SingleCase {
    const char* name;
    Align align;
    RectF expected;
};

class OneChild : public ::testing::TestWithParam<SingleCase> {};

// Stored at (50, 50) 20 x 10, margins 1, 2, 3, 4.
TEST_P(OneChild, TakesItsSideOfTheParentLessItsMargins) {
    // The parent is 100 x 80, so these margins leave 100 - 1 - 3 = 96 across and 80 - 2 - 4 = 74
    // down.
    Family family({{GetParam().align, {50, 50, 20, 10}, {1, 2, 3, 4}}});
    EXPECT_EQ(family[0], GetParam().expected);
}

// The far sides are measured back from the parent's edge: Bottom sits at y = 80 - 4 - 10 = 66,
// Right at x = 100 - 3 - 20 = 77. None keeps its stored rectangle and ignores its margins. A Most
// variant gives the same result as its plain side here, because with a single child there is
// nobody to go before.
INSTANTIATE_TEST_SUITE_P(
    EveryAlignment, OneChild,
    ::testing::Values(SingleCase{"None", Align::None, {50, 50, 20, 10}},
                      SingleCase{"Top", Align::Top, {1, 2, 96, 10}},
                      SingleCase{"MostTop", Align::MostTop, {1, 2, 96, 10}},
                      SingleCase{"Bottom", Align::Bottom, {1, 66, 96, 10}},
                      SingleCase{"MostBottom", Align::MostBottom, {1, 66, 96, 10}},
                      SingleCase{"Left", Align::Left, {1, 2, 20, 74}},
                      SingleCase{"MostLeft", Align::MostLeft, {1, 2, 20, 74}},
                      SingleCase{"Right", Align::Right, {77, 2, 20, 74}},
                      SingleCase{"MostRight", Align::MostRight, {77, 2, 20, 74}},
                      SingleCase{"Client", Align::Client, {1, 2, 96, 74}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// `a` is the first child and `b` the second, whichever of them is laid out first.
struct PairCase {
    const char* name;
    Align a, b;
    RectF expectedA, expectedB;
};

class TwoChildren : public ::testing::TestWithParam<PairCase> {};

// Both 20 x 10, no margins. The alignment, not the child order, decides who goes first.
TEST_P(TwoChildren, UseUpTheFreeRectangleInAlignmentOrder) {
    const PairCase& c = GetParam();
    Family family({{c.a, {0, 0, 20, 10}}, {c.b, {0, 0, 20, 10}}});
    EXPECT_EQ(family[0], c.expectedA);
    EXPECT_EQ(family[1], c.expectedB);
}

// In each row but the last, the child laid out second comes first in child order, so a layout that
// simply followed child order would fail. In the first row MostLeft takes 20 off the left at full
// height, then Top gets the 80 that remain, from x = 20. In the last row None leaves the whole
// parent to Client, and the two overlap.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TwoChildren,
    ::testing::Values(
        PairCase{"MostLeftBeforeTop", Align::Top, Align::MostLeft, {20, 0, 80, 10}, {0, 0, 20, 80}},
        PairCase{
            "MostTopBeforeLeft", Align::Left, Align::MostTop, {0, 10, 20, 70}, {0, 0, 100, 10}},
        PairCase{
            "MostRightBeforeTop", Align::Top, Align::MostRight, {0, 0, 80, 10}, {80, 0, 20, 80}},
        PairCase{"MostBottomBeforeMostLeft",
                 Align::MostLeft,
                 Align::MostBottom,
                 {0, 0, 20, 70},
                 {0, 70, 100, 10}},
        PairCase{"MostRightBeforeBottom",
                 Align::Bottom,
                 Align::MostRight,
                 {0, 70, 80, 10},
                 {80, 0, 20, 80}},
        PairCase{"TopBeforeLeft", Align::Left, Align::Top, {0, 10, 20, 70}, {0, 0, 100, 10}},
        PairCase{
            "BottomBeforeRight", Align::Right, Align::Bottom, {80, 0, 20, 70}, {0, 70, 100, 10}},
        PairCase{"BottomBeforeLeft", Align::Left, Align::Bottom, {0, 0, 20, 70}, {0, 70, 100, 10}},
        PairCase{
            "ClientTakesWhatIsLeft", Align::Client, Align::Top, {0, 10, 100, 70}, {0, 0, 100, 10}},
        PairCase{"NoneTakesNoSpace", Align::None, Align::Client, {0, 0, 20, 10}, {0, 0, 100, 80}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The stored rectangles leave the stretched dimension at 0, since the layout must fill it from the
// parent.
struct StackCase {
    const char* name;
    Align align;
    std::vector<RectF> stored;  // children a, b, c
    std::vector<RectF> expected;
};

class ThreeAlike : public ::testing::TestWithParam<StackCase> {};

// Child order a, b, c; the stored positions put b outermost, then c, then a.
TEST_P(ThreeAlike, StackInTheirCurrentVisualOrderOutermostFirst) {
    const StackCase& c = GetParam();
    std::vector<Child> kids;
    // A margin of 1 on every side makes each child use up its extent plus 2, so a margin dropped
    // or counted twice between neighbours shows in the numbers.
    for (const RectF& stored : c.stored) kids.push_back({c.align, stored, {1, 1, 1, 1}});
    Family family(kids);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(family[i], c.expected[i]) << "child " << i;
}

// Top, traced: b is stored highest and lands at y = 1, using 20 + 2, so the free space starts at
// 22. Then c lands at 23 and uses 7, which moves the start to 29, and a lands at 30. Bottom runs
// the other way from 80: b at 80 - 1 - 20 = 59, c at 58 - 1 - 5 = 52, a at 51 - 1 - 10 = 40.
INSTANTIATE_TEST_SUITE_P(
    EverySide, ThreeAlike,
    ::testing::Values(StackCase{"TopByTopEdge",
                                Align::Top,
                                {{0, 60, 0, 10}, {0, 0, 0, 20}, {0, 30, 0, 5}},
                                {{1, 30, 98, 10}, {1, 1, 98, 20}, {1, 23, 98, 5}}},
                      StackCase{"MostTopByTopEdge",
                                Align::MostTop,
                                {{0, 60, 0, 10}, {0, 0, 0, 20}, {0, 30, 0, 5}},
                                {{1, 30, 98, 10}, {1, 1, 98, 20}, {1, 23, 98, 5}}},
                      StackCase{"BottomFromTheLowestUp",
                                Align::Bottom,
                                {{0, 0, 0, 10}, {0, 60, 0, 20}, {0, 30, 0, 5}},
                                {{1, 40, 98, 10}, {1, 59, 98, 20}, {1, 52, 98, 5}}},
                      StackCase{"LeftByLeftEdge",
                                Align::Left,
                                {{70, 0, 10, 0}, {0, 0, 20, 0}, {40, 0, 5, 0}},
                                {{30, 1, 10, 78}, {1, 1, 20, 78}, {23, 1, 5, 78}}},
                      StackCase{"RightFromTheRightmostInwards",
                                Align::Right,
                                {{0, 0, 10, 0}, {70, 0, 20, 0}, {40, 0, 5, 0}},
                                {{60, 1, 10, 78}, {79, 1, 20, 78}, {72, 1, 5, 78}}},
                      StackCase{"MostRightFromTheRightmostInwards",
                                Align::MostRight,
                                {{0, 0, 10, 0}, {70, 0, 20, 0}, {40, 0, 5, 0}},
                                {{60, 1, 10, 78}, {79, 1, 20, 78}, {72, 1, 5, 78}}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(Stacking, ControlsLevelWithEachOtherKeepTheirChildOrder) {
    // Both are stored at x = 5, so position cannot rank them.
    Family family({{Align::Left, {5, 0, 10, 0}}, {Align::Left, {5, 0, 10, 0}}});
    EXPECT_EQ(family[0].x, 0);
    EXPECT_EQ(family[1].x, 10);
}

TEST(Stacking, MovingAnAlignedControlReordersTheStack) {
    Family family({{Align::Top, {0, 0, 0, 10}}, {Align::Top, {0, 10, 0, 10}}});
    // The position set here does not survive the layout; it only ranks a behind b, which is at 10.
    // The stack then closes up from the top, so a ends at 10 and not at 50.
    family.children[0]->setY(50);  // below b now
    EXPECT_EQ(family[1].y, 0);
    EXPECT_EQ(family[0].y, 10);
}

TEST(HiddenControls, TakeNoSpaceAndReturnToTheirPlaceWhenShownAgain) {
    Family family({{Align::Left, {0, 0, 10, 0}},
                   {Align::Left, {10, 0, 20, 0}},
                   {Align::Left, {30, 0, 30, 0}},
                   {Align::Client, {}}});
    // The three Left children use 10 + 20 + 30 = 60 of the width, and the client gets the other
    // 40.
    EXPECT_EQ(family[3], (RectF{60, 0, 40, 80}));
    family.children[1]->setVisible(false);
    EXPECT_EQ(family[2].x, 10);
    EXPECT_EQ(family[3], (RectF{40, 0, 60, 80}));
    EXPECT_EQ(family[1], (RectF{10, 0, 20, 80})) << "a hidden control keeps its last place";

    // The third child has moved to x = 10, the very place the hidden one kept, so the two are
    // level when it returns.
    family.children[1]->setVisible(true);
    EXPECT_EQ(family[1].x, 10);
    EXPECT_EQ(family[2].x, 30);
    EXPECT_EQ(family[3], (RectF{60, 0, 40, 80}));
}

// While b is hidden, a closes up onto b's stored place; shown again, b must win that tie
// although a comes first in child order.
TEST(HiddenControls, AControlShownAgainGetsItsPlaceBackFromTheSiblingThatTookIt) {
    // The child order is the reverse of the visual order, so a tie settled by child order alone
    // would put a first and fail.
    Family family({{Align::Left, {20, 0, 10, 0}}, {Align::Left, {0, 0, 20, 0}}});
    EXPECT_EQ(family[0].x, 20);
    family.children[1]->setVisible(false);
    EXPECT_EQ(family[0].x, 0);
    family.children[1]->setVisible(true);
    EXPECT_EQ(family[1].x, 0);
    EXPECT_EQ(family[0].x, 20);
}

TEST(NoneAlignment, KeepsItsPlaceWhileTheSiblingsMove) {
    Family family({{Align::Top, {0, 0, 0, 30}}, {Align::None, {10, 5, 20, 20}}});
    // The Top child already overlaps the None child; growing over it must not push it away.
    family.children[0]->setHeight(60);
    family.parent.setSize(300, 300);
    EXPECT_EQ(family[1], (RectF{10, 5, 20, 20}));
}

// Top uses 50 plus its margin of 10, which leaves 20 for a Bottom child of 40. That child stays on
// the parent's lower edge, at y = 80 - 40 = 40, and overlaps the first. What remains for the
// client is 20 - 40 = -20, which must be held at 0 and not become a negative height.
TEST(Overflow, ControlsKeepTheirOwnExtentAndTheClientGetsNothing) {
    Family family({{Align::Top, {0, 0, 0, 50}, {0, 0, 0, 10}},
                   {Align::Bottom, {0, 0, 0, 40}},
                   {Align::Client, {}}});
    EXPECT_EQ(family[0], (RectF{0, 0, 100, 50}));
    EXPECT_EQ(family[1], (RectF{0, 40, 100, 40}));
    EXPECT_EQ(family[2].width, 100);
    EXPECT_EQ(family[2].height, 0);
}

// Every rectangle read gives the current answer, without any layout call in between.
TEST(Relayout, FollowsEveryChangeThatCanMoveAControl) {
    // The steps build on each other: each expectation includes the changes made before it.
    Family family({{Align::Top, {0, 0, 0, 20}}, {Align::Client, {}}});
    EXPECT_EQ(family[1], (RectF{0, 20, 100, 60}));

    family.children[0]->setHeight(30);  // a sibling's size
    EXPECT_EQ(family[1], (RectF{0, 30, 100, 50}));

    family.parent.setSize(200, 100);  // the parent's size
    EXPECT_EQ(family[1], (RectF{0, 30, 200, 70}));

    // The sibling now uses 5 + 30 + 5 = 40, so the client starts there.
    family.children[0]->setMargins({0, 5, 0, 5});  // a sibling's margins
    EXPECT_EQ(family[1], (RectF{0, 40, 200, 60}));

    // The same 40 now comes off the bottom, margins included, and the client moves up to 0.
    family.children[0]->setAlign(Align::Bottom);  // a sibling's alignment
    EXPECT_EQ(family[1], (RectF{0, 0, 200, 60}));

    family.children[0]->setVisible(false);  // a sibling's visibility
    EXPECT_EQ(family[1], (RectF{0, 0, 200, 100}));
}

TEST(Relayout, ReachesGrandchildrenWhenOnlyTheTopChanges) {
    Layout top{"top"};
    top.setSize(100, 100);
    Control& middle = top.add<Layout>("middle");
    middle.setAlign(Align::Client);
    Control& inner = middle.add<Layout>("inner");
    inner.setAlign(Align::Right);
    inner.setWidth(10);
    // Read on the innermost control without asking the middle one first, so the change must come
    // down through both levels: x is 100 - 10 = 90, then 50 - 10 = 40.
    EXPECT_EQ(inner.absoluteRect(), (RectF{90, 0, 10, 100}));
    top.setSize(50, 40);
    EXPECT_EQ(inner.absoluteRect(), (RectF{40, 0, 10, 40}));
}

TEST(Relayout, ChildrenAddedLaterJoinTheLayout) {
    Family family({{Align::Client, {}}});
    // This read settles the layout once, so the new child has to disturb a result already given.
    EXPECT_EQ(family[0], (RectF{0, 0, 100, 80}));
    Control& bar = family.parent.add<Layout>("bar");
    bar.setAlign(Align::Top);
    bar.setHeight(10);
    EXPECT_EQ(family[0], (RectF{0, 10, 100, 70}));
}

}  // namespace
}  // namespace engine::ui
