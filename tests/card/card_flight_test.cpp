// SPDX-License-Identifier: GPL-3.0-or-later
// The card's selection and flights, driven by taps and keys on the whole scene.

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "card_scene.h"
#include "data/languages.h"

namespace {

using cardtest::CardScene;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// The point an opened card flies to while the camera's field of view is above 45; kFrontLow takes
// its place at 45 and below. Both are written for a correction ratio of 1 and are multiplied by
// the screen's ratio before they are compared: at 0.98 this one becomes (-36.75, 13.83172,
// -28.616).
const Vec3 kFrontHi{-37.5f, 14.114f, -29.2f};
const Vec3 kFrontLow{-35.95f, 13.58f, -27.95f};
const Quat kFront = engine::eulerDegrees(15.3f, 51.5f, 0);

// Positions pass through the globe's transform, so they are exact only to a few ulps.
constexpr float kPositionTolerance = 2e-4f;

::testing::AssertionResult near(Vec3 expected, Vec3 actual, float tolerance = kPositionTolerance) {
    // The tolerance bounds the straight-line distance, not the single axes, so small errors add
    // up: 1.5e-4 off on two axes is about 2.1e-4 in all and fails. A NaN coordinate fails too,
    // because the comparison is then false.
    if (glm::length(expected - actual) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << "), got (" << actual.x
           << ", " << actual.y << ", " << actual.z << ")";
}

::testing::AssertionResult sameRotation(Quat expected, Quat actual) {
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. The dot product of unit quaternions is the cosine of half the angle between them,
    // which makes the limit of 1e-6 allow a difference of roughly 0.16 degrees.
    if (std::abs(glm::dot(expected, actual)) > 1 - 1e-6f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w
           << "), got (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

// Multiplies all three axes, height included, so the result lies on the line from the origin
// through the front position. A ratio below 1 brings the card nearer the origin, one above 1 takes
// it farther out.
Vec3 scaled(float ratio, Vec3 front) {
    return {ratio * front.x, ratio * front.y, ratio * front.z};
}

// How far along the line from `a` to `b` the point `p` lies (0 at a, 1 at b),
// and how far off the line it is.
std::pair<float, float> alongLine(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 d = b - a;
    const float share = glm::dot(p - a, d) / glm::dot(d, d);
    return {share, glm::length(a + d * share - p)};
}

float angleBetween(Quat a, Quat b) {
    return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b)))));
}

TEST(CardFlyIn, TenEasedMovesOnePerFrameTurningAndGrowingNameFirstCallLast) {
    // Short clips: the name has ended when the card arrives, so the call plays at once.
    CardScene scene({1080, 2340}, 0.05);
    const auto [n, pixel] = scene.centralCard();
    engine::Transform& t = scene.cardTransform(n);
    const Vec3 back = t.position();
    const Quat backRotation = t.rotation();
    const Vec3 target{-36.75f, 13.83172f, -28.616f};
    const Vec3 restScale = t.localScale();

    scene.machine.touchDown(0, pixel);
    scene.machine.step();
    const long long tapFrame = scene.engine.frame();
    scene.liftAt(pixel);

    EXPECT_TRUE(scene.card(n).view().zoomed);
    EXPECT_EQ(scene.card(n).view().correctionRatio, 0.98f);
    EXPECT_EQ(scene.playFrames(cardtest::nameClip(n)), std::vector<long long>{tapFrame})
        << "the name is asked for in the frame of the tap";
    EXPECT_TRUE(scene.globe().view().stopTheEarth);
    EXPECT_EQ(scene.globe().view().rotation, 0.0f);

    // Every frame the card moves on along the straight line, eased (slow at both
    // ends), turns toward the viewer and takes the open card's size, 3.
    float lastShare = 0, lastAngle = angleBetween(backRotation, kFront), lastScale = restScale.x;
    for (int move = 1; move <= 10; ++move) {
        const auto [share, off] = alongLine(back, target, t.position());
        EXPECT_LT(off, 1e-3f) << "after move " << move;
        EXPECT_GT(share, lastShare) << "after move " << move;
        const float p = static_cast<float>(move) / 10;
        EXPECT_NEAR(share, p * p * (3 - 2 * p), 1e-4f) << "after move " << move;
        const float angle = angleBetween(t.rotation(), kFront);
        EXPECT_LE(angle, lastAngle + 1e-5f) << "after move " << move;
        EXPECT_LE(std::abs(t.localScale().x - 3), std::abs(lastScale - 3) + 1e-5f) << "after move " << move;
        lastShare = share, lastAngle = angle, lastScale = t.localScale().x;
        if (move < 10) {
            EXPECT_FALSE(scene.card(n).view().showAnimalName) << "after move " << move;
        }
        EXPECT_TRUE(scene.playFrames(cardtest::callClip(n)).empty()) << "after move " << move;
        scene.machine.step();
    }

    EXPECT_TRUE(near(target, t.position()));
    EXPECT_TRUE(sameRotation(kFront, t.rotation()));
    EXPECT_EQ(t.localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(scene.playFrames(cardtest::callClip(n)), std::vector<long long>{tapFrame + 10});
    const auto v = scene.card(n).view();
    EXPECT_TRUE(v.showAnimalName);
    EXPECT_TRUE(v.creditsButtonAppear);
    EXPECT_TRUE(scene.globe().view().animalCardOpen);
    EXPECT_FALSE(scene.controller().view().creditsButtonAppear);
    EXPECT_EQ(t.parent(), &scene.engine.scene().findWithTag("Earth")->transform())
        << "the card stays on the globe";
}

// The aspect correction by screen size, and the front position it scales.
struct AspectCase {
    // The ratio is chosen by height / width, and each threshold belongs to the step above it: 2
    // and up gives 0.98, 1.7 and up 0.994, 1.5 and up 1, and less than that 1.01.
    float width, height;
    float correctionRatio;
};

// GoogleTest uses this operator to print the parameter when a case fails; without it the message
// would show the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const AspectCase& c) {
    return out << c.width << "x" << c.height << " -> " << c.correctionRatio;
}

class CardAspect : public ::testing::TestWithParam<AspectCase> {};

TEST_P(CardAspect, CorrectionRatioScalesTheFrontPosition) {
    const AspectCase c = GetParam();
    CardScene scene({c.width, c.height});
    scene.machine.steps(40);  // a landscape screen's first orbit change is over by then
    // The field of view is read from the camera, not assumed, because the orbit change may have
    // altered it by now. It must be read before the card opens, as its value at the tap decides
    // which front position applies.
    const bool low = scene.camera().fieldOfView <= 45;
    const int n = scene.openCentralCard();
    EXPECT_EQ(scene.card(n).view().correctionRatio, c.correctionRatio);
    EXPECT_TRUE(
        near(scaled(c.correctionRatio, low ? kFrontLow : kFrontHi), scene.cardTransform(n).position()));
}

// The cases come in pairs around the thresholds, such as 1000x2000 and 1000x1999, so that a
// comparison turned from "at least" into "more than" would fail on the exact value.
INSTANTIATE_TEST_SUITE_P(Screens, CardAspect,
                         ::testing::Values(AspectCase{1080, 2340, 0.98f},   // r 2.167
                                           AspectCase{1000, 2000, 0.98f},   // r exactly 2
                                           AspectCase{1000, 1999, 0.994f},  // just below 2
                                           AspectCase{1080, 1920, 0.994f},  // r 1.778
                                           AspectCase{1000, 1700, 0.994f},  // r exactly 1.7
                                           AspectCase{1000, 1699, 1.0f},    // just below 1.7
                                           AspectCase{1000, 1500, 1.0f},    // r exactly 1.5
                                           AspectCase{1000, 1499, 1.01f},   // just below 1.5
                                           AspectCase{1536, 2048, 1.01f},   // 3 : 4 tablet
                                           AspectCase{1000, 1000, 1.01f},   // square
                                           AspectCase{1920, 1080, 1.01f}),  // landscape
                         [](const ::testing::TestParamInfo<AspectCase>& test) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, and names must not repeat within the suite, so the sizes are
                             // cut to whole numbers and joined, as in 1080x2340.
                             return std::to_string(static_cast<int>(test.param.width)) + "x" +
                                    std::to_string(static_cast<int>(test.param.height));
                         });

// The front position by the camera's field of view at the tap.
struct OrbitCase {
    float fieldOfView;
    bool low;
};

std::ostream& operator<<(std::ostream& out, const OrbitCase& c) {
    return out << "fov " << c.fieldOfView << (c.low ? " -> low" : " -> high");
}

class CardOrbit : public ::testing::TestWithParam<OrbitCase> {};

TEST_P(CardOrbit, FieldOfViewAtTheTapChoosesTheFrontPosition) {
    const OrbitCase c = GetParam();
    CardScene scene({1080, 1920});
    // Set directly before the tap, with no frame between, so the card opens with this very value.
    // The screen's ratio is 1.778, hence the 0.994 below: at 45 the card is expected at (-35.7343,
    // 13.49852, -27.7823).
    scene.camera().fieldOfView = c.fieldOfView;
    const int n = scene.openCentralCard();
    EXPECT_TRUE(near(scaled(0.994f, c.low ? kFrontLow : kFrontHi), scene.cardTransform(n).position()));
}

// 45 itself still counts as low; 45.001 is already high.
INSTANTIATE_TEST_SUITE_P(FieldsOfView, CardOrbit,
                         ::testing::Values(OrbitCase{45.0f, true}, OrbitCase{40.0f, true},
                                           OrbitCase{45.001f, false}, OrbitCase{57.5f, false},
                                           OrbitCase{70.0f, false}));

// The fly-back, started by a second tap or by Escape, with the field of view
// possibly changed while the card was open.
struct FlyBackCase {
    // The name becomes part of the test's name, so it may hold only letters, digits and
    // underscores. The two fields of view are those at the opening tap and at the closing one;
    // where they differ, the way back does not run along the way out.
    const char* name;
    bool byEscape;
    float fovAtOpen;
    float fovAtClose;
};

std::ostream& operator<<(std::ostream& out, const FlyBackCase& c) {
    return out << c.name << " (fov " << c.fovAtOpen << " then " << c.fovAtClose << ")";
}

class CardFlyBack : public ::testing::TestWithParam<FlyBackCase> {};

TEST_P(CardFlyBack, LandsExactlyOnTheSavedPoseAndLeavesTheGlobeStill) {
    const FlyBackCase c = GetParam();
    CardScene scene({1080, 2340});
    scene.camera().fieldOfView = c.fovAtOpen;
    const auto [n, pixel] = scene.centralCard();
    engine::Transform& t = scene.cardTransform(n);
    const Vec3 back = t.position();
    const Quat backRotation = t.rotation();
    const Vec3 restScale = t.localScale();
    scene.tap(pixel);
    scene.machine.steps(12);
    ASSERT_TRUE(scene.card(n).view().showAnimalName);
    const Vec3 open = t.position();

    scene.camera().fieldOfView = c.fovAtClose;
    const Vec3 closeTarget = scaled(0.98f, c.fovAtClose <= 45 ? kFrontLow : kFrontHi);
    const Vec2 openPixel = scene.windowPixel(open);
    if (c.byEscape) {
        scene.machine.keyDown(engine::Key::Escape);
    } else {
        ASSERT_TRUE(scene.rayHitsCard(n, openPixel));
        scene.machine.touchDown(0, openPixel);
    }
    scene.machine.step();
    if (c.byEscape) {
        scene.machine.keyUp(engine::Key::Escape);
    } else {
        scene.liftAt(openPixel);
    }

    // The card flies home from where it stands, along the straight line; the
    // field of view of now does not bend its way.
    (void)closeTarget;
    const auto [share, off] = alongLine(open, back, t.position());
    EXPECT_LT(off, 1e-3f);
    EXPECT_GE(share, -1e-5f);
    EXPECT_LT(share, 0.05f) << "it starts gently";
    auto v = scene.card(n).view();
    EXPECT_FALSE(v.zoomed);
    EXPECT_FALSE(v.showAnimalName);
    EXPECT_FALSE(v.creditsButtonAppear);
    EXPECT_EQ(scene.controller().view().animalNumber, -1) << "the fly-back silences the controller";
    EXPECT_TRUE(scene.controller().view().creditsButtonAppear);
    EXPECT_TRUE(scene.globe().view().stopTheEarth) << "the globe waits for the end of the flight";

    scene.machine.runUntil(scene.engine.clock() + 1.5);
    EXPECT_TRUE(near(back, t.position()));
    EXPECT_TRUE(sameRotation(backRotation, t.rotation()));
    EXPECT_EQ(t.localScale(), restScale) << "back at its resting size";
    v = scene.card(n).view();
    EXPECT_FALSE(v.zoomed || v.showAnimalName || v.creditsButtonAppear);
    EXPECT_FALSE(scene.globe().view().stopTheEarth);
    EXPECT_FALSE(scene.globe().view().animalCardOpen);
    EXPECT_TRUE(scene.controller().view().creditsButtonAppear);
    EXPECT_TRUE(scene.controller().view().languageButtonAppear);

    // Released, the globe does not turn again by itself.
    const Quat globeTurn = scene.engine.scene().findWithTag("Earth")->transform().localRotation();
    scene.machine.steps(60);
    EXPECT_EQ(scene.globe().view().rotation, 0.0f);
    EXPECT_TRUE(
        sameRotation(globeTurn, scene.engine.scene().findWithTag("Earth")->transform().localRotation()));
    EXPECT_TRUE(near(back, t.position()));
}

INSTANTIATE_TEST_SUITE_P(Triggers, CardFlyBack,
                         ::testing::Values(FlyBackCase{"Escape", true, 70, 70},
                                           FlyBackCase{"SecondTap", false, 70, 70},
                                           FlyBackCase{"EscapeAfterOrbitChangeToLow", true, 70, 45},
                                           FlyBackCase{"SecondTapAfterOrbitChangeToHigh", false, 45, 70}),
                         [](const ::testing::TestParamInfo<FlyBackCase>& test) {
                             return std::string(test.param.name);
                         });

// The parameter tells how the card is closed: true by Escape, false by a second tap.
class CardClosedInFlight : public ::testing::TestWithParam<bool> {};

TEST_P(CardClosedInFlight, NeitherShowsItsNameNorPlaysItsCallAndLandsBack) {
    const bool byEscape = GetParam();
    CardScene scene({1080, 2340});
    const auto [n, pixel] = scene.centralCard();
    engine::Transform& t = scene.cardTransform(n);
    const Vec3 back = t.position();
    const Quat backRotation = t.rotation();
    scene.tap(pixel);  // the fly-in has made its first two moves
    ASSERT_TRUE(scene.card(n).view().zoomed);
    ASSERT_FALSE(scene.card(n).view().showAnimalName);
    if (byEscape) {
        scene.pressEscape();
    } else {
        // The card has left the pixel it was opened from, so the second tap aims at where it is
        // now. The ray check makes sure that a failure below is not just a tap that missed.
        const Vec2 flying = scene.windowPixel(t.position());
        ASSERT_TRUE(scene.rayHitsCard(n, flying));
        scene.tap(flying);
    }
    ASSERT_FALSE(scene.card(n).view().zoomed);

    // Past the end of the fly-in and on through the flight back.
    for (int frame = 0; frame < 40; ++frame) {
        scene.machine.step();
        const auto v = scene.card(n).view();
        ASSERT_FALSE(v.showAnimalName) << "frame " << frame;
        ASSERT_FALSE(v.creditsButtonAppear) << "frame " << frame;
        ASSERT_FALSE(scene.globe().view().animalCardOpen) << "frame " << frame;
        ASSERT_TRUE(scene.controller().view().creditsButtonAppear) << "frame " << frame;
    }
    scene.machine.runUntil(scene.engine.clock() + 1.5);
    EXPECT_TRUE(scene.playFrames(cardtest::callClip(n)).empty()) << "no call after the card was closed";
    EXPECT_TRUE(near(back, t.position()));
    EXPECT_TRUE(sameRotation(backRotation, t.rotation()));
    EXPECT_FALSE(scene.globe().view().stopTheEarth);
    EXPECT_EQ(scene.controller().view().animalNumber, -1);

    // It opens again as usual.
    scene.tap(pixel);
    scene.machine.steps(12);
    EXPECT_TRUE(scene.card(n).view().showAnimalName);
    scene.machine.runUntil(scene.engine.clock() + 3.0);  // the call waits for the name
    // The count covers the whole run, so a single call also shows that the flight closed halfway
    // added none.
    EXPECT_EQ(scene.playFrames(cardtest::callClip(n)).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Triggers, CardClosedInFlight, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& test) {
                             return std::string(test.param ? "Escape" : "SecondTap");
                         });

// A visible card other than `first` whose pixel does not lie on it.
std::optional<std::pair<int, Vec2>> anotherVisibleCard(CardScene& scene, int first) {
    std::optional<std::pair<int, Vec2>> other;
    for (const auto& c : scene.visibleCards())
        if (c.first != first && !scene.rayHitsCard(first, c.second) && scene.rayHitsCard(c.first, c.second))
            other = c;
    return other;
}

TEST(CardSelection, TapOnASecondCardWhileOneIsOpenDoesNothing) {
    CardScene scene({1080, 2340});
    const int first = scene.openCentralCard();
    const Vec3 firstOpen = scene.cardTransform(first).position();

    const auto other = anotherVisibleCard(scene, first);
    ASSERT_TRUE(other.has_value());
    const auto [second, pixel] = *other;
    const Vec3 secondRest = scene.cardTransform(second).position();
    // The tap begins with the next frame, so records from this number on leave out the sounds of
    // opening the first card.
    const long long tapFrame = scene.engine.frame() + 1;

    scene.tap(pixel);
    scene.machine.steps(20);
    EXPECT_FALSE(scene.card(second).view().zoomed);
    EXPECT_TRUE(near(secondRest, scene.cardTransform(second).position()));
    EXPECT_TRUE(scene.playFrames(cardtest::nameClip(second)).empty());
    EXPECT_TRUE(scene.recordsOf("audio", tapFrame).empty()) << "nothing is played or stopped";
    EXPECT_TRUE(scene.card(first).view().showAnimalName);
    EXPECT_TRUE(near(firstOpen, scene.cardTransform(first).position()));
    EXPECT_TRUE(scene.globe().view().animalCardOpen);
}

TEST(CardSelection, DuringAFlyInTapsOnOtherCardsAndOnTheCardFlyingBackOpenNothing) {
    CardScene scene({1080, 2340});
    const auto [first, firstPixel] = scene.centralCard();
    // Chosen while both cards rest, before the first tap; the same pixel is used again for all
    // three taps on the second card.
    const auto other = anotherVisibleCard(scene, first);
    ASSERT_TRUE(other.has_value());
    const auto [second, secondPixel] = *other;
    const Vec3 firstRest = scene.cardTransform(first).position();
    const Vec3 secondRest = scene.cardTransform(second).position();

    scene.tap(firstPixel);  // the fly-in has made its first two moves
    ASSERT_TRUE(scene.card(first).view().zoomed);
    ASSERT_FALSE(scene.globe().view().animalCardOpen) << "the fly-in is still on its way";
    scene.tap(secondPixel);
    scene.machine.steps(12);
    EXPECT_FALSE(scene.card(second).view().zoomed);
    EXPECT_TRUE(near(secondRest, scene.cardTransform(second).position()));
    EXPECT_TRUE(scene.playFrames(cardtest::nameClip(second)).empty()) << "only the first name is said";
    ASSERT_TRUE(scene.card(first).view().showAnimalName);

    // Sent back, the first card holds the globe until it has landed: neither
    // another card nor itself opens meanwhile.
    scene.pressEscape();
    const Vec2 flyingPixel = scene.windowPixel(scene.cardTransform(first).position());
    scene.tap(secondPixel);
    scene.tap(flyingPixel);
    scene.machine.runUntil(scene.engine.clock() + 1.5);
    EXPECT_FALSE(scene.card(first).view().zoomed);
    EXPECT_FALSE(scene.card(second).view().zoomed);
    EXPECT_TRUE(near(firstRest, scene.cardTransform(first).position())) << "the saved pose is kept";
    EXPECT_TRUE(near(secondRest, scene.cardTransform(second).position()));
    EXPECT_FALSE(scene.globe().view().stopTheEarth);
    EXPECT_FALSE(scene.globe().view().animalCardOpen);
    EXPECT_TRUE(scene.controller().view().creditsButtonAppear);

    // Both rest, so the second card opens now, and one Escape only sends it back.
    scene.tap(secondPixel);
    scene.machine.steps(12);
    EXPECT_TRUE(scene.card(second).view().showAnimalName);
    scene.pressEscape();
    // The card takes the Escape for itself. Were it passed on as well, a single press would both
    // close the card and quit.
    EXPECT_FALSE(scene.engine.quitRequested());
}

TEST(CardSelection, ALanguageEntryOverTheOpenCardChoosesTheLanguageAndKeepsTheCardOpen) {
    CardScene scene({1080, 2340});
    const int n = scene.openCentralCard();
    const Vec3 open = scene.cardTransform(n).position();
    // The language button along the bottom-right edge.
    scene.tap({0.9f * scene.width(), 0.985f * scene.height()});
    ASSERT_TRUE(scene.controller().view().languageBoxAppear);

    // The first entry whose middle lies over the card.
    std::optional<std::pair<Vec2, int>> entry;
    // The entries are found by their text in what was last drawn, so the test does not depend on
    // how the box lays them out. Once an entry is set the rest is skipped, and language 0 is left
    // out because it is the one in use already.
    for (const auto& c : scene.backend.lastDrawList().commands) {
        const Vec2 middle{c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
        if (entry || c.kind != engine::GuiDrawCommand::Kind::Button || !scene.rayHitsCard(n, middle))
            continue;
        for (const data::LocaleInfo& info : data::localeTable())
            if (info.number != 0 && c.text == info.languageText) entry = {middle, info.number};
    }
    ASSERT_TRUE(entry.has_value()) << "no language entry lies over the open card";
    const long long chosenFrame = scene.engine.frame() + 1;

    scene.tap(entry->first);
    scene.machine.steps(5);
    const auto v = scene.card(n).view();
    EXPECT_TRUE(v.zoomed && v.showAnimalName) << "the card stays open";
    EXPECT_TRUE(near(open, scene.cardTransform(n).position()));
    const auto menu = scene.controller().view();
    EXPECT_FALSE(menu.languageBoxAppear);
    EXPECT_EQ(menu.localeNumber, entry->second);
    EXPECT_EQ(menu.animalNumber, n);
    // Said in the new language: its recorded name, or the call where it has no voice.
    std::vector<std::string> played;
    for (const auto& r : scene.recordsOf("audio", chosenFrame))
        if (r.field("op") == "play") played.push_back(r.field("clip"));
    // Exactly one sound: saying the name anew must not bring the arrival's call along. The slash
    // in the next check keeps the number whole, so that animal 5 is not satisfied by a clip ending
    // in 15.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].ends_with("/" + std::to_string(n))) << played[0];
    EXPECT_TRUE(scene.globe().view().animalCardOpen);
}

TEST(CardSelection, TapWhileTheCreditsBoxIsOpenDoesNotOpenTheCard) {
    CardScene scene({1080, 2340});
    // The menu's "Credits" button along the bottom-left edge.
    scene.tap({0.1f * scene.width(), 0.985f * scene.height()});
    ASSERT_TRUE(scene.controller().view().creditsBoxAppear);
    // The card is looked up with the box already open, so the pixel is one where the card itself
    // would be hit if the box did not keep the tap from it.
    const auto [n, pixel] = scene.centralCard();
    const long long tapFrame = scene.engine.frame() + 1;

    scene.tap(pixel);
    scene.machine.steps(20);
    const auto v = scene.card(n).view();
    EXPECT_FALSE(v.zoomed || v.showAnimalName || v.creditsButtonAppear);
    EXPECT_TRUE(scene.recordsOf("audio", tapFrame).empty());
    EXPECT_FALSE(scene.globe().view().stopTheEarth);
    EXPECT_FALSE(scene.globe().view().animalCardOpen);
    EXPECT_TRUE(scene.controller().view().creditsBoxAppear);
    EXPECT_TRUE(scene.controller().view().creditsButtonAppear);
}

TEST(CardEscape, WithNoCardOpenEscapeQuits) {
    CardScene scene({1080, 2340});
    scene.pressEscape();
    EXPECT_TRUE(scene.engine.quitRequested());
    EXPECT_EQ(scene.engine.quitReason(), "escape");
}

TEST(CardEscape, WithACardOpenEscapeFliesItBack) {
    CardScene scene({1080, 2340});
    const int n = scene.openCentralCard();
    scene.machine.keyDown(engine::Key::Escape);
    scene.machine.step();
    scene.machine.keyUp(engine::Key::Escape);
    EXPECT_FALSE(scene.card(n).view().zoomed);
    EXPECT_FALSE(scene.card(n).view().showAnimalName);
    // The resting cards see a card open and leave the app running.
    EXPECT_FALSE(scene.engine.quitRequested());
    // Once the card is back, Escape quits.
    scene.machine.steps(90);
    scene.pressEscape();
    EXPECT_TRUE(scene.engine.quitRequested());
}

TEST(CardEscape, WithAMenuBoxOpenEscapeClosesItAndDoesNotQuit) {
    CardScene scene({1080, 2340});
    // The "Credits" button along the bottom-left edge.
    scene.machine.mouseDown(0, {100, 2330});
    scene.machine.step();
    scene.machine.mouseUp(0, {100, 2330});
    scene.machine.step();
    ASSERT_TRUE(scene.controller().view().creditsBoxAppear);
    scene.pressEscape();
    EXPECT_FALSE(scene.controller().view().creditsBoxAppear);
    EXPECT_FALSE(scene.engine.quitRequested());
}

}  // namespace

namespace {

// Both flights move the card in every frame, without a jump at either end, and
// keep all of it in front of the globe until it lies on it again.
TEST(CardFlights, MoveEveryFrameWithoutAJumpAndStayClearOfTheGlobe) {
    for (const engine::Vec2 size : {engine::Vec2{1280, 800}, engine::Vec2{540, 1170}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" +
                     std::to_string(static_cast<int>(size.y)));
        CardScene scene(size);
        const auto [n, pixel] = scene.centralCard();
        engine::Transform& t = scene.cardTransform(n);
        const engine::Transform& earth = scene.engine.scene().findWithTag("Earth")->transform();
        const Vec3 back = t.position();
        const Vec3 front = t.position();
        (void)front;
        // The corners of the card's face (a unit square scaled by its local scale).
        const auto clearOfTheGlobe = [&] {
            float least = 1e9f;
            for (float dx : {-0.5f, 0.5f})
                for (float dy : {-0.5f, 0.5f}) {
                    const Vec3 corner = t.position() + t.rotation() * (Vec3(dx, dy, 0) * t.localScale());
                    least = std::min(least, glm::length(corner - earth.position()));
                }
            return least;
        };
        std::vector<Vec3> path{t.position()};
        scene.tap(pixel);
        for (int i = 0; i < 12; ++i) {
            path.push_back(t.position());
            EXPECT_GE(clearOfTheGlobe(), 25.0f) << "flying in, frame " << i;
            scene.machine.step();
        }
        ASSERT_TRUE(scene.card(n).view().showAnimalName);
        scene.machine.keyDown(engine::Key::Escape);
        scene.machine.step();
        scene.machine.keyUp(engine::Key::Escape);
        std::vector<float> moves;
        Vec3 last = t.position();
        for (int i = 0; i < 80 && !near(back, last); ++i) {
            scene.machine.step();
            moves.push_back(glm::length(t.position() - last));
            last = t.position();
            EXPECT_GE(clearOfTheGlobe(), 25.0f) << "flying back, frame " << i;
        }
        ASSERT_TRUE(near(back, t.position())) << "landed";
        ASSERT_GE(moves.size(), 50u) << "the flight back lasts about a second";
        const float longest = *std::max_element(moves.begin(), moves.end());
        for (size_t i = 0; i < moves.size(); ++i) {
            EXPECT_GT(moves[i], 0.0f) << "the card stood still in frame " << i << " of the flight back";
        }
        EXPECT_LT(moves.back(), 0.1f * longest) << "it lands gently, without a final jump";
        EXPECT_LT(moves.front(), 0.1f * longest) << "it sets off gently";
    }
}

}  // namespace

namespace {

// A screen turned while a card is open: the card flies home onto the globe where
// it stood, and the globe moves to fit the new screen only then, carrying it.
TEST(CardTurnedScreen, TheOpenCardLandsOnTheGlobeAndTheGlobeMovesAfterIt) {
    cardtest::CardScene scene({1280, 800});
    const int n = scene.openCentralCard();
    engine::Object& earth = *scene.engine.scene().findWithTag("Earth");
    const engine::Vec3 before = earth.transform().position();
    scene.backend.setScreenSize({540, 1170});
    scene.machine.steps(5);
    EXPECT_EQ(earth.transform().position(), before) << "the globe waits while the card is out";
    scene.pressEscape();
    scene.machine.steps(90);
    ASSERT_FALSE(scene.globe().view().stopTheEarth);
    const engine::Vec3 after = earth.transform().position();
    EXPECT_GT(glm::length(after - before), 1.0f) << "the globe moved to fit the turned screen";
    const float fromCentre = glm::length(scene.cardTransform(n).position() - after);
    EXPECT_NEAR(fromCentre, app::SceneLayout::kGlobeRadius + app::SceneLayout::kCardLift, 1e-3f);
}

}  // namespace
