// SPDX-License-Identifier: GPL-3.0-or-later
// Stepped routines: the first step inside the start call, timed waits at frame
// boundaries, several runs at once, and their end with the script.

#include <gtest/gtest.h>

#include "test_scene.h"

namespace {

// Runner's routines write labels and frame numbers to a log, from which the tests read when each
// part ran. startRoutine runs a routine up to its first co_await inside the call, and later
// machine steps resume it. The tests step once before starting a routine, so it begins in frame 0
// and each further step adds one frame. A routine lasts until it returns, throws or its script's
// object is destroyed.
struct Runner : engine::Script {
    std::vector<std::string> log;

    // The label is taken by value because a coroutine keeps its own copy of such parameters across
    // waits; a reference to the caller's temporary string would dangle after the first one.
    engine::Routine waitThenMark(double seconds, std::string label) {
        log.push_back(label + ":begin@" + std::to_string(engine().frame()));
        co_await engine::waitSeconds(seconds);
        log.push_back(label + ":end@" + std::to_string(engine().frame()));
    }
    engine::Routine counter(std::string label, int steps) {
        for (int i = 0; i < steps; ++i) {
            log.push_back(label + std::to_string(i));
            co_await engine::nextFrame();
        }
    }
    engine::Routine failing() {
        co_await engine::nextFrame();
        // Thrown after a wait, so the exception arises while the engine resumes the routine and
        // not inside startRoutine.
        throw std::out_of_range("bad index");
    }
    // The counter rises before each wait, so it includes the run inside the start call. The int it
    // points to must outlive the routine.
    engine::Routine forever(int* steps) {
        for (;;) {
            ++*steps;
            co_await engine::nextFrame();
        }
    }
};

struct WaitCase {
    double seconds;
    int frames;  // at 60 frames per second
};

class TimedWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(TimedWait, LastsTheFramesItsTimeNeedsAndAtLeastOne) {
    TestWorld w;
    auto& r = w.engine.scene().create("r").addScript<Runner>();
    w.machine.step();  // frame 0
    r.startRoutine(r.waitThenMark(GetParam().seconds, "w"));
    ASSERT_EQ(r.log.size(), 1u) << "the first step runs inside the start call";
    EXPECT_EQ(r.log[0], "w:begin@0");
    // Two steps more than needed, so a wait that ends slightly late still logs its frame and the
    // comparison below shows it.
    for (int i = 0; i < GetParam().frames + 2; ++i) w.machine.step();
    ASSERT_EQ(r.log.size(), 2u);
    EXPECT_EQ(r.log[1], "w:end@" + std::to_string(GetParam().frames));
}

// At 60 frames per second 0.5 s is 30 frames and 30 s is 1800. Both 0.002 s, which is shorter than
// a frame, and 0 s still wait one frame.
INSTANTIATE_TEST_SUITE_P(Waits, TimedWait,
                         ::testing::Values(WaitCase{0.002, 1}, WaitCase{0.0, 1}, WaitCase{0.5, 30},
                                           WaitCase{0.1, 6}, WaitCase{30.0, 1800}));

TEST(Routines, SeveralRunsKeepTheirOwnLocalsAndInterleaveAtWaits) {
    TestWorld w;
    auto& r = w.engine.scene().create("r").addScript<Runner>();
    w.machine.step();
    r.startRoutine(r.counter("a", 3));
    r.startRoutine(r.counter("b", 2));
    w.machine.steps(4);
    // a0 and b0 come from the start calls and the rest from the first two steps. After that b has
    // used up its two rounds, so a2 stands alone.
    EXPECT_EQ(r.log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2"}));
}

TEST(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
    TestWorld w;
    auto& r = w.engine.scene().create("r").addScript<Runner>();
    w.machine.step();
    r.startRoutine(r.failing(), "failing");
    w.machine.steps(3);
    EXPECT_EQ(w.engine.routines().activeCount(), 0u);
    // Exactly one error after three steps: the failed routine is not resumed again.
    ASSERT_EQ(w.log.count(engine::LogLevel::Error), 1);
    EXPECT_NE(w.log.lines[0].text.find("bad index"), std::string::npos);
}

TEST(Routines, EndWithTheirScriptsObject) {
    TestWorld w;
    auto& object = w.engine.scene().create("r");
    auto& r = object.addScript<Runner>();
    int steps = 0;
    w.machine.step();
    r.startRoutine(r.forever(&steps));
    w.machine.steps(3);
    // One count from the start call and one from each of the three steps.
    EXPECT_EQ(steps, 4);
    w.engine.scene().destroy(object);
    w.machine.steps(3);
    EXPECT_EQ(steps, 5) << "it runs in the frame of the destruction, then no more";
    EXPECT_EQ(w.engine.routines().activeCount(), 0u);
}

TEST(Routines, WaitForAConditionResumesOnTheFirstFrameItHolds) {
    TestWorld w;
    struct Waiter : engine::Script {
        bool ready = false;
        // Frames count from 0, so -1 can only mean that the routine has not resumed.
        long long resumedAt = -1;
        engine::Routine run() {
            co_await engine::waitUntil([this] { return ready; });
            resumedAt = engine().frame();
        }
    };
    auto& s = w.engine.scene().create("s").addScript<Waiter>();
    w.machine.step();
    s.startRoutine(s.run());
    w.machine.steps(3);
    EXPECT_EQ(s.resumedAt, -1);
    s.ready = true;
    w.machine.step();
    // The start was in frame 0 and three steps led to frame 3, so the first frame that finds ready
    // set is 4.
    EXPECT_EQ(s.resumedAt, 4);
}

TEST(Routines, TheNextChangeIsTheEarliestTimedWaitOrNowForAFrameWait) {
    TestWorld w;
    auto& r = w.engine.scene().create("r").addScript<Runner>();
    w.machine.step();
    EXPECT_GT(w.engine.routines().nextDue(), 1e9) << "nothing scheduled";
    r.startRoutine(r.waitThenMark(2.0, "late"));
    r.startRoutine(r.waitThenMark(0.5, "soon"));
    EXPECT_DOUBLE_EQ(w.engine.routines().nextDue(), w.engine.clock() + 0.5);
    int steps = 0;
    r.startRoutine(r.forever(&steps));
    EXPECT_DOUBLE_EQ(w.engine.routines().nextDue(), w.engine.clock()) << "a frame wait is due at once";
}

}  // namespace
