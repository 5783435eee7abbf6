// SPDX-License-Identifier: GPL-3.0-or-later
// The globe's spin and its keyboard and mouse input, driven through the whole
// scene on the headless machine.

#include <gtest/gtest.h>

#include <vector>

#include "globe_world.h"

namespace globe_test {
namespace {

using engine::Key;
using engine::Vec2;

// Runs the scene past its first second: the landscape start's orbit change is
// over and no release can pair with the constructed doubleClickStart of 0.
void settle(GlobeWorld& w) {
    w.runUntil(1.0);
}

TEST(EarthSpin, TurnsOneDegreePerFrameBeforeAnyInput) {
    GlobeWorld w({kPortrait});
    // 150 frames keep the yaw under half a turn, so it can be compared with the frame count
    // directly, without allowing for wrap-around.
    for (int frames = 1; frames <= 150; ++frames) {
        w.frames(1);
        ASSERT_NEAR(w.yaw(), frames, 1e-3) << "after " << frames << " frames";
    }
    EXPECT_FLOAT_EQ(w.view().rotation, 1.0f);
}

struct MouseCase {
    const char* name;
    // GoogleTest finds this through the argument type and prints the case's name in place of its
    // raw bytes.
    friend void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }
    Vec2 down, up;  // window pixels
    bool stopped;
    float spin;
    bool showsEffect;
};

class MouseRelease : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseRelease, SetsTheSpinOrShowsTheTapEffect) {
    const MouseCase& c = GetParam();
    GlobeWorld w;
    settle(w);
    if (c.stopped) w.earth().doStopTheEarth(true);
    // Records are counted from here on, which leaves out whatever the start of the scene produced.
    const size_t from = w.mark();
    w.click(c.down, c.up);

    EXPECT_FLOAT_EQ(w.view().rotation, c.spin);
    const auto created = w.globeEffects("create", from);
    // This has to be an ASSERT, because created[0] is read next.
    ASSERT_EQ(created.size(), c.showsEffect ? 1u : 0u);
    if (c.showsEffect) {
        // Under the release pixel, 50 units in front of the camera.
        const engine::Vec3 s = w.camera().worldToScreenPoint(created[0].vec3("position"));
        const Vec2 expected = w.screenPoint(c.up);
        EXPECT_NEAR(s.x, expected.x, 0.05);
        EXPECT_NEAR(s.y, expected.y, 0.05);
        EXPECT_NEAR(s.z, 50.0, 1e-3);
    }
    // The globe keeps turning at the value set.
    const double before = w.yaw();
    w.frames(3);
    // The turn is signed: a spin of -1 gives -3 degrees over three frames.
    EXPECT_NEAR(turn(before, w.yaw()), 3.0 * c.spin, 1e-3);
}

// Only the horizontal difference between press and release counts, and only its sign: 140 px to
// the right gives -1, 140 px to the left gives 1. With equal x the release is a click, even after
// 240 px of vertical movement; it stops the globe and shows the effect. On a stopped globe a drag
// does neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseRelease,
    testing::Values(MouseCase{"ClickWithVerticalMovementOnly", {100, 60}, {100, 300}, false, 0.0f, true},
                    MouseCase{"DragRight", {60, 60}, {200, 80}, false, -1.0f, false},
                    MouseCase{"DragLeft", {200, 60}, {60, 60}, false, 1.0f, false},
                    MouseCase{"ClickOnAStoppedGlobe", {80, 60}, {80, 60}, true, 0.0f, true},
                    MouseCase{"DragOnAStoppedGlobe", {60, 60}, {200, 60}, true, 0.0f, false}),
    CaseName());

struct ReleasePair {
    const char* name;
    friend void PrintTo(const ReleasePair& c, std::ostream* os) { *os << c.name; }
    int gapFrames;  // between the two left releases
    Vec2 secondUp;  // where the second release happens (a different x is a drag)
    bool doubleClick;
};

class LeftReleasePair : public testing::TestWithParam<ReleasePair> {};

TEST_P(LeftReleasePair, IsADoubleClickWhenUnderThreeTenthsOfASecond) {
    const ReleasePair& c = GetParam();
    GlobeWorld w;
    settle(w);
    const size_t from = w.mark();
    w.click(kOffGlobe, kOffGlobe);
    const double first = w.clock();
    EXPECT_FLOAT_EQ(w.view().doubleClickStart, static_cast<float>(first));
    // A click takes two frames, press and release, so two are taken off the gap: 16 + 2 = 18
    // frames between the releases. The ASSERT below confirms it.
    w.frames(c.gapFrames - 2);
    w.click(kOffGlobe, c.secondUp);
    const double second = w.clock();
    ASSERT_NEAR(second - first, c.gapFrames * kFrame, 1e-12);

    const auto v = w.view();
    if (c.doubleClick) {
        // -1 means that no release is waiting for a partner, so the next one cannot pair with this
        // double click.
        EXPECT_FLOAT_EQ(v.doubleClickStart, -1.0f);
        EXPECT_FLOAT_EQ(v.lastClickTime, static_cast<float>(second));
        EXPECT_EQ(w.select("zoom", "start", from).size(), 1u);
    } else {
        // A release that comes too late becomes the first of a possible new pair. No double click
        // was reported, so lastClickTime keeps its initial 0.
        EXPECT_FLOAT_EQ(v.doubleClickStart, static_cast<float>(second));
        EXPECT_FLOAT_EQ(v.lastClickTime, 0.0f);
        EXPECT_TRUE(w.select("zoom", "", from).empty());
    }
}

// A frame lasts 1/64 s, so 18 frames are 0.281 s and 20 are 0.3125 s, on either side of the 0.3 s
// limit. The drag cases show that the second release counts even when the mouse has moved
// sideways.
INSTANTIATE_TEST_SUITE_P(Cases, LeftReleasePair,
                         testing::Values(ReleasePair{"ClicksAt0_28s", 18, kOffGlobe, true},
                                         ReleasePair{"ClicksAt0_31s", 20, kOffGlobe, false},
                                         ReleasePair{"ClickThenDragAt0_28s", 18, {200, 60}, true},
                                         ReleasePair{"ClickThenDragAt0_31s", 20, {200, 60}, false}),
                         CaseName());

// Left clicks off the globe whose releases are 8 frames (0.125 s) apart; returns the release clocks.
std::vector<double> quickClicks(GlobeWorld& w, int count) {
    std::vector<double> releases;
    for (int i = 0; i < count; ++i) {
        w.click(kOffGlobe, kOffGlobe);
        releases.push_back(w.clock());
        // With the two frames of the click this makes the eight between releases.
        w.frames(6);
    }
    return releases;
}

TEST(LeftRelease, AThirdQuickReleaseIsNoSecondDoubleClick) {
    GlobeWorld w;
    settle(w);
    const auto releases = quickClicks(w, 3);
    // The second release used up the first, so the third starts a new pair although it comes only
    // 0.125 s later.
    EXPECT_FLOAT_EQ(w.view().doubleClickStart, static_cast<float>(releases[2]));
    EXPECT_FLOAT_EQ(w.view().lastClickTime, static_cast<float>(releases[1]));
}

TEST(LeftRelease, AFourthQuickReleasePairsWithTheThird) {
    GlobeWorld w;
    settle(w);
    const size_t from = w.mark();
    const auto releases = quickClicks(w, 4);
    EXPECT_FLOAT_EQ(w.view().doubleClickStart, -1.0f);
    // The second double click moves lastClickTime even though it starts no zoom.
    EXPECT_FLOAT_EQ(w.view().lastClickTime, static_cast<float>(releases[3]));
    const auto zooms = w.select("zoom", "", from);
    ASSERT_EQ(zooms.size(), 1u) << "the second pair comes only 0.25 s after the first: no second zoom";
    EXPECT_EQ(zooms[0].clock, releases[1]);
}

struct DoubleClickCalls {
    const char* name;
    friend void PrintTo(const DoubleClickCalls& c, std::ostream* os) { *os << c.name; }
    std::vector<int> gapFrames;  // between successive right presses
    size_t starts, refused;      // zoom records
};

class OnDoubleClickRule : public testing::TestWithParam<DoubleClickCalls> {};

// The first press starts a zoom in every case, so the expected starts include it.
TEST_P(OnDoubleClickRule, StartsAZoomOnlyAfterAQuarterSecondOfQuiet) {
    const DoubleClickCalls& c = GetParam();
    GlobeWorld w({kPortrait});
    settle(w);
    const size_t from = w.mark();
    w.rightPress(kOffGlobe);
    EXPECT_FLOAT_EQ(w.view().lastClickTime, static_cast<float>(w.clock()));
    for (int gap : c.gapFrames) {
        // The press itself takes the last frame of the gap.
        w.frames(gap - 1);
        w.rightPress(kOffGlobe);
        // Every call moves lastClickTime, whether it starts a zoom or not.
        EXPECT_FLOAT_EQ(w.view().lastClickTime, static_cast<float>(w.clock()));
    }
    EXPECT_EQ(w.select("zoom", "start", from).size(), c.starts);
    EXPECT_EQ(w.select("zoom", "refused", from).size(), c.refused);
    // The globe was turning at 1 before the first press; the right presses leave it still.
    EXPECT_FLOAT_EQ(w.view().rotation, 0.0f);
}

// 16 frames are exactly 0.25 s, which is not yet enough, so no zoom is even asked for. In the
// second case the third press comes 29 frames after the only zoom but just 13, or 0.203 s, after
// the call before it, and that call counts although it started nothing. 17 frames, 0.266 s, pass
// this rule but not the zoom's own gap of 0.3 s; 20 frames pass both.
INSTANTIATE_TEST_SUITE_P(Cases, OnDoubleClickRule,
                         testing::Values(DoubleClickCalls{"SecondAfterExactly0_25s", {16}, 1, 0},
                                         DoubleClickCalls{"ThirdAt0_2sAfterTheSecond", {16, 13}, 1, 0},
                                         DoubleClickCalls{
                                             "SecondAt0_27sAsksButTheZoomGapRefuses", {17}, 1, 1},
                                         DoubleClickCalls{"SecondAt0_31sIsAccepted", {20}, 2, 0}),
                         CaseName());

TEST(StoppedGlobe, IgnoresRightPressesAndDoubleClicks) {
    GlobeWorld w({kPortrait});
    settle(w);
    w.earth().doStopTheEarth(true);
    const float doubleClickStart = w.view().doubleClickStart;
    const size_t from = w.mark();
    w.rightPress(kOffGlobe);
    w.click(kOffGlobe, kOffGlobe);
    // The releases are 2 + 2 = 4 frames apart, 0.0625 s, which would be a double click on a
    // running globe.
    w.frames(2);
    w.click(kOffGlobe, kOffGlobe);

    const auto v = w.view();
    EXPECT_TRUE(w.select("zoom", "", from).empty());
    EXPECT_FLOAT_EQ(v.lastClickTime, 0.0f);
    EXPECT_FLOAT_EQ(v.doubleClickStart, doubleClickStart);
    EXPECT_FLOAT_EQ(v.rotation, 0.0f);
    // Two clicks, two effects: the right press adds none.
    EXPECT_EQ(w.globeEffects("create", from).size(), 2u) << "clicks still show the tap effect";
}

TEST(HorizontalAxis, SetsTheSpinThatStaysAfterTheKeyIsReleased) {
    struct Step {
        Key key;
        float spin;
    };
    // The signs alternate, and the globe starts at 1, so each key has to change the spin it finds;
    // a value left over from the step before cannot pass.
    const Step steps[] = {{Key::Right, -1}, {Key::Left, 1}, {Key::D, -1}, {Key::A, 1}};
    GlobeWorld w;
    settle(w);
    for (const Step& s : steps) {
        w.keyDown(s.key);
        w.frames(3);
        EXPECT_FLOAT_EQ(w.view().rotation, s.spin) << "key " << engine::keyName(s.key) << " held";
        w.keyUp(s.key);
        w.frames(1);
        const double released = w.yaw();
        w.frames(4);
        EXPECT_FLOAT_EQ(w.view().rotation, s.spin) << "key " << engine::keyName(s.key) << " released";
        EXPECT_NEAR(turn(released, w.yaw()), 4.0 * s.spin, 1e-3);
    }
}

TEST(StoppedGlobe, StaysStillAfterReleaseUntilTheNextInput) {
    GlobeWorld w;
    settle(w);
    w.earth().doStopTheEarth(true);
    EXPECT_FLOAT_EQ(w.view().rotation, 0.0f);
    w.keyDown(Key::Right);
    w.frames(3);
    EXPECT_FLOAT_EQ(w.view().rotation, 0.0f) << "the axis cannot spin a stopped globe";
    // The key has to be up before the globe is let go, since a held axis would count as the next
    // input and spin it at once.
    w.keyUp(Key::Right);
    w.frames(1);

    w.earth().doStopTheEarth(false);
    const double yaw = w.yaw();
    w.frames(20);
    // Letting the globe go does not bring back the spin it had before the stop.
    EXPECT_NEAR(turn(yaw, w.yaw()), 0.0, 1e-4);
    EXPECT_FLOAT_EQ(w.view().rotation, 0.0f);

    w.keyDown(Key::Left);
    w.frames(1);
    EXPECT_FLOAT_EQ(w.view().rotation, 1.0f);
}

}  // namespace
}  // namespace globe_test
