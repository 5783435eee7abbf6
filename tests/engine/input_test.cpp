// SPDX-License-Identifier: GPL-3.0-or-later
// The input state: touches and their movement and tap counts, the mouse, and the
// "Horizontal" axis.

#include <gtest/gtest.h>

#include <stdexcept>

#include "test_scene.h"

namespace {

// Touch, key and mouse events are queued on the headless machine, and the next step() makes them
// visible in the engine's input state, which the tests read after each frame. Events use window
// pixels with y counting down, while the input state counts y up: in a window 600 high, y 100
// reads back as 500. Touches are read by index, which is not the finger id and can change when
// another touch ends.
TEST(Input, TouchMovementIsPerFrameAndAnEndedTouchIsNotCounted) {
    TestWorld w({800, 600});
    auto& input = w.engine.input();
    w.machine.touchDown(3, {100, 100});
    w.machine.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(input.touch(0).deltaPosition, engine::Vec2(0, 0));
    EXPECT_EQ(input.touch(0).position, engine::Vec2(100, 500)) << "screen points count y up";
    // Going from window y 100 to 90 is a move upwards, so the delta is +10 in y as well as in x.
    w.machine.touchMove(3, {110, 90});
    w.machine.step();
    EXPECT_EQ(input.touch(0).deltaPosition, engine::Vec2(10, 10));
    // A frame without a new event clears the delta and turns the phase to Stationary, though the
    // finger is still down.
    w.machine.step();
    EXPECT_EQ(input.touch(0).deltaPosition, engine::Vec2(0, 0));
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Stationary);
    w.machine.touchUp(3);
    w.machine.step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_THROW(input.touch(0), std::out_of_range);
}

TEST(Input, ASecondTouchDownOfALiveFingerReplacesIt) {
    TestWorld w({800, 600});
    auto& input = w.engine.input();
    w.machine.touchDown(0, {100, 100});
    w.machine.touchDown(1, {300, 100});
    w.machine.step();
    // Finger 0's lift was lost: it touches again, twice within one frame.
    w.machine.touchDown(0, {150, 100});
    // Of the two downs in one frame the last gives the position, x 200. The delta is zero although
    // the finger was at x 100 a frame earlier, because the touch starts anew.
    w.machine.touchDown(0, {200, 100});
    w.machine.step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 0);
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, engine::Vec2(200, 500));
    EXPECT_EQ(input.touch(0).deltaPosition, engine::Vec2(0, 0));
    EXPECT_EQ(input.touch(1).fingerId, 1);
    // One lift ends it; a touch that lifts and comes down again in one frame stays down.
    w.machine.touchUp(0);
    w.machine.touchUp(1);
    // Finger 0 is gone after this frame, so finger 1 moves from index 1 to index 0. Its lift and
    // new press leave one live touch in phase Began.
    w.machine.touchDown(1, {320, 100});
    w.machine.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 1);
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Began);
    w.machine.touchMove(1, {330, 100});
    w.machine.step();
    EXPECT_EQ(input.touch(0).deltaPosition, engine::Vec2(10, 0));
    w.machine.touchUp(1);
    w.machine.step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, ManyTapsOfOneFingerInOneFrameLeaveOneTouch) {
    TestWorld w({800, 600});
    for (int i = 0; i < 40000; ++i) w.machine.touchDown(0, {100, 100});
    w.machine.step();
    EXPECT_EQ(w.engine.input().touchCount(), 1);
    // The first lift ends the only touch; the others find none to end and must do no harm.
    for (int i = 0; i < 40000; ++i) w.machine.touchUp(0);
    w.machine.step();
    EXPECT_EQ(w.engine.input().touchCount(), 0);
}

// gapSeconds is the time from the first tap's lift to the second touch, second is where that touch
// lands in window pixels, and tapCount is the count it should report.
struct TapCase {
    const char* name;
    double gapSeconds;
    engine::Vec2 second;
    int tapCount;
};

class TapCount : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapCount, CountsQuickTapsAtOnePlace) {
    const TapCase c = GetParam();
    TestWorld w({800, 600}, 0.05);
    w.machine.touchDown(0, {200, 200});
    w.machine.step();
    w.machine.touchUp(0);
    w.machine.step();
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses none:
    // 0.1 s gives 2 frames and 0.5 s gives 10.
    const int gapFrames = static_cast<int>(c.gapSeconds / 0.05 + 0.5);
    // One step fewer than the gap, because the step that delivers the second touch is its last
    // frame. For 0.1 s that is one idle step here and one after touchDown.
    for (int i = 0; i < gapFrames - 1; ++i) w.machine.step();
    // The second tap uses another finger id, so tap counting must go by time and place, not by
    // finger.
    w.machine.touchDown(1, c.second);
    w.machine.step();
    ASSERT_EQ(w.engine.input().touchCount(), 1);
    EXPECT_EQ(w.engine.input().touch(0).tapCount, c.tapCount) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Taps, TapCount,
                         ::testing::Values(TapCase{"quick, same place", 0.1, {205, 200}, 2},
                                           TapCase{"quick, far away", 0.1, {400, 200}, 1},
                                           TapCase{"slow", 0.5, {200, 200}, 1}));

TEST(Input, HorizontalAxisFollowsTheHeldKeys) {
    TestWorld w;
    auto& input = w.engine.input();
    w.machine.keyDown(engine::Key::Right);
    w.machine.step();
    EXPECT_EQ(input.axis("Horizontal"), 1.0f);
    // Right is still held, so +1 and -1 cancel to 0; letting go of Right then leaves -1.
    w.machine.keyDown(engine::Key::A);
    w.machine.step();
    EXPECT_EQ(input.axis("Horizontal"), 0.0f);
    w.machine.keyUp(engine::Key::Right);
    w.machine.step();
    EXPECT_EQ(input.axis("Horizontal"), -1.0f);
    EXPECT_EQ(input.axis("Vertical"), 0.0f);
}

TEST(Input, MouseButtonsWentDownAndUpThisFrameOnly) {
    TestWorld w({800, 600});
    auto& input = w.engine.input();
    w.machine.mouseDown(1, {10, 20});
    w.machine.step();
    EXPECT_TRUE(input.mouseButtonDown(1));
    EXPECT_FALSE(input.mouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), engine::Vec2(10, 580));
    // The button is still held, but mouseButtonDown reports only the frame of the press, so a step
    // without events clears it.
    w.machine.step();
    EXPECT_FALSE(input.mouseButtonDown(1));
    w.machine.mouseUp(1, {10, 20});
    w.machine.step();
    EXPECT_TRUE(input.mouseButtonUp(1));
}

}  // namespace
