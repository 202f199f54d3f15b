// The slider and the check box as a player uses them: by the pointer, the keys and the wheel,
// within their bounds, and silent when disabled.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/check_box.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_root.h"

namespace {

using namespace engine::ui;

// A 216-unit slider over 0 ... 100 by 5: its thumb's centre travels 200 units, from x = 108.
class Glissiere : public testing::Test {
  protected:
    // The starting value is set before the handler is attached, so it cannot appear in `changes`.
    // The focus is needed because keys go to the focused control.
    Glissiere() {
        ui.setSize(640, 360);
        glissiere.setBounds({100, 100, 216, 20});
        glissiere.setValue(50);
        glissiere.onChange = [this](int v) { changes.push_back(v); };
        ui.setFocus(&glissiere);
    }
    UiRoot ui;
    // Owned by the root, so `ui` must stay declared first. At 200 units of travel for 100 values,
    // one value is 2 units of pointer movement.
    Slider& glissiere = ui.root().add<Slider>("glissiere", 0, 100, 5);
    std::vector<int> changes;
};

TEST_F(Glissiere, KeysStepWithinTheRangeAndTellOnlyChanges) {
    struct Cas {
        Key key;
        int from, to;
    };
    // clang-format off
    const Cas cas[] = {
        {Key::Right, 50, 55}, {Key::Left, 50, 45}, {Key::PageUp, 50, 60}, {Key::PageDown, 50, 40},
        {Key::Home, 50, 0},   {Key::End, 50, 100}, {Key::Right, 100, 100}, {Key::Left, 0, 0},
        {Key::Right, 98, 100},
    };
    // clang-format on
    for (const Cas& c : cas) {
        glissiere.setValue(c.from);
        // Drops whatever setting the start value may have recorded.
        changes.clear();
        // At either end the key is still taken, although nothing changes and nothing is told.
        EXPECT_TRUE(ui.keyDown(c.key));
        EXPECT_EQ(glissiere.value(), c.to) << "from " << c.from;
        EXPECT_EQ(changes, c.to == c.from ? std::vector<int>{} : std::vector<int>{c.to});
    }
    EXPECT_FALSE(ui.keyDown(Key::Enter)) << "left to whoever else wants it";
}

TEST_F(Glissiere, ThePointerTakesTheThumbWhereItPressesAndDragsItPastTheEnds) {
    // (158 - 108) / 2 = 25.
    EXPECT_TRUE(ui.pointerDown({158, 110}));  // a quarter of the travel
    EXPECT_EQ(glissiere.value(), 25);
    // Only x counts during a drag: (258 - 108) / 2 = 75, although y is far below the slider.
    ui.pointerMove({258, 300});  // off the slider, still dragging
    EXPECT_EQ(glissiere.value(), 75);
    ui.pointerMove({600, 110});
    EXPECT_EQ(glissiere.value(), 100);
    ui.pointerUp({600, 110});
    // Were the drag still on, this x would bring the value to 0.
    ui.pointerMove({108, 110});  // released: only hovering
    EXPECT_EQ(glissiere.value(), 100);
    EXPECT_EQ(changes, (std::vector<int>{25, 75, 100}));
}

TEST_F(Glissiere, TheWheelStepsAndADisabledSliderIgnoresThePointer) {
    // Two notches of 5 from 50, told as a single change to 60.
    EXPECT_TRUE(ui.wheel({200, 110}, 2));
    EXPECT_EQ(glissiere.value(), 60);
    glissiere.setEnabled(false);
    // The press would mean 0 and the move 96, so a value still at 60 shows that both were ignored.
    ui.pointerDown({108, 110});
    ui.pointerMove({300, 110});
    ui.pointerUp({300, 110});
    EXPECT_FALSE(ui.wheel({200, 110}, 1));
    EXPECT_EQ(glissiere.value(), 60);
    EXPECT_EQ(changes, std::vector<int>{60});
}

TEST(CaseACocher, AClickEnterOrSpaceTurnItOverAndAreHeardAsAButton) {
    UiRoot ui;
    ui.setSize(640, 360);
    auto& c = ui.root().add<CheckBox>("case", "Son");
    c.setBounds({10, 10, 200, 22});
    // Counted apart: the box's own handler and the root's button notice must each fire once per
    // toggle, whichever way it is made.
    int clics = 0, entendus = 0;
    c.onClick = [&](Control&) { ++clics; };
    ui.onButtonClicked = [&] { ++entendus; };
    ui.pointerDown({20, 20});
    ui.pointerUp({20, 20});
    EXPECT_TRUE(c.checked());
    EXPECT_EQ(ui.focused(), &c) << "a press gives it the focus";
    EXPECT_TRUE(ui.keyDown(Key::Space));
    EXPECT_FALSE(c.checked());
    EXPECT_TRUE(ui.keyDown(Key::Enter));
    EXPECT_TRUE(c.checked());
    EXPECT_EQ(clics, 3);
    EXPECT_EQ(entendus, 3);

    // Left unchecked on purpose: the direct click below would check the box if being disabled did
    // not stop it.
    c.setChecked(false);
    EXPECT_EQ(clics, 3) << "set by the program: no click";
    c.setEnabled(false);
    c.click();
    EXPECT_FALSE(c.checked());
    EXPECT_EQ(entendus, 3);
}

}  // namespace
