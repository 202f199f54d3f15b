// The overlay geometry of every screen at the start size, and how it follows the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "ecrans_fixture.h"
#include "form/overlays.h"
#include "support/test_support.h"

namespace tubrix_test {
namespace {

using tubrix_test::PrintTo;

using engine::RectF;
using engine::ui::Control;

// Chooses the coordinates an expected rectangle is written in: Window for absoluteRect, Parent for
// bounds.
enum class Frame { Window, Parent };

struct Placement {
    std::string control;
    Frame frame;
    RectF expected;
};

// One screen with its expected geometry. The name becomes part of the generated test's name, so it
// must be unique and made of letters and digits. show holds a pointer to a member function, called
// with the tree as its object.
struct ScreenCase {
    const char* name;
    std::function<void(EcransDuJeu&)> show;
    std::vector<Placement> placements;
};

RectF placed(Control& control, Frame frame) {
    return frame == Frame::Window ? control.absoluteRect() : control.bounds();
}

// Five buttons 105 wide at a step of 125, which leaves gaps of 20; the last ends at 510 + 105 =
// 615. A first of 6 gives btnNiveau6 to btnNiveau10.
std::vector<Placement> levelRow(int first, Frame frame, float y) {
    std::vector<Placement> row;
    const float xs[] = {10, 135, 260, 385, 510};
    for (int i = 0; i < 5; ++i)
        row.push_back({"btnNiveau" + std::to_string(first + i), frame, {xs[i], y, 105, 115}});
    return row;
}

std::vector<ScreenCase> screenCases() {
    const Frame W = Frame::Window;
    const Frame P = Frame::Parent;
    std::vector<ScreenCase> cases = {
        {"Intro",
         &EcransDuJeu::showIntro,
         {{"layIntroMessage", W, {0, 335, 640, 25}}, {"lblIntroMessage", W, {3, 338, 238, 19}}}},
        {"Play",
         &EcransDuJeu::showPlay,
         {{"layRebond", W, {0, 0, 640, 25}},
          {"lRebond", W, {517, 0, 120, 25}},
          {"layInfos", W, {0, 335, 640, 25}},
          {"lNomNiveau", W, {0, 335, 480, 25}},
          {"layVie", W, {480, 335, 160, 25}},
          {"RoundRect1", W, {481, 336, 158, 23}},
          {"Circle1", P, {-1, 4, 30, 15}},
          {"Circle3", P, {31, 4, 30, 15}},
          {"Circle2", P, {63, 4, 30, 15}},
          {"Circle4", P, {95, 4, 30, 15}},
          {"Circle5", P, {127, 4, 30, 15}}}},
        {"Message",
         &EcransDuJeu::showMessage,
         {{"layMessage", W, {0, 25, 640, 310}},
          {"panneauMessage", W, {120, 105, 400, 150}},
          {"lMessage", P, {0, 0, 400, 115}},
          {"layBandeau", P, {0, 115, 400, 35}},
          {"btnReessayer", P, {20, 2, 120, 28}},
          {"btnSuivant", P, {260, 2, 120, 28}}}},
        {"Menu",
         &EcransDuJeu::showMenu,
         {{"layMenu", W, {0, 0, 640, 360}},
          {"recMenu", W, {170, 71.5f, 300, 217}},
          {"Button1", P, {20, 20, 260, 40}},
          {"Button5", P, {20, 64, 260, 40}},
          {"Button3", P, {20, 108, 260, 40}},
          {"Button2", P, {20, 153, 260, 40}},
          {"Label1", P, {0, 195, 295, 17}}}},
        {"LevelSelection",
         &EcransDuJeu::openLevelSelection,
         {{"recSelectionNiveau", W, {0, 0, 640, 360}},
          {"layBoutonsHaut", W, {0, 0, 640, 155}},
          {"layBoutonsBas", W, {0, 155, 640, 155}},
          {"layRetour", W, {0, 310, 640, 50}},
          {"btnRetour", W, {40, 310, 560, 40}}}},
        {"Results",
         &EcransDuJeu::openResults,
         {{"recStatistiques", W, {0, 0, 640, 360}},
          {"btnOK", W, {40, 309, 560, 41}},
          {"lstStatistiques", W, {200, 50, 240, 209}}}},
    };
    // Index 4 is LevelSelection, so a screen inserted before it in the list means changing this
    // index. Both rows expect y = 20 because each is measured inside its own strip.
    for (int first : {1, 6}) {
        const auto row = levelRow(first, P, 20);
        cases[4].placements.insert(cases[4].placements.end(), row.begin(), row.end());
    }
    return cases;
}

class Screens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Screens, PlaceEveryOverlayAsDesignedAt640By360) {
    EcransDuJeu tree;
    // The tree is new for each screen, so no earlier screen's state can affect the geometry.
    GetParam().show(tree);
    for (const Placement& p : GetParam().placements)
        EXPECT_EQ(placed(tree[p.control], p.frame), p.expected) << p.control;
}

INSTANTIATE_TEST_SUITE_P(AllScreens, Screens, ::testing::ValuesIn(screenCases()),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(Resizing, AwayAndBackGivesEveryScreenItsGeometryAgain) {
    for (const ScreenCase& screen : screenCases()) {
        EcransDuJeu tree;
        screen.show(tree);
        tree.form.vue.setSize(1024, 700);
        tree.ui.root().ensureLayout();  // really lay out at the large size in between
        tree.form.vue.setSize(640, 360);
        // Showing the screen again is part of the round trip: the menu's centring and the split of
        // the level rows are worked out when their screen is shown, not when the window is
        // resized.
        screen.show(tree);
        for (const Placement& p : screen.placements)
            EXPECT_EQ(placed(tree[p.control], p.frame), p.expected)
                << screen.name << ": " << p.control;
    }
}

// The label stays 3 from the right edge: 800 - 3 - 120 = 677. The bottom strip moves to 500 - 25 =
// 475, and the level name takes what the 160 wide lives area leaves, 800 - 160 = 640.
TEST(Resizing, StripsKeepTheirHeightAndFollowTheWidth) {
    EcransDuJeu tree;
    tree.showPlay();
    tree.form.vue.setSize(800, 500);
    EXPECT_EQ(tree["layRebond"].absoluteRect(), (RectF{0, 0, 800, 25}));
    EXPECT_EQ(tree["lRebond"].absoluteRect(), (RectF{677, 0, 120, 25}));
    EXPECT_EQ(tree["layInfos"].absoluteRect(), (RectF{0, 475, 800, 25}));
    EXPECT_EQ(tree["lNomNiveau"].absoluteRect(), (RectF{0, 475, 640, 25}));
    EXPECT_EQ(tree["RoundRect1"].absoluteRect(), (RectF{641, 476, 158, 23}));
}

// Between the two strips 450 of height remain. Margins of 120 at the sides and 80 above and below
// give 800 - 240 = 560 by 450 - 160 = 290. btnSuivant keeps its 20 from the panel's right edge:
// 560 - 20 - 120 = 420.
TEST(Resizing, TheMessagePanelKeepsItsMargins) {
    EcransDuJeu tree;
    tree.showMessage();
    tree.form.vue.setSize(800, 500);
    EXPECT_EQ(tree["panneauMessage"].absoluteRect(), (RectF{120, 105, 560, 290}));
    EXPECT_EQ(tree["btnSuivant"].bounds(), (RectF{420, 2, 120, 28}));
}

TEST(Resizing, TheMenuPanelKeepsItsSizeAndIsCentredAgainOnTheNextMenuTick) {
    EcransDuJeu tree;
    tree.showMenu();
    tree.form.vue.setSize(800, 500);
    EXPECT_EQ(tree["recMenu"].absoluteRect(), (RectF{170, 71.5f, 300, 217}));
    // Centring happens in this call: (800 - 300) / 2 = 250 and (500 - 217) / 2 = 141.5.
    tree.showMenu();
    EXPECT_EQ(tree["recMenu"].absoluteRect(), (RectF{250, 141.5f, 300, 217}));
}

TEST(Resizing, LevelRowsAreResplitOnlyAtTheNextOpening) {
    EcransDuJeu tree;
    tree.openLevelSelection();
    // The upper strip keeps its 155 and the lower one takes the rest above the 50 of the return
    // strip: 450 - 155 = 295.
    tree.form.vue.setSize(800, 500);
    EXPECT_EQ(tree["layBoutonsHaut"].absoluteRect(), (RectF{0, 0, 800, 155}));
    EXPECT_EQ(tree["layBoutonsBas"].absoluteRect(), (RectF{0, 155, 800, 295}));
    EXPECT_EQ(tree["btnRetour"].absoluteRect(), (RectF{40, 450, 720, 40}));
    // Packed to the left at their own width, whatever the width of the row.
    EXPECT_EQ(tree["btnNiveau5"].bounds(), (RectF{510, 20, 105, 115}));
    // The height follows the strip, less 20 above and 20 below: 295 - 40 = 255.
    EXPECT_EQ(tree["btnNiveau10"].bounds(), (RectF{510, 20, 105, 255}));

    // Opening again shares the 450 equally, 225 for each strip.
    tree.openLevelSelection();
    EXPECT_EQ(tree["layBoutonsHaut"].absoluteRect(), (RectF{0, 0, 800, 225}));
    EXPECT_EQ(tree["layBoutonsBas"].absoluteRect(), (RectF{0, 225, 800, 225}));
}

// The overlays as built, before any state hides one of the two bottom strips.
class BottomStrips : public ::testing::Test {
  protected:
    // Builds the overlays straight on a bare root, without a form, so no game state has shown or
    // hidden anything yet.
    BottomStrips() {
        ui.setSize(640, 360);
        surcouches::construire(ui.root(), actions);
    }
    // The name must be that of an overlay that was built, since the result is dereferenced at
    // once.
    Control& strip(std::string_view name) { return *ui.root().findByName(name); }

    // Declared before ui so that it is destroyed after the controls built with it.
    engine::ui::ActionList actions;
    engine::ui::UiRoot ui{"affichage3D"};
};

// Both strips sit at the bottom, so they stack upwards: 360 - 25 = 335, then 335 - 25 = 310.
TEST_F(BottomStrips, BothVisibleStackTheIntroStripLowest) {
    EXPECT_EQ(strip("layIntroMessage").absoluteRect(), (RectF{0, 335, 640, 25}));
    EXPECT_EQ(strip("layInfos").absoluteRect(), (RectF{0, 310, 640, 25}));
}

TEST_F(BottomStrips, AHiddenIntroStripLeavesNoGapUnderTheLivesStrip) {
    // No layout is asked for between the change and the reading, so absoluteRect must already
    // reflect the new visibility.
    strip("layIntroMessage").setVisible(false);
    EXPECT_EQ(strip("layInfos").absoluteRect().y, 335);
    strip("layIntroMessage").setVisible(true);
    EXPECT_EQ(strip("layInfos").absoluteRect().y, 310);
}

// Collects positions without regard to which circle holds which. Two visible circles on the same
// spot would merge in the set, leaving it one short of the expected slots.
std::set<float> visibleCircleXs(EcransDuJeu& tree) {
    std::set<float> xs;
    for (int circle = 1; circle <= 5; ++circle) {
        Control& life = tree["Circle" + std::to_string(circle)];
        if (life.visible()) xs.insert(life.x());
    }
    return xs;
}

// The slots from the right end inwards: n lives fill the last n.
std::set<float> rightmostSlots(int lives) {
    // Slots are 32 apart. lives must be from 0 to 5, as it is the end of a range in this array: 2
    // gives {127, 95}, and 0 gives an empty set.
    const float slots[] = {127, 95, 63, 31, -1};
    return {slots, slots + lives};
}

TEST(LivesBar, NLivesShowNCirclesClosedUpAgainstTheRightEnd) {
    // Each count starts from a new tree, so this covers the direct step to every count; the next
    // test covers the history.
    for (int lives = 0; lives <= 5; ++lives) {
        EcransDuJeu tree;
        tree.showPlay();
        tree.showLives(lives);
        EXPECT_EQ(visibleCircleXs(tree), rightmostSlots(lives)) << lives << " lives";
    }
}

// Hidden circles keep their last place, so losing lives one by one and winning them back
// shuffles the stored positions; the bar must still close up whatever order they come in.
TEST(LivesBar, LosingAndRegainingLivesOneByOneKeepsTheBarClosedUp) {
    EcransDuJeu tree;
    tree.showPlay();
    // Goes down and up one at a time, then jumps by several at once (5 to 2, 2 to 5, 5 to 0, 0 to
    // 3).
    for (int lives : {5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 2, 5, 0, 3}) {
        tree.showLives(lives);
        EXPECT_EQ(visibleCircleXs(tree), rightmostSlots(lives)) << lives << " lives";
        // Circle5 must hold the right end as long as one life is left; at 0 it is hidden and its
        // position doesn't matter.
        if (lives > 0) {
            EXPECT_EQ(tree["Circle5"].x(), 127) << lives << " lives";
        }
    }
}

}  // namespace
}  // namespace tubrix_test
