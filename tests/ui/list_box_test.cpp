// A list with more items than fit: every item is reachable by the wheel, the keys and the scroll
// bar, and only those in view are laid out.

#include "engine/ui/list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"
#include "support/recorded_paint.h"

namespace {

using namespace engine::ui;

// The results list's own size: ten whole rows and part of an eleventh.
class ListeLongue : public testing::Test {
  protected:
    // The default count lets TEST_F construct the fixture without arguments, while derived
    // fixtures pass their own. Names count from 1 and indexes from 0, so "Niveau 12" is index 11.
    explicit ListeLongue(int items = 12) {
        ui.setSize(640, 360);
        // A one-pixel outline at top and bottom leaves 207 of the 209 pixels: at 20 a row, ten
        // whole rows and 7 pixels of the next.
        liste.setBounds({200, 50, 240, 209});
        for (int i = 1; i <= items; ++i) liste.addItem("Niveau " + std::to_string(i));
        ui.setFocus(&liste);
    }
    // The items drawn, in order.
    std::vector<std::string> dessines() {
        std::vector<std::string> texts;
        for (const DrawCommand& c : tubrix_test::paintTree(ui.root()))
            if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text.text);
        return texts;
    }
    // Each call paints the tree again, so the answer follows the current scroll position.
    bool dessine(const std::string& item) {
        const auto d = dessines();
        return std::find(d.begin(), d.end(), item) != d.end();
    }
    engine::Vec2 centre() const { return liste.absoluteRect().centre(); }

    UiRoot ui;
    // Must stay declared after ui, whose root its initialiser adds the list to. The tree holds the
    // control; this is a reference into it.
    ListBox& liste = ui.root().add<ListBox>("liste");
};

TEST_F(ListeLongue, ShowsWhatFitsAndTheWheelBringsInTheRest) {
    // Twelve items less ten whole rows make 2 the last top index, where the three-row notch stops.
    // The five notches back stop at 0 in the same way.
    EXPECT_EQ(liste.rowsInView(), 10u);
    EXPECT_FALSE(dessine("Niveau 12"));
    EXPECT_TRUE(ui.wheel(centre(), -1));  // towards the user: down the list
    EXPECT_EQ(liste.topIndex(), 2u) << "three rows a notch, but no further than the last page";
    EXPECT_TRUE(dessine("Niveau 12"));
    EXPECT_FALSE(dessine("Niveau 2"));
    ui.wheel(centre(), 5);
    EXPECT_EQ(liste.topIndex(), 0u);
}

TEST_F(ListeLongue, KeysMoveTheSelectionAndKeepItInView) {
    struct Cas {
        Key touche;
        std::size_t choisi, haut;
    };
    // One list goes through the cases in order, each starting where the last ended. A page is ten
    // rows: 0 goes to 10, then 20 is held to 11, and 11 goes back to 1. The top moves just enough
    // to show the selection whole, so choosing 10 puts it at 10 - 9 = 1.
    const Cas cas[] = {
        {Key::End, 11, 2},   {Key::Home, 0, 0}, {Key::PageDown, 10, 1}, {Key::PageDown, 11, 2},
        {Key::PageUp, 1, 1}, {Key::Up, 0, 0},   {Key::Down, 1, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_TRUE(ui.keyDown(c.touche));
        EXPECT_EQ(liste.selectedIndex(), c.choisi) << static_cast<int>(c.touche);
        EXPECT_EQ(liste.topIndex(), c.haut) << static_cast<int>(c.touche);
    }
}

TEST_F(ListeLongue, APressOnTheScrollBarPagesTowardsIt) {
    const engine::RectF boite = liste.absoluteRect();
    // Three pixels in from the edges is on the bar and below its thumb, which is at the top until
    // the list scrolls.
    const engine::Vec2 basDeLaBarre{boite.x + boite.width - 3, boite.y + boite.height - 3};
    ui.pointerDown(basDeLaBarre);
    ui.pointerUp(basDeLaBarre);
    EXPECT_EQ(liste.topIndex(), 2u);
    EXPECT_EQ(liste.selectedIndex(), std::nullopt) << "the bar selects nothing";
    const engine::Vec2 hautDeLaBarre{basDeLaBarre.x, boite.y + 3};
    ui.pointerDown(hautDeLaBarre);
    ui.pointerUp(hautDeLaBarre);
    EXPECT_EQ(liste.topIndex(), 0u);
}

TEST_F(ListeLongue, APressOnAnItemSelectsTheItemInViewThere) {
    ui.wheel(centre(), -1);
    const engine::RectF boite = liste.absoluteRect();
    // Ten pixels down falls in the first visible row, which holds index 2 after the notch.
    const engine::Vec2 premiereLigne{boite.x + 30, boite.y + 10};
    ui.pointerDown(premiereLigne);
    ui.pointerUp(premiereLigne);
    EXPECT_EQ(liste.selectedIndex(), 2u);
}

class ListeCourte : public ListeLongue {
  protected:
    ListeCourte() : ListeLongue(3) {}
};

TEST_F(ListeCourte, AListThatFitsNeitherScrollsNorShowsABar) {
    EXPECT_FALSE(ui.wheel(centre(), -1));
    EXPECT_EQ(liste.topIndex(), 0u);
    int rectangles = 0;
    for (const DrawCommand& c : tubrix_test::paintTree(ui.root()))
        rectangles += c.kind == DrawCommand::Kind::FillRect;
    EXPECT_EQ(rectangles, 1) << "the background only";
}

// A results file of a million lines used to be laid out whole at every frame.
class ListeImmense : public ListeLongue {
  protected:
    ListeImmense() : ListeLongue(100'000) {}
};

TEST_F(ListeImmense, OnlyTheItemsInViewAreLaidOut) {
    // Ten whole rows and the cut one, whatever the number of items.
    EXPECT_EQ(dessines().size(), 11u);
    ui.keyDown(Key::End);
    EXPECT_EQ(dessines().back(), "Niveau 100000");
}

}  // namespace
