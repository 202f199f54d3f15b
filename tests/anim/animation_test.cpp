/*
 * Pins down the timing rules of the animation engine without real time. Tests move a ManualClock
 * by hand and pass its time to AnimationTimer::step, which advances the running animations; these
 * write through properties into a Fixture host, and the tests then check the host's value and the
 * logged callbacks. Most cases build on make and event, so one default event is a 10 ms interval
 * and a one-second run from 0 to 10 gains 0.1 per event. The later cases cover glides, pausing,
 * the beforeEvent hook, tick animations and colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_host.h"
#include "engine/anim/animation_timer.h"
#include "engine/anim/clock.h"
#include "engine/anim/color_key_animation.h"
#include "engine/anim/float_animation.h"
#include "engine/anim/tick_animation.h"

using namespace engine;

namespace {

// A host with one float and one colour property, and a log of every callback.
struct Fixture : AnimationHost {
    // Starts outside the 0 to 10 range that make animates, so a start that wrote nothing would
    // show up as -1 in the log.
    float value = -1.0f;
    std::uint32_t color = 0;
    FloatProperty floatProperty(std::string_view path) override {
        // An empty property is this host's answer to a path it does not know;
        // AnUnknownPropertyIsRefused relies on it.
        if (path != "Value") return {};
        // Both closures hold this, so a property must not be used after its Fixture is gone.
        return {[this] { return value; }, [this](float v) { value = v; }};
    }
    ColorProperty colorProperty(std::string_view path) override {
        if (path != "Color") return {};
        return {[this] { return color; }, [this](std::uint32_t c) { color = c; }};
    }
};

class AnimationRules : public ::testing::Test {
  protected:
    // The reference stays valid only until the animation is destroyed through the host. The
    // callbacks set here are defaults that a test may replace.
    FloatAnimation& make(double duration, bool loop = false) {
        auto& a = host.addAnimation<FloatAnimation>(timer, host, "Value");
        a.setStartValue(0);
        a.setStopValue(10);
        a.setDuration(duration);
        a.setLoop(loop);
        a.onProcess = [this](Animation&) {
            // std::to_string prints six decimals, hence texts such as "process 10.000000" in the
            // expectations.
            log.push_back("process " + std::to_string(host.value));
        };
        a.onFinish = [this](Animation&) { log.push_back("finish"); };
        return a;
    }
    // The clock moves before the step, because a step that sees no newer time does nothing.
    void event(int ms = AnimationTimer::kIntervalMs) {
        clock.advanceMilliseconds(ms);
        timer.step(clock.now());
    }

    // Members are destroyed in reverse order, so the host goes before the timer that its
    // animations were given.
    ManualClock clock;
    AnimationTimer timer;
    Fixture host;
    std::vector<std::string> log;
};

TEST_F(AnimationRules, StartProcessesOnceAtOnceFromTimeZero) {
    auto& a = make(0.1);
    a.start();
    EXPECT_TRUE(a.running());
    EXPECT_EQ(log, (std::vector<std::string>{"process 0.000000"}));
}

// 10 + 35 + 1 = 46 ms of a one-second run gives 0.46. The 35 ms event still logs one process, not
// one per interval it spans.
TEST_F(AnimationRules, EachEventProcessesOnceWhateverTheElapsedTime) {
    auto& a = make(1.0, true);
    a.start();
    log.clear();
    event(10);
    event(35);
    event(1);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FLOAT_EQ(host.value, 0.46f);
}

TEST_F(AnimationRules, AnEventWithoutElapsedTimeDoesNothing) {
    auto& a = make(1.0, true);
    a.start();
    log.clear();
    timer.step(clock.now());
    // A time earlier than the last one counts as no elapsed time, just like an equal one.
    timer.step(clock.now() - 0.5);
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimationRules, ASingleRunEndsAfterItsLastProcessAtItsDuration) {
    auto& a = make(0.2);
    a.start();
    log.clear();
    for (int i = 0; i < 19; ++i) event();
    EXPECT_TRUE(a.running());
    event();  // twenty steps of 10 ms make exactly 0.2 s
    EXPECT_FALSE(a.running());
    // Asserts rather than expects, because size() - 2 below would wrap around on a shorter log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "process 10.000000");
    EXPECT_EQ(log.back(), "finish");
}

TEST_F(AnimationRules, ALoopingRunWrapsToZeroAndNeverFinishes) {
    auto& a = make(0.05, true);
    a.start();
    // One second in all, or twenty passes of 0.05 s.
    for (int i = 0; i < 100; ++i) event();
    EXPECT_TRUE(a.running());
    EXPECT_EQ(std::count(log.begin(), log.end(), "finish"), 0);
}

// Rules 2 to 4, each on a running and on a stopped animation.
struct ControlCase {
    const char* name;
    bool running;
    // Pointing into the base class lets one test body drive start, stop and stopAtCurrent alike.
    void (Animation::*call)();
    std::vector<std::string> expectedLog;
    bool runningAfter;
};

class AnimationControl : public AnimationRules,
                         public ::testing::WithParamInterface<ControlCase> {};

TEST_P(AnimationControl, FollowsTheRule) {
    const ControlCase& c = GetParam();
    auto& a = make(1.0);
    if (c.running) {
        a.start();
        // Brings the value to 3, away from both ends, so a restart from 0 and a jump to 10 are
        // each visible.
        for (int i = 0; i < 30; ++i) event();
    }
    // Drops the entries of the setup, leaving only what the call under test logs.
    log.clear();
    (a.*c.call)();
    EXPECT_EQ(log, c.expectedLog);
    EXPECT_EQ(a.running(), c.runningAfter);
}

// The last argument names each instance after its case; GoogleTest needs these names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnimationControl,
    ::testing::Values(
        ControlCase{"RestartOfARunningOneProcessesFromZeroWithoutFinish",
                    true,
                    &Animation::start,
                    {"process 0.000000"},
                    true},
        ControlCase{"StartOfAStoppedOneProcessesAtOnce",
                    false,
                    &Animation::start,
                    {"process 0.000000"},
                    true},
        ControlCase{"StopJumpsToTheEndProcessesThenFinishes",
                    true,
                    &Animation::stop,
                    {"process 10.000000", "finish"},
                    false},
        ControlCase{"StopOnAStoppedOneDoesNothing", false, &Animation::stop, {}, false},
        ControlCase{"StopAtCurrentFinishesWithoutProcessing",
                    true,
                    &Animation::stopAtCurrent,
                    {"finish"},
                    false},
        ControlCase{
            "StopAtCurrentOnAStoppedOneDoesNothing", false, &Animation::stopAtCurrent, {}, false}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(AnimationRules, StopAtCurrentKeepsTheValueReached) {
    auto& a = make(1.0);
    a.start();
    for (int i = 0; i < 30; ++i) event();
    a.stopAtCurrent();
    EXPECT_FLOAT_EQ(host.value, 3.0f);
    // One more event proves that the animation is no longer stepped, not merely that it stopped at
    // 3.
    event();
    EXPECT_FLOAT_EQ(host.value, 3.0f);
}

TEST_F(AnimationRules, StoppingItselfInsideProcessEndsTheEventWithoutAnotherStep) {
    auto& a = make(1.0, true);
    int processes = 0;
    a.onProcess = [&](Animation& self) {
        // The start makes the first process and the next two events the second and third, so the
        // third event must find nothing left to run.
        if (++processes == 3) self.stopAtCurrent();
    };
    a.start();
    event();
    event();
    event();
    EXPECT_EQ(processes, 3);
    EXPECT_FALSE(a.running());
}

TEST_F(AnimationRules, AnAnimationStartedDuringAnEventWaitsForTheNextOne) {
    auto& first = make(0.01);
    auto& second = make(1.0, true);
    int secondProcesses = 0;
    second.onProcess = [&](Animation&) { ++secondProcesses; };
    // first lasts a single interval, so its onFinish starts second while the timer is still
    // walking through that event.
    first.onFinish = [&](Animation&) { second.start(); };
    first.start();
    event();
    EXPECT_EQ(secondProcesses, 1);  // the start's own process only
    event();
    EXPECT_EQ(secondProcesses, 2);
}

TEST_F(AnimationRules, AnAnimationDestroyedDuringAnEventIsNotSteppedAfterwards) {
    auto& killer = make(1.0, true);
    Animation* victim = &make(1.0, true);
    bool armed = false;
    killer.onProcess = [&](Animation&) {
        // Starting the killer already calls this once, before the victim has started, so armed
        // holds the kill back until the event. The exchange clears the pointer first, which rules
        // out destroying the victim twice.
        if (armed && victim) host.destroyAnimation(*std::exchange(victim, nullptr));
    };
    int victimSteps = 0;
    victim->onProcess = [&](Animation&) { ++victimSteps; };
    killer.start();  // the killer comes first in the event's walk, the victim after it
    victim->start();
    armed = true;
    event();
    EXPECT_EQ(victimSteps, 1);  // its start only
    EXPECT_EQ(host.animations().size(), 1u);
}

// The duration covers one direction only: 100 events are 1 s, half of the 2 s leg, so the value
// passes 0, 1.4, 0 and -1.4 over a full cycle of 4 s.
TEST_F(AnimationRules, AutoReverseGoesThereAndBackAtConstantSpeed) {
    auto& a = make(2.0, true);
    a.setStartValue(-1.4f);
    a.setStopValue(1.4f);
    a.setAutoReverse(true);
    a.start();
    for (int i = 0; i < 100; ++i) event();
    EXPECT_NEAR(host.value, 0.0f, 1e-5);
    for (int i = 0; i < 100; ++i) event();
    EXPECT_NEAR(host.value, 1.4f, 1e-5);
    for (int i = 0; i < 100; ++i) event();
    EXPECT_NEAR(host.value, 0.0f, 1e-5);
    for (int i = 0; i < 100; ++i) event();
    EXPECT_NEAR(host.value, -1.4f, 1e-5);
    EXPECT_TRUE(a.running());
}

// Ten of the twenty events take the value halfway from 4 to 0. The host drops the animation by
// itself once it ends, so a caller has nothing to release.
TEST_F(AnimationRules, AnimateFloatRunsFromTheCurrentValueAndIsDiscardedAtItsEnd) {
    host.value = 4.0f;
    animateFloat(timer, host, "Value", 0.0f, 0.2);
    EXPECT_FLOAT_EQ(host.value, 4.0f);
    for (int i = 0; i < 10; ++i) event();
    EXPECT_FLOAT_EQ(host.value, 2.0f);
    for (int i = 0; i < 10; ++i) event();
    EXPECT_FLOAT_EQ(host.value, 0.0f);
    EXPECT_TRUE(host.animations().empty());
}

TEST_F(AnimationRules, AnimateFloatFirstJumpsARunningAnimationOfTheSamePropertyToItsEnd) {
    host.value = 4.0f;
    animateFloat(timer, host, "Value", 0.0f, 0.2);
    for (int i = 0; i < 5; ++i) event();
    // Without the jump to the end, the second glide would start from this 7.
    host.value = 7.0f;  // a drag moved it meanwhile
    animateFloat(timer, host, "Value", 0.0f, 0.2);
    // The first one jumped to 0, so the second runs from 0 to 0.
    EXPECT_FLOAT_EQ(host.value, 0.0f);
    event();
    EXPECT_EQ(host.animations().size(), 1u);  // the stopped one is gone
    for (int i = 0; i < 19; ++i) event();
    EXPECT_TRUE(host.animations().empty());
}

// A glide taken up in another game where it stood (a replay's level begun mid-glide) goes on
// to the same values at the same events as the glide it stands for.
TEST_F(AnimationRules, AResumedGlideGoesOnAsTheOriginal) {
    // The second host begins at 3 so that the equality right after resumeFloat proves the resumed
    // value was written at once, before any event.
    Fixture other;
    other.value = 3.0f;
    animateFloat(timer, host, "Value", 0.0f, 0.2);  // from -1
    event();
    event();
    event();
    // Borrowed from the host, which discards the glide at its end, so it is read only before the
    // loop below.
    const FloatAnimation* original = runningFloat(host, "Value");
    ASSERT_NE(original, nullptr);
    resumeFloat(timer, other, "Value", original->startValue(), original->stopValue(),
                original->duration(), original->elapsed());
    EXPECT_EQ(other.value, host.value);
    // Three of the twenty events are already spent, so the glides end during this loop and its
    // last rounds check that both ended on the same event.
    for (int i = 0; i < 20; ++i) {
        event();
        EXPECT_EQ(other.value, host.value) << "event " << i;
        EXPECT_EQ(runningFloat(other, "Value") == nullptr, runningFloat(host, "Value") == nullptr)
            << "event " << i;
    }
    EXPECT_EQ(runningFloat(host, "Value"), nullptr);
}

TEST_F(AnimationRules, FreezeFloatStopsAGlideWhereItStandsAndDiscardsIt) {
    host.value = 4.0f;
    animateFloat(timer, host, "Value", 0.0f, 0.2);
    // Five of twenty events cover a quarter of the way from 4 to 0, which is 3.
    for (int i = 0; i < 5; ++i) event();
    freezeFloat(host, "Value");
    EXPECT_FLOAT_EQ(host.value, 3.0f) << "no jump to the end";
    event();
    EXPECT_TRUE(host.animations().empty());
}

// Paused, no animation moves however much time passes; the first event after counts one
// interval, so nothing jumps by the time the pause lasted.
TEST_F(AnimationRules, APausedTimerStepsNothingAndResumesWithOneInterval) {
    auto& a = make(1.0);
    a.start();
    event();
    timer.setPaused(true);
    // Even a time 5 s ahead is refused while paused, and step reports it by answering false.
    EXPECT_FALSE(timer.step(clock.now() + 5.0));
    for (int i = 0; i < 300; ++i) event();
    EXPECT_FLOAT_EQ(host.value, 0.1f);
    timer.setPaused(false);
    // These 2000 ms count as 10, which adds 0.1; the following 30 ms count in full and add 0.3.
    event(2000);
    EXPECT_FLOAT_EQ(host.value, 0.2f);
    event(30);
    EXPECT_FLOAT_EQ(host.value, 0.5f) << "then time counts as it comes again";
}

// What runs between two events (a replay's inputs) runs only when time moves, sees the events
// counted so far, and what it starts advances in that event as if started before it.
TEST_F(AnimationRules, BeforeEventRunsAheadOfEachEventThatMovesTime) {
    auto& a = make(1.0);
    std::vector<std::uint64_t> seen;
    timer.beforeEvent = [&] {
        // The hook runs before its event is counted, so the first call sees 0. Neither the step
        // without elapsed time nor the paused event calls it or adds to the count, so the second
        // call sees 1.
        seen.push_back(timer.events());
        if (!a.running()) a.start();
    };
    event();
    EXPECT_FLOAT_EQ(host.value, 0.1f) << "started ahead of the event, it advanced in it";
    EXPECT_FALSE(timer.step(clock.now()));
    timer.setPaused(true);
    event();
    timer.setPaused(false);
    event();
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{0, 1}));
}

// Unlike a float animation, which processes once as it starts, this one stays silent until the
// first event.
TEST_F(AnimationRules, ATickAnimationTicksOnEachEventButNotWhenItStarts) {
    auto& t = host.addAnimation<TickAnimation>(timer);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    t.start();
    EXPECT_EQ(ticks, 0);
    for (int i = 0; i < 3; ++i) event();
    t.stopAtCurrent();
    event();
    EXPECT_EQ(ticks, 3);
}

TEST_F(AnimationRules, AnUnknownPropertyIsRefused) {
    // The host returns an empty property for this path, and the animation throws while being added
    // instead of failing later in an event.
    EXPECT_THROW(host.addAnimation<FloatAnimation>(timer, host, "Nope"), std::invalid_argument);
}

TEST_F(AnimationRules, AColourKeyAnimationFadesLinearlyAndFinishes) {
    auto& a = host.addAnimation<ColorKeyAnimation>(
        timer, host, "Color",
        std::vector<ColorKeyAnimation::Key>{{0.0f, 0xFF00FF7F}, {1.0f, 0xFFFFFFFF}});
    a.setDuration(0.2);
    int finished = 0;
    a.onFinish = [&](Animation&) { ++finished; };
    a.start();
    EXPECT_EQ(host.color, 0xFF00FF7Fu);
    for (int i = 0; i < 10; ++i) event();
    // Halfway, red goes from 00 to 80, blue from 7F to BF, and alpha and green stay at FF.
    EXPECT_EQ(host.color, 0xFF80FFBFu);
    for (int i = 0; i < 10; ++i) event();
    EXPECT_EQ(host.color, 0xFFFFFFFFu);
    EXPECT_EQ(finished, 1);
}

// Half of 255 is 127.5 and comes out as 128, or 80 in hex, so channels are rounded rather than cut
// off. Mixing a colour with itself must give it back unchanged at a fraction such as 0.3.
TEST(ColorInterpolation, MixesEachChannelIncludingAlpha) {
    EXPECT_EQ(interpolateColor(0x00000000, 0xFFFFFFFF, 0.5f), 0x80808080u);
    EXPECT_EQ(interpolateColor(0xFF102030, 0xFF102030, 0.3f), 0xFF102030u);
}

}  // namespace
