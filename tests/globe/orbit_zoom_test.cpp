// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit change: the main camera's field of view stepping between 70 and 45
// degrees, its refusals, and the runs that the scene start and input ask for.

#include <gtest/gtest.h>

#include <string>

#include "globe_world.h"

namespace globe_test {
namespace {

using engine::Vec2;

// Checks how the camera's field of view moves between the two orbits, using the reported zoom
// records and the controller's view. Most tests take a portrait screen, where no change runs by
// itself, and step to clock 1.0 before acting. They then mark the record list, ask for a change by
// right press or pinch, and step frames one by one. Timing matters throughout: a run takes its
// first step in the frame that asks, holds its bound from step 25 to step 30 and ends in the frame
// after that.
void settle(GlobeWorld& w) {
    w.runUntil(1.0);
}

struct ScreenCase {
    const char* name;
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
    Vec2 size;
    bool runsAtStart;
};

class SceneStart : public testing::TestWithParam<ScreenCase> {};

TEST_P(SceneStart, RunsOneOrbitChangeOnLandscapeScreensOnly) {
    const ScreenCase& c = GetParam();
    GlobeWorld w({c.size});
    w.frames(1);
    // A run that starts with the scene has already taken one step of one degree here, hence 69 and
    // not 70.
    EXPECT_FLOAT_EQ(w.fov(), c.runsAtStart ? 69.0f : 70.0f) << "after the scene's first frame";
    w.runUntil(2.0);
    const auto zooms = w.select("zoom");
    if (c.runsAtStart) {
        ASSERT_EQ(zooms.size(), 2u);
        EXPECT_EQ(zooms[0].text("op"), "start");
        EXPECT_EQ(zooms[0].frame, 0);
        EXPECT_DOUBLE_EQ(zooms[0].number("fov"), 70.0);
        EXPECT_EQ(zooms[1].text("op"), "end");
        EXPECT_DOUBLE_EQ(zooms[1].number("fov"), 45.0);
    } else {
        EXPECT_TRUE(zooms.empty()) << zooms.size() << " zoom records, the first: " << zooms[0].fields.dump();
    }
    EXPECT_FLOAT_EQ(w.fov(), c.runsAtStart ? 45.0f : 70.0f);
    EXPECT_EQ(w.view().in_out, c.runsAtStart);
}

// The square and the 1001x1000 screen pin the rule from both sides: the width must exceed the
// height, and one pixel is enough.
INSTANTIATE_TEST_SUITE_P(Screens, SceneStart,
                         testing::Values(ScreenCase{"Landscape1280x800", kLandscape, true},
                                         ScreenCase{"Portrait800x1280", kPortrait, false},
                                         ScreenCase{"Square1000x1000", kSquare, false},
                                         ScreenCase{"BarelyLandscape1001x1000", {1001, 1000}, true}),
                         CaseName());

// Asks for one orbit change with a right press; the press frame runs the first step.
void askByRightPress(GlobeWorld& w) {
    w.rightPress(kOffGlobe);
}

TEST(OrbitChange, StepsOneDegreeAFrameToTheOtherOrbitThenFlipsDirection) {
    GlobeWorld w({kPortrait});
    settle(w);
    struct Run {
        float from, to;
        bool inOutAfter;
    };
    // Both runs share one world, so the second starts from the 45 degrees and the flipped
    // direction that the first left behind.
    const Run runs[] = {{70, 45, true}, {45, 70, false}};
    for (const Run& run : runs) {
        ASSERT_FLOAT_EQ(w.fov(), run.from);
        const float step = run.to > run.from ? 1.0f : -1.0f;
        const size_t from = w.mark();
        askByRightPress(w);
        // This is the number of the press frame itself, in which step 1 was taken. Step 30
        // therefore falls in frame started + 29, and the end record in started + 30.
        const long long started = w.engine.frame();
        for (int k = 1; k <= 30; ++k) {
            // After step k; steps 26 to 30 hold the bound.
            const float expected = k <= 25 ? run.from + step * static_cast<float>(k) : run.to;
            ASSERT_FLOAT_EQ(w.fov(), expected) << "after step " << k;
            ASSERT_EQ(w.view().in_out, !run.inOutAfter) << "in_out changes only when the run ends";
            // The frame is stepped after the checks, so the thirtieth pass still sees the old
            // direction and its step then runs the ending frame.
            w.frames(1);
        }
        EXPECT_EQ(w.view().in_out, run.inOutAfter);
        const auto ends = w.select("zoom", "end", from);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].frame, started + 30);
        EXPECT_DOUBLE_EQ(ends[0].number("fov"), run.to);
        w.frames(10);
    }
}

TEST(OrbitChange, AStartWithinTheZoomGapIsRefusedAndOneJustAfterIsAccepted) {
    GlobeWorld w({kPortrait});
    settle(w);
    // Two fingers that move apart only in chosen frames: each such frame asks once.
    Vec2 a{100, 60}, b{200, 60};
    w.touchDown(0, a);
    w.touchDown(1, b);
    w.frames(1);
    // Each call widens the gap between the fingers by 6 pixels, first from 100 to 106. Frames
    // stepped without a call leave the fingers still and ask for nothing.
    auto askInNextFrame = [&] {
        a.x -= 3;
        b.x += 3;
        w.touchMove(0, a);
        w.touchMove(1, b);
        w.frames(1);
    };
    const size_t from = w.mark();
    askInNextFrame();
    const double accepted = w.clock();
    EXPECT_FLOAT_EQ(w.view().nextZoom, static_cast<float>(accepted) + 0.3f);
    // Together with the asking frame this makes 19 frames, and 19/64 s is still short of the 0.3 s
    // gap; one frame more, 20/64 s, is past it.
    w.frames(18);
    askInNextFrame();  // 19 frames = 0.297 s later
    EXPECT_FLOAT_EQ(w.view().nextZoom, static_cast<float>(accepted) + 0.3f) << "a refusal leaves nextZoom";
    askInNextFrame();  // 20 frames = 0.3125 s later
    EXPECT_FLOAT_EQ(w.view().nextZoom, static_cast<float>(w.clock()) + 0.3f);

    const auto zooms = w.select("zoom", "", from);
    // Only 20 frames have passed since the first start, and a run ends 30 frames after its start,
    // so no end record is among these.
    ASSERT_EQ(zooms.size(), 3u);
    EXPECT_EQ(zooms[0].text("op"), "start");
    EXPECT_EQ(zooms[1].text("op"), "refused");
    EXPECT_EQ(zooms[2].text("op"), "start");
}

TEST(OrbitChange, TwoOverlappingRunsLeaveInOutAsItWas) {
    GlobeWorld w({kPortrait});
    settle(w);
    const size_t from = w.mark();
    askByRightPress(w);
    w.frames(19);
    askByRightPress(w);  // 0.3125 s later, while the first run is still stepping
    ASSERT_EQ(w.select("zoom", "start", from).size(), 2u);
    // Long enough for both runs: the first has 10 frames left and the second 30. Two flips take
    // in_out from false to true and back to false.
    w.frames(60);
    EXPECT_EQ(w.select("zoom", "end", from).size(), 2u);
    EXPECT_FLOAT_EQ(w.fov(), 45.0f);
    EXPECT_FALSE(w.view().in_out) << "both runs narrowed and both flipped in_out";

    // Left at 45 with in_out false, the next run changes nothing visible and turns the direction.
    const size_t third = w.mark();
    askByRightPress(w);
    // With in_out false the third run narrows again and is at its bound from the first step. Check
    // 31 comes after the ending frame, so the end is covered as well.
    for (int k = 1; k <= 31; ++k) {
        ASSERT_FLOAT_EQ(w.fov(), 45.0f) << "after step " << k << " of the third run";
        w.frames(1);
    }
    EXPECT_EQ(w.select("zoom", "end", third).size(), 1u);
    EXPECT_TRUE(w.view().in_out);
}

TEST(OrbitChange, AStoppedGlobeRefusesEveryRunAndKeepsNextZoom) {
    GlobeWorld w({kPortrait});
    settle(w);
    w.earth().doStopTheEarth(true);
    const float nextZoom = w.view().nextZoom;
    const size_t from = w.mark();
    // A pinch still asks while the globe is stopped.
    w.touchDown(0, {100, 60});
    w.touchDown(1, {200, 60});
    w.frames(1);
    w.touchMove(0, {90, 60});
    w.touchMove(1, {210, 60});
    // The fingers moved only once, so just the first of these ten frames asks, which is why
    // exactly one refusal is expected.
    w.frames(10);
    EXPECT_EQ(w.select("zoom", "refused", from).size(), 1u);
    EXPECT_TRUE(w.select("zoom", "start", from).empty());
    EXPECT_FLOAT_EQ(w.view().nextZoom, nextZoom);
    EXPECT_FLOAT_EQ(w.fov(), 70.0f);
    EXPECT_FALSE(w.view().in_out);
}

TEST(OrbitChange, ACardFlightStartingDuringARunDoesNotStopIt) {
    GlobeWorld w({kPortrait});
    settle(w);
    askByRightPress(w);
    // Six steps are done by now, the press frame's and five more, so the view stands at 64 degrees
    // when the globe is stopped. Stopping bars new starts but leaves this run alone.
    w.frames(5);
    w.earth().doStopTheEarth(true);
    w.frames(40);
    EXPECT_FLOAT_EQ(w.fov(), 45.0f);
    EXPECT_TRUE(w.view().in_out);
}

TEST(OrbitChange, WithoutAMainCameraTheRunEndsWithAnErrorAndChangesNothing) {
    GlobeWorld w({kPortrait});
    settle(w);
    engine::Object* cameraObject = w.engine.scene().mainCameraHolder();
    ASSERT_NE(cameraObject, nullptr);
    w.engine.scene().destroy(*cameraObject);
    // Destruction needs a frame before the holder is gone. From then on camera() and fov() would
    // throw, so the rest of the test reads only the view, the log and the records.
    w.frames(1);
    ASSERT_EQ(w.engine.scene().mainCameraHolder(), nullptr);

    const size_t from = w.mark();
    askByRightPress(w);
    const double asked = w.clock();
    EXPECT_EQ(w.errorsContaining("orbit change: no object tagged MainCamera"), 1);
    const auto zooms = w.select("zoom", "", from);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0].text("op"), "start");
    EXPECT_TRUE(zooms[0].isNull("fov"));
    EXPECT_FLOAT_EQ(w.view().nextZoom, static_cast<float>(asked) + 0.3f) << "nextZoom stays advanced";
    // More than the 30 frames a run needs, so the missing end record and the unchanged direction
    // mean the run was abandoned, not merely late.
    w.frames(40);
    EXPECT_FALSE(w.view().in_out);
    EXPECT_TRUE(w.select("zoom", "end", from).empty());
}

}  // namespace
}  // namespace globe_test
