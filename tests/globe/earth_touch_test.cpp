// SPDX-License-Identifier: GPL-3.0-or-later
// The globe's touch input: drags and taps with one finger (or three and more),
// pinches with two, and the finger sensitivity of the device.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "globe_world.h"

namespace globe_test {
namespace {

using engine::Vec2;

void settle(GlobeWorld& w) {
    // Records and camera movement from the start of the landscape scene stay out of the tests this
    // way.
    w.runUntil(1.0);
}

// Expects the record's effect position under the window pixel, 50 units in front of the camera.
void expectUnder(const GlobeWorld& w, const Record& created, Vec2 window) {
    // This projects through the camera as it is now, so call it before the camera moves again
    // after the effect was created. The z of the result is the distance in front of the camera.
    const engine::Vec3 s = w.camera().worldToScreenPoint(created.vec3("position"));
    const Vec2 expected = w.screenPoint(window);
    EXPECT_NEAR(s.x, expected.x, 0.05) << "frame " << created.frame;
    EXPECT_NEAR(s.y, expected.y, 0.05) << "frame " << created.frame;
    EXPECT_NEAR(s.z, 50.0, 1e-3) << "frame " << created.frame;
}

TEST(Drag, SpinFollowsTheFingerAndStaysWhenItLiftsWhileMoving) {
    GlobeWorld w;
    settle(w);
    size_t from = w.mark();
    w.touchDown(0, kOffGlobe);
    w.frames(1);
    // The first frame of a touch has no movement: the globe stops and shows the effect.
    EXPECT_FLOAT_EQ(w.view().rotation, 0.0f);
    auto created = w.globeEffects("create", from);
    ASSERT_EQ(created.size(), 1u);
    expectUnder(w, created[0], kOffGlobe);

    from = w.mark();
    Vec2 p = kOffGlobe;
    // Each move is 10 px to the right: 10 * 0.2 = 2 degrees a frame, negative because a finger
    // going right turns the globe the negative way.
    for (int i = 0; i < 5; ++i) {
        p.x += 10;
        w.touchMove(0, p);
        const double before = w.yaw();
        w.frames(1);
        EXPECT_FLOAT_EQ(w.view().rotation, -2.0f) << "10 px right at 0.2 degrees per pixel";
        // A frame turns the globe by the spin set in the frame before. The first move therefore
        // still turns by 0, left from the touch's first frame, and the later ones by -2.
        EXPECT_NEAR(turn(before, w.yaw()), i == 0 ? 0.0 : -2.0, 1e-3) << "move " << i;
    }
    EXPECT_TRUE(w.globeEffects("create", from).empty()) << "a moving finger shows no effect";

    w.touchUp(0);
    w.frames(1);
    const double lifted = w.yaw();
    w.frames(5);
    EXPECT_FLOAT_EQ(w.view().rotation, -2.0f);
    // Lifting leaves the last spin in place: five frames at -2 degrees make -10.
    EXPECT_NEAR(turn(lifted, w.yaw()), -10.0, 1e-3);
}

TEST(Drag, AFingerThatRestsBeforeLiftingLeavesTheGlobeStill) {
    GlobeWorld w;
    settle(w);
    w.touchDown(0, kOffGlobe);
    w.frames(1);
    // 15 px at 0.2 degrees per pixel give the spin of -3.
    w.touchMove(0, kOffGlobe + Vec2(15, 0));
    w.frames(1);
    EXPECT_FLOAT_EQ(w.view().rotation, -3.0f);
    const size_t from = w.mark();
    // A frame without movement counts as a movement of 0 and sets the spin to 0, so there is
    // nothing left to keep turning when the finger lifts.
    w.frames(3);  // resting
    EXPECT_FLOAT_EQ(w.view().rotation, 0.0f);
    EXPECT_EQ(w.globeEffects("create", from).size(), 3u)
        << "a resting finger re-places the effect every frame";
    w.touchUp(0);
    w.frames(3);
    EXPECT_FLOAT_EQ(w.view().rotation, 0.0f);
}

// Only the horizontal part of a movement sets the spin. With none, the finger is treated like a
// resting one: the globe stands still and the effect is placed anew under it in each frame.
TEST(Drag, VerticalMovementOnlyStopsTheGlobeAndMovesTheEffect) {
    GlobeWorld w;
    settle(w);
    w.touchDown(0, kOffGlobe);
    w.frames(1);
    const size_t from = w.mark();
    std::vector<Vec2> path;
    for (int i = 1; i <= 4; ++i) {
        path.push_back(kOffGlobe + Vec2(0, 25.0f * static_cast<float>(i)));
        w.touchMove(0, path.back());
        w.frames(1);
        EXPECT_FLOAT_EQ(w.view().rotation, 0.0f);
    }
    const auto created = w.globeEffects("create", from);
    ASSERT_EQ(created.size(), path.size());
    for (size_t i = 0; i < path.size(); ++i) expectUnder(w, created[i], path[i]);
}

class Fingers : public testing::TestWithParam<int> {};

// Two fingers are left out because they make a pinch, which has its own tests below.
TEST_P(Fingers, OnlyTheFirstOfOneOrThreeOrMoreIsRead) {
    const int count = GetParam();
    GlobeWorld w;
    settle(w);
    std::vector<Vec2> at;
    for (int id = 0; id < count; ++id) at.push_back({60.0f + 30.0f * static_cast<float>(id), 700});
    size_t from = w.mark();
    for (int id = 0; id < count; ++id) w.touchDown(id, at[static_cast<size_t>(id)]);
    w.frames(1);
    EXPECT_FLOAT_EQ(w.view().rotation, 0.0f);
    const auto created = w.globeEffects("create", from);
    ASSERT_EQ(created.size(), 1u);
    expectUnder(w, created[0], at[0]);

    // The first finger moves right by 10 px a frame; the others run the other way.
    from = w.mark();
    for (int frame = 0; frame < 3; ++frame) {
        for (int id = 0; id < count; ++id) {
            auto& p = at[static_cast<size_t>(id)];
            // The opposite, faster movement of the others makes a wrong choice visible. For three
            // fingers the mean would be (10 - 30 - 30) / 3, about -17 px, and would spin the globe
            // the other way.
            p.x += id == 0 ? 10.0f : -30.0f;
            w.touchMove(id, p);
        }
        w.frames(1);
        EXPECT_FLOAT_EQ(w.view().rotation, -2.0f) << count << " fingers, frame " << frame;
    }
    EXPECT_TRUE(w.globeEffects("create", from).empty());
    // Three or more fingers never ask for a zoom, though the distances between them change.
    EXPECT_TRUE(w.select("zoom", "", from).empty());
}

// The parameter is a plain int without a name of its own, so the test name is made from the count,
// such as "3Fingers".
INSTANTIATE_TEST_SUITE_P(Counts, Fingers, testing::Values(1, 3, 4), [](const testing::TestParamInfo<int>& c) {
    return std::to_string(c.param) + "Fingers";
});

TEST(StoppedGlobe, AMovingFingerLeavesTheSpinAtZeroAndShowsTheEffectUnderIt) {
    GlobeWorld w;
    settle(w);
    w.earth().doStopTheEarth(true);
    const size_t from = w.mark();
    std::vector<Vec2> path{kOffGlobe};
    w.touchDown(0, path.back());
    w.frames(1);
    for (int i = 0; i < 4; ++i) {
        // On a running globe 20 px would give a spin of -4 and no effect. A stopped globe keeps 0
        // and shows the effect even while the finger moves.
        path.push_back(path.back() + Vec2(20, 5));
        w.touchMove(0, path.back());
        const double before = w.yaw();
        w.frames(1);
        EXPECT_FLOAT_EQ(w.view().rotation, 0.0f);
        EXPECT_NEAR(turn(before, w.yaw()), 0.0, 1e-4);
    }
    const auto created = w.globeEffects("create", from);
    ASSERT_EQ(created.size(), path.size()) << "one effect for every frame of the touch";
    for (size_t i = 0; i < path.size(); ++i) expectUnder(w, created[i], path[i]);
    // Five effects are created, one for the touch and four for the moves; the last one is still
    // there, so four are destroyed.
    EXPECT_EQ(w.globeEffects("destroy", from).size(), path.size() - 1) << "each replaces the one before";
}

struct Device {
    const char* name;
    friend void PrintTo(const Device& c, std::ostream* os) { *os << c.name; }
    const char* operatingSystem;
    float sensitivity;
    float spin;  // after a finger moves right by 10 px in a frame
};

class DeviceSensitivity : public testing::TestWithParam<Device> {};

TEST_P(DeviceSensitivity, ScalesTheFingerMovement) {
    const Device& d = GetParam();
    GlobeWorld w({kPortrait, d.operatingSystem});
    w.frames(1);
    EXPECT_FLOAT_EQ(w.view().sensitivityCorrection, d.sensitivity);
    w.touchDown(0, kOffGlobe);
    w.frames(1);
    w.touchMove(0, kOffGlobe + Vec2(10, 0));
    w.frames(1);
    EXPECT_FLOAT_EQ(w.view().rotation, d.spin);
}

// The name is searched for "iPhone" at any position and with exact case: "Apple iPhone 12"
// matches, "IPHONE" and "iPadOS" do not. A match halves the sensitivity, so 10 px give 10 * 0.1 =
// 1 degree in place of 2.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceSensitivity,
                         testing::Values(Device{"Desktop", "Linux 6.1.0 x86_64", 0.2f, -2.0f},
                                         Device{"IPhone", "iPhone OS 17.4 (iPhone15,2)", 0.1f, -1.0f},
                                         Device{"NameInTheMiddle", "Apple iPhone 12", 0.1f, -1.0f},
                                         Device{"OtherCase", "IPHONE", 0.2f, -2.0f},
                                         Device{"Tablet", "iPadOS 17.4", 0.2f, -2.0f}),
                         CaseName());

struct PinchCase {
    const char* name;
    friend void PrintTo(const PinchCase& c, std::ostream* os) { *os << c.name; }
    bool inOut;           // direction of the next orbit change when the pinch starts
    Vec2 a0, b0, a1, b1;  // the two fingers' first and second positions (window pixels)
    bool asks;
};

class Pinch : public testing::TestWithParam<PinchCase> {};

TEST_P(Pinch, AsksForAnOrbitChangeOnlyInTheDirectionOfInOut) {
    const PinchCase& c = GetParam();
    GlobeWorld w({kPortrait});
    settle(w);
    if (c.inOut) {
        w.rightPress(kOffGlobe);  // one orbit change from 70 to 45 flips in_out
        // 40 frames are 0.625 s, enough for the orbit change to end and for the 0.3 s zoom gap to
        // pass, so the pinch below is not refused on account of this press.
        w.frames(40);
    }
    ASSERT_EQ(w.view().in_out, c.inOut);
    // The right press has left the spin at 0, while the other cases still have the starting 1. A
    // tap on the key gives them all the same -1, a value a pinch would visibly disturb if it
    // touched the spin.
    w.keyDown(engine::Key::Right);
    w.frames(1);
    w.keyUp(engine::Key::Right);
    w.frames(1);
    ASSERT_FLOAT_EQ(w.view().rotation, -1.0f);

    const size_t from = w.mark();
    w.touchDown(0, c.a0);
    w.touchDown(1, c.b0);
    // This frame gives both fingers a position to move from; a pinch compares the distance now
    // with the one in the frame before.
    w.frames(1);
    EXPECT_TRUE(w.select("zoom", "", from).empty()) << "fingers that just touched have not moved";
    w.touchMove(0, c.a1);
    w.touchMove(1, c.b1);
    w.frames(1);
    const auto zooms = w.select("zoom", "", from);
    EXPECT_EQ(zooms.size(), c.asks ? 1u : 0u);
    // The count above is only an EXPECT, so the list may still be empty here.
    if (c.asks && !zooms.empty()) {
        EXPECT_EQ(zooms[0].text("op"), "start");
    }
    EXPECT_FLOAT_EQ(w.view().rotation, -1.0f) << "a pinch leaves the spin alone";
    EXPECT_TRUE(w.globeEffects("create", from).empty()) << "a pinch shows no effect";
}

// The fingers start 140 px apart and end at 180, 100 or again 140. While in_out is false only a
// growing distance asks, while it is true only a shrinking one. In the last case both fingers move
// by the same (10, 30), which is no pinch at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pinch,
    testing::Values(PinchCase{"ApartWhileNarrowing", false, {60, 60}, {200, 60}, {40, 60}, {220, 60}, true},
                    PinchCase{
                        "TogetherWhileNarrowing", false, {60, 60}, {200, 60}, {80, 60}, {180, 60}, false},
                    PinchCase{"ApartWhileWidening", true, {60, 60}, {200, 60}, {40, 60}, {220, 60}, false},
                    PinchCase{"TogetherWhileWidening", true, {60, 60}, {200, 60}, {80, 60}, {180, 60}, true},
                    PinchCase{"SameDistance", false, {60, 60}, {200, 60}, {70, 90}, {210, 90}, false}),
    CaseName());

TEST(Pinch, HeldAsksEveryFrameAndIsAcceptedOncePerZoomGap) {
    GlobeWorld w({kPortrait});
    settle(w);
    Vec2 a{100, 60}, b{200, 60};
    w.touchDown(0, a);
    w.touchDown(1, b);
    w.frames(1);
    const size_t from = w.mark();
    // The distance grows by 4 px in each frame, so all 25 frames ask. The first is accepted; 19
    // frames later only 0.297 s have passed, and 20 frames make 0.3125 s, so the 21st is accepted
    // too. The other 23 are refused.
    for (int i = 0; i < 25; ++i) {
        a.x -= 2;
        b.x += 2;
        w.touchMove(0, a);
        w.touchMove(1, b);
        w.frames(1);
    }
    const auto starts = w.select("zoom", "start", from);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[1].clock - starts[0].clock, 20 * kFrame, 1e-12)
        << "the first frame more than 0.3 s on";
    EXPECT_EQ(w.select("zoom", "refused", from).size(), 23u);
}

TEST(DoubleTap, StartsAnOrbitChangeAndARestingSecondFingerKeepsAsking) {
    GlobeWorld w({kPortrait});
    settle(w);
    w.tap(kOffGlobe);
    // The mark comes after the first tap, so only the second touch is counted.
    const size_t from = w.mark();
    // The second touch need not hit the same spot: 5 px off in both directions still makes a
    // double tap.
    w.touchDown(0, kOffGlobe + Vec2(5, 5));
    w.frames(1);
    auto starts = w.select("zoom", "start", from);
    ASSERT_EQ(starts.size(), 1u) << "the second tap of a double tap starts an orbit change";
    EXPECT_FLOAT_EQ(w.fov(), 69.0f);
    // With the touch's first frame this makes 30 requests. Numbers 1 and 21 are accepted, the next
    // could only be number 41, and 28 are refused.
    w.frames(29);  // resting
    EXPECT_EQ(w.select("zoom", "start", from).size(), 2u);
    EXPECT_EQ(w.select("zoom", "refused", from).size(), 28u);
}

TEST(DoubleTap, OnAStoppedGlobeAsksAndIsRefused) {
    GlobeWorld w({kPortrait});
    settle(w);
    w.earth().doStopTheEarth(true);
    const float nextZoom = w.view().nextZoom;
    w.tap(kOffGlobe);
    const size_t from = w.mark();
    w.touchDown(0, kOffGlobe);
    w.frames(1);
    // Touch differs from the mouse here: a mouse double click on a stopped globe does not ask for
    // a zoom at all, while a double tap asks and is turned down.
    EXPECT_EQ(w.select("zoom", "refused", from).size(), 1u);
    EXPECT_TRUE(w.select("zoom", "start", from).empty());
    // A refused request must not move nextZoom, or it would delay the next one that could be
    // accepted.
    EXPECT_FLOAT_EQ(w.view().nextZoom, nextZoom);
    EXPECT_FLOAT_EQ(w.fov(), 70.0f);
    EXPECT_EQ(w.globeEffects("create", from).size(), 1u) << "the tap effect still shows";
}

}  // namespace
}  // namespace globe_test
