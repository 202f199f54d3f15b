// A browser's pad, polled, turned into the desktop controller's events: the readings of a few
// polls in a row, and what the game must hear between each and the next.

#include "engine/platform/pad_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using PadButton = InputEvent::PadButton;
using Type = InputEvent::Type;

// Turns an event into a short text, so that a whole sequence can be compared at once and a failure
// reads plainly.
std::string told(const InputEvent& e) {
    // Indexed by the button's enum value: the names must stay in the order of PadButton.
    static const char* const kButtons[] = {"Other", "A",    "B",    "Start",
                                           "Up",    "Down", "Left", "Right"};
    switch (e.type) {
        case Type::PadButtonDown:
            return std::string("down ") + kButtons[static_cast<int>(e.padButton)];
        case Type::PadButtonUp:
            return std::string("up ") + kButtons[static_cast<int>(e.padButton)];
        case Type::PadAxis:
            // Cut to five characters, not rounded, and a minus sign takes one of them: 0.8 gives
            // "0.800", -0.5 gives "-0.50".
            return (e.axis == InputEvent::PadAxis::LeftX ? "x " : "y ") +
                   std::to_string(e.axisValue).substr(0, 5);
        default:
            return "other";
    }
}

// Builds a connected pad's reading; buttons not listed keep their default. The numbers index the
// array directly, so they must lie within it.
PadReading pressed(std::initializer_list<std::size_t> buttons, float x = 0, float y = 0) {
    PadReading r;
    r.connected = true;
    for (std::size_t b : buttons) r.buttons[b] = true;
    r.leftX = x;
    r.leftY = y;
    return r;
}

struct Case {
    const char* name;
    std::vector<PadReading> polls;  // the first is where the pad stood before
    std::vector<std::string> heard;
};

// In the stick case, 0.8 to 0.8005 must stay silent, while 0.001 to 0 must be told, so the stick
// comes to rest at exactly zero.
TEST(PadReading, EachChangeIsToldOnceAsTheDesktopsControllerWouldTellIt) {
    const PadReading gone{};
    const std::vector<Case> cases{
        {"A pressed, then let go",
         {pressed({}), pressed({0}), pressed({0}), pressed({})},
         {"down A", "up A"}},
        {"B, Start and the d-pad by their standard numbers",
         {pressed({}), pressed({1, 9, 12, 13, 14, 15})},
         {"down B", "down Start", "down Up", "down Down", "down Left", "down Right"}},
        {"buttons the game has no use for stay silent",
         {pressed({}), pressed({2, 3, 4, 8, 10})},
         {}},
        {"the stick moved, wavering by a hair, then centred",
         {pressed({}), pressed({}, 0.8f, -0.5f), pressed({}, 0.8005f, -0.5f),
          pressed({}, 0.001f, 0), pressed({}, 0, 0)},
         {"x 0.800", "y -0.50", "x 0.001", "y 0.000", "x 0.000"}},
        {"a reading beyond the stick's travel is held to it",
         {pressed({}), pressed({}, 1.2f)},
         {"x 1.000"}},
        {"a pad unplugged while held lets go of all it held",
         {pressed({}), pressed({0, 15}, 0.8f), gone},
         {"down A", "down Right", "x 0.800", "up A", "up Right", "x 0.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<InputEvent> events;
        // Each poll is compared with the one before, so four polls make three comparisons, all
        // adding to one queue. With A held over two polls, the middle comparison must add nothing.
        for (std::size_t i = 1; i < c.polls.size(); ++i)
            padChanges(c.polls[i - 1], c.polls[i], events);
        std::vector<std::string> heard;
        for (const InputEvent& e : events) heard.push_back(told(e));
        // Comparing whole lists catches an extra, missing or misplaced event. It matters for the
        // wavering stick: 0.8005 also reads "0.800", so only a surplus entry would betray it.
        EXPECT_EQ(heard, c.heard);
    }
}

}  // namespace
}  // namespace engine
