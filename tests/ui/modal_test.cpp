// A modal layer over a screen of buttons: while it shows, nothing beneath takes the pointer or
// the keys, and Tab and the arrows stay inside it; hidden, the screen beneath is as before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"

namespace {

using namespace engine::ui;

class Modal : public testing::Test {
  protected:
    // The modal layer is already showing when the focus is given to the button beneath it, so the
    // tests start with a focus that the layer holds back.
    Modal() {
        ui.setSize(640, 360);
        dessous.setBounds({10, 10, 100, 30});
        dessous.onClick = [this](Control&) { clics.push_back("dessous"); };
        voile.setAlign(Align::Client);
        voile.modal = true;
        panneau.setBounds({200, 100, 240, 160});
        panneau.focusScope = true;
        for (int i = 0; i < 2; ++i) {
            Button& b = panneau.add<Button>("b" + std::to_string(i));
            // In root coordinates b0 covers y from 120 to 150 and b1 from 170 to 200, both with x
            // from 220 to 420.
            b.setBounds({20, 20 + 50.0f * i, 200, 30});
            // The index is captured by value because the handler runs long after the loop variable
            // is gone.
            b.onClick = [this, i](Control&) { clics.push_back("b" + std::to_string(i)); };
        }
        ui.setFocus(&dessous);
    }
    void cliquer(engine::Vec2 p) {
        ui.pointerDown(p);
        ui.pointerUp(p);
    }
    std::string focalise() const { return ui.focused() ? ui.focused()->name() : "(none)"; }

    UiRoot ui;
    // These references are initialised in declaration order: ui first, then the two children of
    // its root, then the panel inside the layer. The layer comes after the button, which places it
    // on top.
    Button& dessous = ui.root().add<Button>("dessous");
    Layout& voile = ui.root().add<Layout>("voile");
    Layout& panneau = voile.add<Layout>("panneau");
    std::vector<std::string> clics;
};

TEST_F(Modal, ShownItTakesEveryPressAndTheKeysStayInside) {
    EXPECT_TRUE(ui.modalAt({60, 25}));
    cliquer({60, 25});  // over the button beneath
    EXPECT_TRUE(clics.empty());
    EXPECT_EQ(focalise(), "(none)") << "the focus beneath takes no keys";
    EXPECT_FALSE(ui.keyDown(Key::Enter));
    // With nothing focused inside, the three presses go to b0, b1 and b0 again.
    ui.keyDown(Key::Tab);
    ui.keyDown(Key::Tab);
    ui.keyDown(Key::Tab);
    EXPECT_EQ(focalise(), "b0") << "Tab wraps round inside";
    ui.keyDown(Key::Down);
    EXPECT_EQ(focalise(), "b1");
    ui.keyDown(Key::Down);
    EXPECT_EQ(focalise(), "b0");
    ui.keyDown(Key::Enter);
    cliquer({320, 195});  // b1
    EXPECT_EQ(clics, (std::vector<std::string>{"b0", "b1"}));
}

TEST_F(Modal, HiddenTheScreenBeneathIsAsBefore) {
    voile.setVisible(false);
    EXPECT_FALSE(ui.modalAt({60, 25}));
    // The focus was held back rather than lost: hiding the layer is enough to bring it back, with
    // no new setFocus.
    EXPECT_EQ(focalise(), "dessous");
    ui.keyDown(Key::Enter);
    cliquer({60, 25});
    EXPECT_EQ(clics, (std::vector<std::string>{"dessous", "dessous"}));
}

TEST(AjoutDessous, AControlAddedBeforeASiblingIsDrawnAndHitBeneathIt) {
    UiRoot ui;
    ui.setSize(640, 360);
    Button& dessus = ui.root().add<Button>("dessus");
    dessus.setBounds({0, 0, 100, 100});
    Button& dessous = ui.root().addBefore<Button>(dessus, "dessous");
    // The two squares overlap from 50 to 100 on both axes. The point (75, 75) is in both and goes
    // to the later sibling, while (125, 125) is in this one alone.
    dessous.setBounds({50, 50, 100, 100});
    ASSERT_EQ(ui.root().children().size(), 2u);
    EXPECT_EQ(ui.root().children().front().get(), &dessous);
    EXPECT_EQ(ui.controlAt({75, 75}), &dessus);
    EXPECT_EQ(ui.controlAt({125, 125}), &dessous);
    Layout ailleurs("ailleurs");
    // The reference control must be a child of the parent being added to.
    EXPECT_THROW(ui.root().addBefore<Button>(ailleurs, "perdu"), std::logic_error);
}

}  // namespace
