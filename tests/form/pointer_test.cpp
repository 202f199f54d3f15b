// Routing the pointer through the overlays: what a click at a point reaches.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ecrans_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/shapes.h"
#include "support/test_support.h"

namespace tubrix_test {
namespace {

using tubrix_test::PrintTo;

using engine::Vec2;
using engine::ui::Button;
using engine::ui::ButtonLook;

// Press and release at the same point; tells whether the 2D layer took the click.
bool clickAt(EcransDuJeu& tree, Vec2 point) {
    // The press must come first: it decides where the whole gesture goes, so its result stands for
    // the click. The release has to agree with it, since neither the pointer nor the tree changes
    // in between.
    const bool down = tree.ui.pointerDown(point);
    const bool up = tree.ui.pointerUp(point);
    EXPECT_EQ(down, up) << "press and release at one point are routed alike";
    return down;
}

// One row of the routing table. `taken` and `clicks` are separate because a click can be taken and
// still run nothing: a disabled button gives true with an empty list.
struct ClickCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Holds a pointer to a member function of the tree; std::function calls it on the tree passed
    // as its argument.
    std::function<void(EcransDuJeu&)> show;
    Vec2 point;
    bool taken;                       // false: the click goes on to the 3D viewport
    // Compared whole and in order, so a handler that ran twice, or a second one run beneath the
    // first, fails the case too.
    std::vector<std::string> clicks;  // handlers run, by sender
};

class ClickRouting : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickRouting, ReachesTheTopmostControlThatTakesThePointer) {
    const ClickCase& c = GetParam();
    EcransDuJeu tree;
    c.show(tree);
    // Done for every case, but only DisabledLevelButtonDoesNothing clicks there. The button still
    // stops the click: it reaches neither the panel around it nor the viewport.
    tree.get<Button>("btnNiveau4").setEnabled(false);
    EXPECT_EQ(clickAt(tree, c.point), c.taken);
    EXPECT_EQ(tree.clicks, c.clicks);
}

// The points are fixed coordinates, so a change of layout can move a control away from its case.
// The names expected are what the handlers record: "Button1" is recorded by its action,
// "actJouer", the other buttons by their own name. In the strip, y 236 meets a button while y 253
// is already below them and falls to the panel.
INSTANTIATE_TEST_SUITE_P(
    Screens, ClickRouting,
    ::testing::Values(
        // The message panel spans (120, 105) to (520, 255); its strip starts at y 220.
        ClickCase{"MessageTextReachesThePanel",
                  &EcransDuJeu::showMessage,
                  {320, 160},
                  true,
                  {"panneauMessage"}},
        ClickCase{"EmptyStripReachesThePanel",
                  &EcransDuJeu::showMessage,
                  {320, 236},
                  true,
                  {"panneauMessage"}},
        ClickCase{"BelowTheButtonsReachesThePanel",
                  &EcransDuJeu::showMessage,
                  {200, 253},
                  true,
                  {"panneauMessage"}},
        ClickCase{"NextButton", &EcransDuJeu::showMessage, {440, 236}, true, {"btnSuivant"}},
        ClickCase{"RetryButton", &EcransDuJeu::showMessage, {200, 236}, true, {"btnReessayer"}},
        ClickCase{
            "BesideThePanelGoesToTheViewport", &EcransDuJeu::showMessage, {60, 100}, false, {}},
        ClickCase{"BounceCounterGoesToTheViewport", &EcransDuJeu::showPlay, {600, 10}, false, {}},
        ClickCase{"LivesBarGoesToTheViewport", &EcransDuJeu::showPlay, {620, 347}, false, {}},
        ClickCase{"IntroHintGoesToTheViewport", &EcransDuJeu::showIntro, {50, 347}, false, {}},
        ClickCase{
            "MenuButtonRunsItsAction", &EcransDuJeu::showMenu, {250, 110}, true, {"actJouer"}},
        ClickCase{
            "MenuPanelAroundTheButtons", &EcransDuJeu::showMenu, {180, 80}, true, {"recMenu"}},
        ClickCase{"BesideTheMenuGoesToTheViewport", &EcransDuJeu::showMenu, {100, 100}, false, {}},
        // (250, 110) lies over Button1 and between two level buttons.
        ClickCase{"LevelPanelHidesTheMenuButtons",
                  &EcransDuJeu::openLevelSelection,
                  {250, 110},
                  true,
                  {"recSelectionNiveau"}},
        ClickCase{"ResultsPanelHidesTheMenuButtons",
                  &EcransDuJeu::openResults,
                  {195, 100},
                  true,
                  {"recStatistiques"}},
        ClickCase{
            "LevelButton", &EcransDuJeu::openLevelSelection, {200, 100}, true, {"btnNiveau2"}},
        ClickCase{"DisabledLevelButtonDoesNothing",
                  &EcransDuJeu::openLevelSelection,
                  {420, 100},
                  true,
                  {}},
        ClickCase{"ResultsOk", &EcransDuJeu::openResults, {320, 330}, true, {"btnOK"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(LevelButtons, StartTheLevelTheyShow) {
    EcransDuJeu tree;
    tree.openLevelSelection();
    // The point is (210, 235). The recorded name shows which button was hit; the two checks after
    // it show that its click also started the game, at level 7.
    clickAt(tree, {150 + 60, 155 + 80});
    EXPECT_EQ(tree.clicks, std::vector<std::string>{"btnNiveau7"});
    EXPECT_EQ(tree.form.jeu, ejJeu);
    EXPECT_EQ(tree.form.numNiveau, 7);
}

TEST(PressAndRelease, ClickOnlyWhenBothAreOnTheSameControl) {
    EcransDuJeu tree;
    tree.showMessage();
    const Vec2 next{440, 236};
    const Vec2 retry{200, 236};
    const Vec2 text{320, 160};

    // Two mismatched gestures, button to button and panel to button. Neither may click at either
    // end.
    tree.ui.pointerDown(next);
    tree.ui.pointerUp(retry);
    tree.ui.pointerDown(text);  // the label passes it to the panel ...
    tree.ui.pointerUp(next);    // ... so this release is on another control
    EXPECT_TRUE(tree.clicks.empty());

    // Leaving the pressed button and coming back before the release still clicks. The list was
    // empty until here, so the single entry also proves that it clicks once.
    tree.ui.pointerDown(next);
    tree.ui.pointerMove(retry);
    tree.ui.pointerMove(next);
    tree.ui.pointerUp(next);
    EXPECT_EQ(tree.clicks, std::vector<std::string>{"btnSuivant"});
}

TEST(PressAndRelease, ADragThatBeganInTheViewportStaysThere) {
    EcransDuJeu tree;
    tree.showMessage();
    // The press is refused, so the move and the release are refused as well, though both lie over
    // "btnSuivant", which does not even light up.
    EXPECT_FALSE(tree.ui.pointerDown({60, 100}));
    EXPECT_FALSE(tree.ui.pointerMove({440, 236}));
    EXPECT_EQ(tree.ui.hovered(), nullptr);
    EXPECT_FALSE(tree.ui.pointerUp({440, 236}));
    EXPECT_TRUE(tree.clicks.empty());
}

TEST(PressAndRelease, APressedControlKeepsThePointerUntilTheRelease) {
    EcransDuJeu tree;
    tree.showMessage();
    tree.ui.pointerDown({440, 236});
    EXPECT_TRUE(tree.ui.pointerMove({60, 100})) << "off every control, but still pressed";
    EXPECT_TRUE(tree.ui.pointerUp({60, 100}));
    // Same point as the two calls above, now refused: only the press was holding the pointer.
    EXPECT_FALSE(tree.ui.pointerMove({60, 100}));
}

TEST(ButtonLooks, FollowHoverPressAndEnabledState) {
    EcransDuJeu tree;
    tree.showMessage();
    auto& next = tree.get<Button>("btnSuivant");
    const Vec2 over{440, 236};
    const Vec2 away{60, 100};

    EXPECT_EQ(next.look(), ButtonLook::Normal);
    tree.ui.pointerMove(over);
    EXPECT_EQ(next.look(), ButtonLook::Hovered);
    tree.ui.pointerDown(over);
    EXPECT_EQ(next.look(), ButtonLook::Pressed);
    tree.ui.pointerMove(away);
    EXPECT_EQ(next.look(), ButtonLook::Normal) << "a release here would not click";
    // Pressed again without a new press: the button stays the pressed one while the pointer is
    // away.
    tree.ui.pointerMove(over);
    EXPECT_EQ(next.look(), ButtonLook::Pressed);
    tree.ui.pointerUp(over);
    // An assertion, because the next look means something only if the click did close the message
    // and return to the menu.
    ASSERT_EQ(tree.form.jeu, ejMenu);
    EXPECT_EQ(next.look(), ButtonLook::Normal) << "hidden with its panel by its own click";
    next.setEnabled(false);
    EXPECT_EQ(next.look(), ButtonLook::Disabled);
    tree.ui.pointerMove(away);
    EXPECT_EQ(tree.ui.hovered(), nullptr);
}

TEST(HiddenControls, NeverTakeThePointer) {
    EcransDuJeu tree;
    tree.showMessage();
    tree["layMessage"].setVisible(false);
    EXPECT_FALSE(clickAt(tree, {320, 160}));
    tree["layMessage"].setVisible(true);
    // Hiding the strip hides the buttons inside it, so a click where "btnSuivant" was falls to the
    // panel. The single entry also shows that the first click, with the whole message hidden, ran
    // nothing.
    tree["layBandeau"].setVisible(false);
    clickAt(tree, {440, 236});
    EXPECT_EQ(tree.clicks, std::vector<std::string>{"panneauMessage"});
}

// "Jouer" is hovered when it is clicked; the menu that comes back after the game must not
// still show it hovered under a pointer that has long left it.
TEST(HiddenControls, LoseTheirHoverSoTheMenuComesBackPlain) {
    EcransDuJeu tree;
    tree.showMenu();
    tree.cliquer(*tree.form.Button1);
    EXPECT_EQ(tree.ui.hovered(), nullptr) << "the menu hid under the pointer";
    tree.showMessage();
    clickAt(tree, {320, 160});  // the panel: back to the menu
    // Without the menu back on screen, a plain look would prove nothing about the hover being
    // dropped.
    ASSERT_TRUE(tree.form.layMenu->visible());
    EXPECT_EQ(tree.get<Button>("Button1").look(), ButtonLook::Normal);
}

TEST(HitTest, AShapeWithHitTestOffLetsThePointerThrough) {
    EcransDuJeu tree;
    tree.showMessage();
    // Unlike hiding, this affects the shape alone: the text's click finds nothing else to take it
    // and goes to the viewport, while the buttons inside still answer.
    tree["panneauMessage"].hitTest = false;
    EXPECT_FALSE(clickAt(tree, {320, 160}));
    EXPECT_TRUE(clickAt(tree, {440, 236})) << "its children still take it";
}

TEST(HitTest, AClickHandlerMayRemoveTheControlItRunsFor) {
    EcransDuJeu tree;
    tree.showMessage();
    auto& strip = tree["layBandeau"];
    // Keeps the detached button alive until the test ends. Were the result of detach dropped
    // inside the handler, the button would be destroyed while its own onClick is still running.
    std::unique_ptr<engine::ui::Control> removed;
    // Replaces the handler that records clicks, which is why "btnSuivant" is absent from the list
    // at the end.
    tree["btnSuivant"].onClick = [&](engine::ui::Control& sender) {
        removed = strip.detach(sender);
    };
    EXPECT_TRUE(clickAt(tree, {440, 236}));
    EXPECT_EQ(tree.ui.root().findByName("btnSuivant"), nullptr);
    EXPECT_EQ(tree.ui.hovered(), nullptr) << "the root lets go of a control leaving the tree";
    EXPECT_TRUE(clickAt(tree, {440, 236}));  // the panel beneath now
    EXPECT_EQ(tree.clicks, std::vector<std::string>{"panneauMessage"});
}

}  // namespace
}  // namespace tubrix_test
