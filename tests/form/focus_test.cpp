// Keyboard focus: Tab order, activation, and the list box's keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecrans_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_chain.h"
#include "engine/ui/list_box.h"

namespace tubrix_test {
namespace {

using engine::RectF;
using engine::ui::Button;
using engine::ui::Control;
using engine::ui::Key;
using engine::ui::ListBox;

// Reads the chain without pressing a key, so the focus stays where it was and the result includes
// controls a test never reaches with Tab.
std::vector<std::string> chainNames(EcransDuJeu& tree) {
    std::vector<std::string> names;
    for (Control* control : engine::ui::focusChain(tree.ui.root()))
        names.push_back(control->name());
    return names;
}

// The names the focus visits in `presses` presses of Tab (or Shift+Tab).
std::vector<std::string> tabThrough(EcransDuJeu& tree, int presses, bool backwards = false) {
    std::vector<std::string> visited;
    for (int i = 0; i < presses; ++i) {
        tree.ui.keyDown(Key::Tab, backwards);
        // The focus is read after each press, so the list shows where each press landed and not
        // where the walk began. A press that leaves nothing focused gives "(none)" instead of
        // dereferencing null.
        visited.push_back(tree.ui.focused() ? tree.ui.focused()->name() : "(none)");
    }
    return visited;
}

// The menu panel's four, then the records and options buttons in the screen's corner.
const std::vector<std::string> kMenuOrder = {"Button1", "Button5",    "Button2",
                                             "Button3", "btnRecords", "btnOptions"};

TEST(TabOrder, MenuButtonsGoByTheirTabOrderNotTheirPlace) {
    EcransDuJeu tree;
    tree.showMenu();
    EXPECT_EQ(chainNames(tree), kMenuOrder);
}

TEST(TabOrder, TabWrapsRoundAndShiftTabGoesBack) {
    EcransDuJeu tree;
    tree.showMenu();
    // Six controls and seven presses: the seventh wraps to Button1.
    EXPECT_EQ(tabThrough(tree, 7),
              (std::vector<std::string>{"Button1", "Button5", "Button2", "Button3", "btnRecords",
                                        "btnOptions", "Button1"}));
    // This walk starts from Button1, where the seven presses above ended, so the first step back
    // wraps to btnOptions. The two checks must stay in this order.
    EXPECT_EQ(tabThrough(tree, 3, true),
              (std::vector<std::string>{"btnOptions", "btnRecords", "Button3"}));
}

TEST(TabOrder, LevelRowsStartWithTheirFifthButtonAndGoRowByRow) {
    EcransDuJeu tree;
    tree.openLevelSelection();
    std::vector<std::string> expected = kMenuOrder;  // the menu screen stays shown beneath
    // The rows are 5, 2, 3, 4, 1 and 10, 7, 8, 9, 6: the last number of a row comes first, its
    // first number comes last, and the return button follows both rows.
    for (const char* name :
         {"btnNiveau5", "btnNiveau2", "btnNiveau3", "btnNiveau4", "btnNiveau1", "btnNiveau10",
          "btnNiveau7", "btnNiveau8", "btnNiveau9", "btnNiveau6", "btnRetour"})
        expected.emplace_back(name);
    EXPECT_EQ(chainNames(tree), expected);
}

TEST(TabOrder, SkipsDisabledAndHiddenControls) {
    EcransDuJeu tree;
    tree.openLevelSelection();
    // Hiding the two containers removes all six names of kMenuOrder, since a control inside a
    // hidden parent is left out of the chain even though its own flag was not touched.
    tree["recMenu"].setVisible(false);
    tree["layBasMenu"].setVisible(false);
    // Levels 3 to 10 go, leaving 2 before 1, the order they have in their row.
    for (int level = 3; level <= 10; ++level)
        tree["btnNiveau" + std::to_string(level)].setEnabled(false);
    EXPECT_EQ(chainNames(tree),
              (std::vector<std::string>{"btnNiveau2", "btnNiveau1", "btnRetour"}));
}

TEST(Focus, AFocusedControlThatIsHiddenTakesNoKeysAndTabStartsAgain) {
    EcransDuJeu tree;
    tree.showMenu();
    // Two presses put the focus on Button5, inside the panel hidden next.
    tabThrough(tree, 2);
    tree["recMenu"].setVisible(false);
    EXPECT_EQ(tree.ui.focused(), nullptr);
    EXPECT_FALSE(tree.ui.keyDown(Key::Enter));
    tree["recMenu"].setVisible(true);
    // Button2 follows Button5, which shows that the focus was remembered while focused() returned
    // null.
    EXPECT_EQ(tabThrough(tree, 1), std::vector<std::string>{"Button2"})
        << "shown again, it is still focused and Tab goes on from it";
    // Here Tab is pressed while the focused control is still hidden, so the walk restarts at the
    // head of the chain instead of going on to Button3.
    tree["Button2"].setVisible(false);
    EXPECT_EQ(tabThrough(tree, 1), std::vector<std::string>{"Button1"});
}

TEST(Focus, EnterAndSpaceClickTheFocusedButton) {
    EcransDuJeu tree;
    tree.openLevelSelection();
    // With the menu's buttons out of the chain, the first Tab reaches a level button.
    tree["recMenu"].setVisible(false);
    tree["layBasMenu"].setVisible(false);
    tree.ui.keyDown(Key::Tab);  // btnNiveau5
    EXPECT_TRUE(tree.ui.keyDown(Key::Enter));
    EXPECT_EQ(tree.clicks, std::vector<std::string>{"btnNiveau5"});
    EXPECT_EQ(tree.form.numNiveau, 5);

    tree.showMessage();
    // The name reached is kept and compared with the recorded click, so the test does not depend
    // on which of the message's buttons comes first.
    const std::vector<std::string> focused = tabThrough(tree, 1);
    EXPECT_TRUE(tree.ui.keyDown(Key::Space));
    // Escape is not handled here, and the comparison below also shows that it adds no click.
    EXPECT_FALSE(tree.ui.keyDown(Key::Escape));
    EXPECT_EQ(tree.clicks, focused);
}

TEST(Focus, EnterRunsTheActionOfAFocusedMenuButton) {
    EcransDuJeu tree;
    tree.showMenu();
    tabThrough(tree, 3);  // Button2, "Quitter"
    tree.ui.keyDown(Key::Enter);
    // A button tied to an action is recorded under the action's name, not as Button2.
    EXPECT_EQ(tree.clicks, std::vector<std::string>{"actQuitter"});
    EXPECT_TRUE(tree.form.fermee());
}

TEST(Focus, PressingAButtonFocusesIt) {
    EcransDuJeu tree;
    tree.showMenu();
    tree.ui.pointerDown({250, 160});  // Button5 at (190, 135.5)
    // Checked before the release: the press alone moves the focus, and Tab later goes on from
    // there.
    EXPECT_EQ(tree.ui.focused(), &tree["Button5"]);
    EXPECT_TRUE(tree["Button5"].focused());
    tree.ui.pointerUp({250, 160});
    EXPECT_EQ(tabThrough(tree, 1), std::vector<std::string>{"Button2"});
}

TEST(ListBoxKeys, UpAndDownMoveTheSelectionWithinTheItems) {
    EcransDuJeu tree;
    tree.openResults();
    auto& list = tree.get<ListBox>("lstStatistiques");
    for (const char* line : {"Niveau 1 : 12 rebonds", "Niveau 2 : 30 rebonds"}) list.addItem(line);
    tree.ui.setFocus(&list);
    const std::optional<std::size_t> none;
    EXPECT_EQ(list.selectedIndex(), none);
    // With nothing selected, Down picks the first item.
    tree.ui.keyDown(Key::Down);
    EXPECT_EQ(list.selectedIndex(), 0u);
    // From index 0 the first press reaches 1, the last of two items, and the second stays there:
    // the selection does not wrap.
    tree.ui.keyDown(Key::Down);
    tree.ui.keyDown(Key::Down);
    EXPECT_EQ(list.selectedIndex(), 1u);
    tree.ui.keyDown(Key::Up);
    EXPECT_EQ(list.selectedIndex(), 0u);
    // Two items allow indices 0 and 1. An index outside them clears the selection and is not
    // clamped to the last item.
    list.setSelectedIndex(2);
    EXPECT_EQ(list.selectedIndex(), none) << "past the last item";
    list.clear();
    EXPECT_EQ(list.selectedIndex(), none);
    // The key still counts as handled, because it moves the focus even though the list has nothing
    // to select.
    EXPECT_TRUE(tree.ui.keyDown(Key::Down));
    EXPECT_EQ(tree.ui.focused(), &tree["btnOK"]) << "an empty list passes the arrow to the panel";
}

TEST(ListBoxPointer, APressOnAnItemSelectsIt) {
    EcransDuJeu tree;
    tree.openResults();
    auto& list = tree.get<ListBox>("lstStatistiques");
    for (int level = 1; level <= 3; ++level) list.addItem("Niveau " + std::to_string(level));
    const engine::RectF box = list.absoluteRect();
    tree.ui.pointerDown({box.x + 30, box.y + 45});  // the third row: 1 + 20 + 20 + 4
    tree.ui.pointerUp({box.x + 30, box.y + 45});
    EXPECT_EQ(list.selectedIndex(), 2u);
    // Three rows of 20 under the 1-pixel edge end at 61, so 200 hits no item, and such a press
    // keeps the old selection.
    tree.ui.pointerDown({box.x + 30, box.y + 200});  // below the items
    EXPECT_EQ(list.selectedIndex(), 2u);
}

}  // namespace
}  // namespace tubrix_test
