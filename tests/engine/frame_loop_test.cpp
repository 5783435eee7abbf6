// SPDX-License-Identifier: GPL-3.0-or-later
// The frame loop: fixed steps and the key rule, clicks, messages, destruction,
// and exceptions that abandon one call only.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "test_scene.h"

using engine::Key;
using engine::Vec3;

namespace {

struct KeyCase {
    const char* name;
    // Seconds by which the clock advances from one frame to the next.
    double frameTime;
    int pressFrame;  // the frame whose events carry the press
};

class KeyRule : public ::testing::TestWithParam<KeyCase> {};

// However many fixed steps the frame of the press runs (none, one or two), the
// press reaches exactly one fixed step and the frame hooks of that same frame.
TEST_P(KeyRule, PressIsSeenByOneFixedStepAndTheFrameHooksOfThatFrame) {
    const KeyCase c = GetParam();
    TestWorld w({800, 600}, c.frameTime);
    auto& probe = w.engine.scene().create("probe").addScript<Probe>();
    // Frames count from 0, so after pressFrame steps the key goes down in time for the frame of
    // that number.
    for (int f = 0; f < c.pressFrame; ++f) w.machine.step();
    w.machine.keyDown(Key::Escape);
    // Runs on well past the press, so a press that is delivered twice or kept for a later step is
    // counted too.
    for (int f = 0; f < 6; ++f) w.machine.step();

    int fixedSeen = 0, updateSeen = 0;
    std::string fixedFrame, updateFrame;
    for (const auto& s : probe.seen) {
        if (s.rfind("escape-fixed@", 0) == 0) {
            ++fixedSeen;
            // "escape-fixed@" has 13 characters and "escape-update@" 14; what follows the @ is
            // compared as text.
            fixedFrame = s.substr(13);
        }
        if (s.rfind("escape-update@", 0) == 0) {
            ++updateSeen;
            updateFrame = s.substr(14);
        }
    }
    EXPECT_EQ(fixedSeen, 1) << c.name;
    EXPECT_EQ(updateSeen, 1) << c.name;
    // Means something only with the two counts above, since two empty strings would be equal too.
    EXPECT_EQ(fixedFrame, updateFrame)
        << c.name << ": the fixed step and the frame hooks see it in one frame";
}

// With fixed steps of 0.02 s, the clock reads 0.0083 in frame 1 at 120 fps, so no step is due. At
// 60 fps it goes from 0.0167 to 0.0333 in frame 2 and passes one step; at 25 fps it goes from 0 to
// 0.04 and takes two. The tests are named by index because GoogleTest allows no spaces or commas
// in names.
INSTANTIATE_TEST_SUITE_P(FrameRates, KeyRule,
                         ::testing::Values(KeyCase{"120 fps, no step in the press frame", 1.0 / 120, 1},
                                           KeyCase{"60 fps, one step", 1.0 / 60, 2},
                                           KeyCase{"25 fps, two steps", 1.0 / 25, 1}),
                         [](const auto& param) { return std::to_string(param.index); });

TEST(FrameLoop, FixedStepsFollowTheEngineClock) {
    TestWorld w({800, 600}, 0.1);
    auto& probe = w.engine.scene().create("probe").addScript<Probe>();
    w.machine.steps(11);  // clock 0 .. 1.0
    // The first frame is at clock 0, so eleven frames cover 1.0 s, and 50 steps in that time make
    // 0.02 s each.
    EXPECT_EQ(probe.count("fixed@"), 50);
}

TEST(FrameLoop, ClockDoesNotMoveInsideAFrameAndStartRunsBeforeTheFirstFrame) {
    TestWorld w;
    std::vector<double> clocks;
    auto& probe = w.engine.scene().create("probe").addScript<Probe>();
    bool updatedBeforeStart = false;
    bool started = false;
    probe.onStart = [&](Probe&) { started = true; };
    probe.onUpdate = [&](Probe& p) {
        // Or-ing keeps an early update on record even if later ones are in order.
        updatedBeforeStart |= !started;
        clocks.push_back(p.engine().clock());
    };
    probe.onFixed = [&](Probe& p) { clocks.push_back(p.engine().clock()); };
    w.machine.steps(3);
    EXPECT_FALSE(updatedBeforeStart);
    ASSERT_FALSE(clocks.empty());
    // The last reading comes from the third frame, two frame times after clock 0.
    EXPECT_DOUBLE_EQ(clocks.back(), 2.0 / 60.0);
}

TEST(FrameLoop, ClickGoesToTheNearestColliderAndASphereInFrontHidesWhatIsBehind) {
    TestWorld w({800, 600});
    w.camera(60);
    auto& front = w.engine.scene().create("front");
    front.transform().setLocalPosition({0, 0, 10});
    // At distance 10 with radius 2, the sphere sits on the line from the window's centre to the
    // box at 20.
    front.collider() = engine::Collider::sphere(2);
    auto& frontProbe = front.addScript<Probe>();
    auto& back = w.engine.scene().create("back");
    back.transform().setLocalPosition({0, 0, 20});
    back.collider() = engine::Collider::box({3, 3, 0.1f});
    auto& backProbe = back.addScript<Probe>();
    auto& aside = w.engine.scene().create("aside");
    aside.transform().setLocalPosition({6, 0, 20});
    aside.collider() = engine::Collider::box({3, 3, 0.1f});
    auto& asideProbe = aside.addScript<Probe>();

    w.machine.step();
    // Press and release are fed to separate frames, and together they must make exactly one click.
    w.machine.mouseDown(0, {400, 300});  // the centre of the window
    w.machine.step();
    w.machine.mouseUp(0, {400, 300});
    w.machine.step();
    EXPECT_EQ(frontProbe.count("click@"), 1);
    EXPECT_EQ(backProbe.count("click@"), 0) << "the sphere in front hides the box behind it";

    // A touch that begins drives the click as the left button does.
    const Vec3 p = w.engine.scene().mainCamera()->worldToScreenPoint({6, 0, 20});
    // The projected y is mirrored in the window height of 600 before it is passed on as a touch
    // position.
    w.machine.touchDown(0, {p.x, 600 - p.y});
    w.machine.step();
    w.machine.touchUp(0);
    w.machine.step();
    EXPECT_EQ(asideProbe.count("click@"), 1);
}

TEST(FrameLoop, DestroyedObjectIsGoneAfterTheEndOfTheFrameNotBefore) {
    TestWorld w;
    auto& victim = w.engine.scene().create("victim");
    bool destroyHook = false;
    struct Watcher : engine::Script {
        bool* flag = nullptr;
        void onDestroy() override { *flag = true; }
    };
    victim.addScript<Watcher>().flag = &destroyHook;
    // Taken while the object still exists. Afterwards the handle can be asked about it, where the
    // plain reference would dangle.
    engine::ObjectHandle handle = victim.handle();
    bool existedLaterInFrame = false;
    auto& killer = w.engine.scene().create("killer").addScript<Probe>();
    killer.onUpdate = [&](Probe& p) {
        // Frame 1 is the second and last of the two steps. Destroying in just one frame also means
        // that the handle is dereferenced while it still has an object.
        if (p.engine().frame() != 1) return;
        p.engine().scene().destroy(*handle.get());
    };
    auto& observer = w.engine.scene().create("observer").addScript<Probe>();
    observer.onUpdate = [&](Probe& p) {
        // Reads the handle in the same frame as the destroy call, when the object must still be
        // there.
        if (p.engine().frame() == 1) existedLaterInFrame = handle.exists();
    };
    w.machine.steps(2);
    EXPECT_TRUE(existedLaterInFrame);
    EXPECT_FALSE(handle.exists());
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_TRUE(destroyHook);
}

TEST(FrameLoop, AnExceptionAbandonsOnlyThatHook) {
    TestWorld w;
    auto& thrower = w.engine.scene().create("thrower").addScript<Probe>();
    // Thrown anew in each update. Three errors after three steps show that the script isn't
    // switched off after its first exception.
    thrower.onUpdate = [](Probe&) { throw std::out_of_range("index 101 outside 0..100"); };
    auto& other = w.engine.scene().create("other").addScript<Probe>();
    int otherUpdates = 0;
    other.onUpdate = [&](Probe&) { ++otherUpdates; };
    w.machine.steps(3);
    EXPECT_EQ(otherUpdates, 3);
    EXPECT_EQ(w.log.count(engine::LogLevel::Error), 3);
    // The exception's own text has to reach the log, so the cause can be found there.
    EXPECT_NE(w.log.lines.front().text.find("index 101 outside 0..100"), std::string::npos);
}

TEST(FrameLoop, MessagesReachANamedOperationAndOthersAreDropped) {
    TestWorld w;
    auto& target = w.engine.scene().create("Controller").addScript<Probe>();
    std::vector<std::string> received;
    target.registerMessage("OnTTSInit", [&](const std::string& arg) { received.push_back(arg); });
    std::vector<std::string> traced;
    // The sink records each message event, delivered or not, which is why it ends with three
    // methods while the target receives one argument.
    w.engine.setEventSink([&](std::string_view ev, const engine::Json& f) {
        if (ev == "message") traced.push_back(*f.find("method")->asString());
    });
    // The three cases in turn: a known operation, an unknown operation on a known object, and an
    // unknown object. They are queued here and handled in the step below.
    w.engine.messages().post({"Controller", "OnTTSInit", "0"});
    w.engine.messages().post({"Controller", "OnSpeechCompleted", "speech_1"});
    w.engine.messages().post({"Nobody", "OnTTSInit", "0"});
    w.machine.step();
    EXPECT_EQ(received, std::vector<std::string>{"0"});
    EXPECT_EQ(traced.size(), 3u);
    // Dropping a message is normal and must not be logged as an error.
    EXPECT_EQ(w.log.count(engine::LogLevel::Error), 0);
}

TEST(FrameLoop, RandomRangeExcludesItsUpperBoundAndAnEmptyRangeGivesItsLowerBound) {
    TestWorld w;
    // A fixed seed makes the 200 draws the same in each run, so the test can't fail by chance.
    w.engine.seedRandom(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(w.engine.randomRange(0, 2));
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
    EXPECT_EQ(w.engine.randomRange(0, 0), 0);
}

}  // namespace
