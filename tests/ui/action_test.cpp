// Buttons bound to actions.

#include "engine/ui/action.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"

namespace engine::ui {
namespace {

// A 200 x 100 root with one button filling it, bound to one action.
struct BoundButton {
    // The references below are bound from `ui` and `actions` during initialisation, so these two
    // must stay declared above them. Teardown runs in reverse: the actions go while the button
    // still exists.
    UiRoot ui;
    ActionList actions;
    Action& action = actions.add("actJouer", "Jouer");
    Button& button = ui.root().add<Button>("Button1", "own text");
    std::vector<std::string> ran;

    // Client alignment stretches the button over the whole root, so one fixed point is enough to
    // hit it. Both handlers append their sender's name, so `ran` tells the routes apart:
    // "actJouer" for the action, "Button1" for the button's own handler.
    BoundButton() {
        ui.setSize(200, 100);
        button.setAlign(Align::Client);
        button.setAction(&action);
        action.onExecute = [this](Action& sender) { ran.push_back(sender.name()); };
        button.onClick = [this](Control& sender) { ran.push_back(sender.name()); };
    }
    void click() {
        ui.pointerDown({100, 50});
        ui.pointerUp({100, 50});
    }
};

TEST(BoundButton, ShowsTheActionsTextAndFollowsItsChanges) {
    BoundButton f;
    EXPECT_EQ(f.button.text(), "Jouer");
    f.action.setText("Rejouer");
    EXPECT_EQ(f.button.text(), "Rejouer");
    f.button.setAction(nullptr);
    EXPECT_EQ(f.button.text(), "own text");
}

TEST(BoundButton, AClickExecutesTheActionInsteadOfTheButtonsHandler) {
    BoundButton f;
    f.click();
    EXPECT_EQ(f.ran, std::vector<std::string>{"actJouer"});
}

TEST(BoundButton, FollowsTheActionsEnabledStateWhateverItsOwn) {
    BoundButton f;
    f.action.setEnabled(false);
    EXPECT_FALSE(f.button.enabled());
    EXPECT_EQ(f.button.look(), ButtonLook::Disabled);
    f.click();
    // A direct call too, since it does not go through the pointer.
    f.button.click();
    EXPECT_FALSE(f.ui.keyDown(Key::Tab)) << "a disabled button cannot take the focus";
    EXPECT_TRUE(f.ran.empty());

    // The two flags are now opposed, the button's own off and the action's on; the action's must
    // win.
    f.button.setEnabled(false);
    f.action.setEnabled(true);
    EXPECT_TRUE(f.button.enabled());
    f.click();
    EXPECT_EQ(f.ran, std::vector<std::string>{"actJouer"});
}

TEST(BoundButton, ADisabledActionDoesNotRunEvenWhenExecutedDirectly) {
    BoundButton f;
    f.action.setEnabled(false);
    EXPECT_FALSE(f.action.execute());
    EXPECT_TRUE(f.ran.empty());
}

TEST(BoundButton, ActionChangesAskForARepaint) {
    BoundButton f;
    int repaints = 0;
    // Hooked after the setup, so binding and sizing are not counted: one repaint for the text, one
    // for the state.
    f.ui.onChanged = [&] { ++repaints; };
    f.action.setText("Rejouer");
    f.action.setEnabled(false);
    EXPECT_EQ(repaints, 2);
}

// Either may go first; the survivor must not reach the other (sanitizer builds catch it).
TEST(BoundButton, ActionAndButtonMayBeDestroyedInEitherOrder) {
    {
        UiRoot ui;
        auto action = std::make_unique<Action>("act", "text");
        Button& button = ui.root().add<Button>("button");
        button.setAction(action.get());
        // The button outlives its action here and must drop its pointer to it.
        action.reset();
        EXPECT_EQ(button.action(), nullptr);
        EXPECT_TRUE(button.enabled());
    }
    {
        Action action("act", "text");
        {
            UiRoot ui;
            ui.root().add<Button>("button").setAction(&action);
        }
        // The button died with the inner scope; a change that still notified it would touch freed
        // memory.
        action.setEnabled(false);
        action.setText("other");
    }
}

TEST(ActionList, FindsItsActionsByName) {
    ActionList list;
    Action& play = list.add("actJouer", "Jouer");
    list.add("actQuitter", "Quitter");
    // Compared by address after a second add: growing the list must not move actions already
    // handed out by reference.
    EXPECT_EQ(list.find("actJouer"), &play);
    EXPECT_EQ(list.find("actAbsent"), nullptr);
}

}  // namespace
}  // namespace engine::ui
