// SPDX-License-Identifier: GPL-3.0-or-later
// Input pushed through SDL's event queue reaches the engine as the headless
// backend delivers the same gestures: after every frame both engines hold the
// same touches (ids, phases, positions, movement, tap counts), mouse buttons,
// keys and axis. Touches that SDL also reports as a mouse, key repeats and a
// lost focus are the SDL-only cases.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/headless/headless_backend.h"
#include "render_world.h"
#include "sdl_events.h"

namespace render_test {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;

// Plays each scripted gesture into two engines at once and compares a text dump of their input
// after every frame. A gesture is a list of frames, each a list of actions; pushToSdl turns an
// action into SDL events, pushToHeadless makes the matching calls on the headless machine, and
// describe renders the result as one string. Both engines must be stepped equally often, since
// phases and press flags belong to a single frame. The remaining tests open the SDL backend on its
// own to check closing, a missing display and the frame clock.
constexpr Vec2 kWindow{320, 200};

// KeyRepeat and TouchAsMouse exist only on the SDL side: pushToHeadless ignores them, so the
// engines agree only if the SDL backend adds no input for them.
enum class Act {
    Down,
    Move,
    Up,
    MouseDown,
    MouseUp,
    MouseMove,
    KeyDown,
    KeyUp,
    KeyRepeat,
    TouchAsMouse,
    FocusLost
};

// The helpers below fill this by position, so reordering the fields means changing them as well.
// Fields an action doesn't use keep their defaults.
struct Action {
    Act act;
    int finger = 0;  // the engine's id of the touch
    Vec2 p{0, 0};
    int button = 0;  // the engine's numbering: left 0, right 1
    Key key = Key::Escape;
};

Action down(int finger, Vec2 p) {
    return {Act::Down, finger, p};
}
Action move(int finger, Vec2 p) {
    return {Act::Move, finger, p};
}
Action up(int finger, Vec2 p) {
    return {Act::Up, finger, p};
}
Action mouse(Act act, int button, Vec2 p) {
    return {act, 0, p, button};
}
Action key(Act act, Key k) {
    return {act, 0, {0, 0}, 0, k};
}
Action focusLost() {
    return {Act::FocusLost};
}

using Frame = std::vector<Action>;

// The name becomes the suffix of the test's name, so it must be unique and hold only characters
// GoogleTest accepts there. An empty Frame still runs one engine frame.
struct InputCase {
    const char* name;
    std::vector<Frame> frames;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InputCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const InputCase& c, std::ostream* out) {
    *out << c.name;
}

SDL_Scancode scancode(Key k) {
    switch (k) {
        case Key::Escape:
            return SDL_SCANCODE_ESCAPE;
        case Key::Left:
            return SDL_SCANCODE_LEFT;
        case Key::Right:
            return SDL_SCANCODE_RIGHT;
        case Key::Up:
            return SDL_SCANCODE_UP;
        case Key::Down:
            return SDL_SCANCODE_DOWN;
        case Key::A:
            return SDL_SCANCODE_A;
        case Key::D:
            return SDL_SCANCODE_D;
        case Key::Tab:
            return SDL_SCANCODE_TAB;
        case Key::Enter:
            return SDL_SCANCODE_RETURN;
        case Key::Space:
            return SDL_SCANCODE_SPACE;
        case Key::Shift:
            return SDL_SCANCODE_LSHIFT;
        case Key::Count:
            break;
    }
    return SDL_SCANCODE_UNKNOWN;
}

// Anything other than 0 becomes the right button, so a middle button would need a case of its own
// here.
Uint8 sdlButton(int button) {
    return button == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
}

// SDL numbers fingers with large ids of its own.
SDL_FingerID sdlFinger(int finger) {
    // Finger 0 becomes 90210 and finger 1 becomes 90227. Since describe prints the engine's ids, a
    // backend that passed SDL's numbers straight through would not match the reference.
    return 90210 + 17 * finger;
}

void pushToSdl(const Action& a) {
    switch (a.act) {
        case Act::Down:
            pushFinger(SDL_FINGERDOWN, sdlFinger(a.finger), a.p, kWindow);
            break;
        case Act::Move:
            pushFinger(SDL_FINGERMOTION, sdlFinger(a.finger), a.p, kWindow);
            break;
        case Act::Up:
            pushFinger(SDL_FINGERUP, sdlFinger(a.finger), a.p, kWindow);
            break;
        case Act::MouseDown:
            pushMouseButton(SDL_MOUSEBUTTONDOWN, sdlButton(a.button), a.p);
            break;
        case Act::MouseUp:
            pushMouseButton(SDL_MOUSEBUTTONUP, sdlButton(a.button), a.p);
            break;
        case Act::MouseMove:
            pushMouseMotion(a.p);
            break;
        case Act::KeyDown:
            pushKey(SDL_KEYDOWN, scancode(a.key));
            break;
        case Act::KeyUp:
            pushKey(SDL_KEYUP, scancode(a.key));
            break;
        case Act::KeyRepeat:
            pushKey(SDL_KEYDOWN, scancode(a.key), true);
            break;
        case Act::TouchAsMouse:
            pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, a.p, SDL_TOUCH_MOUSEID);
            break;
        case Act::FocusLost:
            pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            break;
    }
}

// What the headless backend is given for the same gesture.
void pushToHeadless(const Action& a, engine::HeadlessMachine& m, std::array<bool, 7>& held) {
    // touchUp takes no position while the SDL event carries one, so the cases lift each finger
    // where it last was; otherwise the two sides would be told different things.
    switch (a.act) {
        case Act::Down:
            m.touchDown(a.finger, a.p);
            break;
        case Act::Move:
            m.touchMove(a.finger, a.p);
            break;
        case Act::Up:
            m.touchUp(a.finger);
            break;
        case Act::MouseDown:
            m.mouseDown(a.button, a.p);
            break;
        case Act::MouseUp:
            m.mouseUp(a.button, a.p);
            break;
        case Act::MouseMove:
            m.mouseMove(a.p);
            break;
        case Act::KeyDown:
            // The flags are indexed by the value of Key, so the array's length of 7 has to grow
            // when a key is added. They are kept here because losing the focus names no key and
            // the held ones must be remembered.
            held[static_cast<std::size_t>(a.key)] = true;
            m.keyDown(a.key);
            break;
        case Act::KeyUp:
            held[static_cast<std::size_t>(a.key)] = false;
            m.keyUp(a.key);
            break;
        case Act::KeyRepeat:
        case Act::TouchAsMouse:
            break;  // SDL's extra reports of one gesture
        // In ArrowsAndLettersSteer, Left is already up when the focus goes, so only D is released
        // here. The exchange clears the flag too, so a second loss of focus would release nothing
        // twice.
        case Act::FocusLost:
            // Keys held while the window loses the keyboard are let go.
            for (std::size_t k = 0; k < held.size(); ++k)
                if (std::exchange(held[k], false)) m.keyUp(static_cast<Key>(k));
            break;
    }
}

// One string holds the whole input state, so a failed comparison shows both sides in full. Touch
// positions are rounded to two decimals and the pointer to one, which keeps tiny float differences
// from the window-to-SDL conversion out of the comparison.
std::string describe(const engine::Input& in) {
    std::ostringstream out;
    char buffer[160];
    out << "touches " << in.touchCount() << ":";
    for (int i = 0; i < in.touchCount(); ++i) {
        const engine::Touch& t = in.touch(i);
        std::snprintf(buffer, sizeof buffer, " [id %d phase %d at %.2f,%.2f moved %.2f,%.2f taps %d]",
                      t.fingerId, static_cast<int>(t.phase), t.position.x, t.position.y, t.deltaPosition.x,
                      t.deltaPosition.y, t.tapCount);
        out << buffer;
    }
    // The three digits after each button are pressed this frame, released this frame and held, in
    // that order.
    for (int b = 0; b < 3; ++b)
        out << " button" << b << " " << in.mouseButtonDown(b) << in.mouseButtonUp(b) << in.mouseButtonHeld(b);
    std::snprintf(buffer, sizeof buffer, " pointer %.1f,%.1f", in.mousePosition().x, in.mousePosition().y);
    out << buffer << " keys";
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        out << " " << engine::keyName(static_cast<Key>(k)) << in.keyDown(static_cast<Key>(k))
            << in.keyHeld(static_cast<Key>(k));
    out << " horizontal " << in.axis("Horizontal");
    return out.str();
}

// The outer braces list frames and the inner ones the actions pushed before that frame runs. Empty
// frames check what must change with no new event, such as a lifted touch disappearing or a press
// flag clearing. In DoubleTap the second touch lands three frames after the first, 0.05 seconds at
// the headless rate, and about 3.6 pixels away, so the tap counts are compared too.
const InputCase kCases[] = {
    {"Tap", {{down(0, {100, 80})}, {}, {up(0, {100, 80})}, {}}},
    {"Drag",
     {{down(0, {250, 100})},
      {move(0, {230, 102})},
      {move(0, {200, 104})},
      {move(0, {160, 103})},
      {},
      {up(0, {160, 103})},
      {}}},
    {"TwoFingerPinch",
     {{down(0, {140, 100}), down(1, {180, 100})},
      {move(0, {130, 100}), move(1, {190, 100})},
      {move(0, {110, 98}), move(1, {210, 101})},
      {up(1, {210, 101})},
      {up(0, {110, 98})},
      {}}},
    {"DoubleTap",
     {{down(0, {160, 100})}, {up(0, {160, 100})}, {}, {down(0, {163, 98})}, {up(0, {163, 98})}, {}}},
    {"EscapeWithAutoRepeat",
     {{key(Act::KeyDown, Key::Escape)},
      {key(Act::KeyRepeat, Key::Escape)},
      {},
      {key(Act::KeyUp, Key::Escape)},
      {},
      {}}},
    {"MouseClicksLeftAndRight",
     {{mouse(Act::MouseMove, 0, {40, 50})},
      {mouse(Act::MouseDown, 0, {40, 50})},
      {mouse(Act::MouseMove, 0, {60, 55})},
      {mouse(Act::MouseUp, 0, {60, 55})},
      {mouse(Act::MouseDown, 1, {61, 56})},
      {mouse(Act::MouseUp, 1, {61, 56})},
      {}}},
    {"ArrowsAndLettersSteer",
     {{key(Act::KeyDown, Key::Left)},
      {},
      {key(Act::KeyDown, Key::D)},
      {key(Act::KeyUp, Key::Left)},
      {},
      {focusLost()},
      {},
      {key(Act::KeyDown, Key::A)},
      {key(Act::KeyUp, Key::A)},
      {}}},
    {"ATouchThatSdlAlsoReportsAsAMouse",
     {{down(0, {90, 90}), {Act::TouchAsMouse, 0, {90, 90}}}, {up(0, {90, 90})}, {}}},
};

class SdlInput : public ::testing::TestWithParam<InputCase> {};

// Each backend is declared before the engine built on it, so it is destroyed after that engine.
TEST_P(SdlInput, ReachesTheEngineAsTheHeadlessBackendDeliversIt) {
    engine::Log log;
    auto sdl = openBackend(kWindow, log);
    ASSERT_TRUE(sdl);
    engine::Engine real(*sdl);
    engine::HeadlessBackend headless(kWindow, 1.0 / 60.0);
    engine::Engine reference(headless);
    engine::HeadlessMachine machine(reference, headless);
    std::array<bool, 7> held{};

    // One quiet frame first, so the window's own start-up events are gone.
    real.runFrame();
    // The reference takes the same quiet frame, so both engines start the gesture with equal frame
    // counts.
    machine.step();
    const std::vector<Frame>& frames = GetParam().frames;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        // All of a frame's actions reach both sides before either engine runs, so two fingers put
        // down together arrive in the same frame.
        for (const Action& a : frames[f]) {
            pushToSdl(a);
            pushToHeadless(a, machine, held);
        }
        real.runFrame();
        machine.step();
        // ASSERT stops at the first frame that differs, because later frames would mostly repeat
        // the same difference.
        ASSERT_EQ(describe(real.input()), describe(reference.input())) << "after frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Gestures, SdlInput, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<InputCase>& p) { return p.param.name; });

TEST(SdlWindow, ClosingTheWindowOrQuittingEndsTheRun) {
    // Each way of closing gets a backend of its own, so the first request can't satisfy the second
    // check.
    for (const bool quit : {false, true}) {
        engine::Log log;
        auto sdl = openBackend(kWindow, log);
        ASSERT_TRUE(sdl);
        std::vector<InputEvent> events;
        // This first call takes in the start-up events and shows that they alone don't ask to
        // close.
        sdl->beginFrame(events);
        EXPECT_FALSE(sdl->closeRequested());
        if (quit) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            // SDL copies the event into its queue, so the local variable may go out of scope
            // before it is read.
            SDL_PushEvent(&e);
        } else {
            pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        }
        sdl->beginFrame(events);
        EXPECT_TRUE(sdl->closeRequested()) << (quit ? "after SDL_QUIT" : "after the window's close button");
    }
}

// Sets environment variables for one scope, then puts the old values back.
class EnvironmentFor {
public:
    // A null value unsets the variable. The old value is copied into a string before the change,
    // because setenv may invalidate the pointer getenv returned. List each name once: values are
    // put back in list order, so a repeated name would not end at its original value.
    explicit EnvironmentFor(std::vector<std::pair<std::string, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value) {
                setenv(name.c_str(), value, 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    ~EnvironmentFor() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    // nullopt marks a variable that was not set, which differs from one set to an empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SdlWindow, WithoutADisplaySaysHowToRunInstead) {
    // No display at all, and a display that does not answer.
    for (const char* display : {static_cast<const char*>(nullptr), ":97"}) {
        // SDL_VIDEODRIVER is cleared as well, since an inherited value such as offscreen would let
        // the window open without a display. The old values return at the end of each pass.
        EnvironmentFor environment(
            {{"SDL_VIDEODRIVER", nullptr}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", nullptr}});
        engine::Log log;
        std::string error;
        EXPECT_EQ(engine::SdlBackend::open({}, log, &error), nullptr);
        EXPECT_NE(
            error.find("no display: set DISPLAY or use SDL_VIDEODRIVER=offscreen, or run with --headless"),
            std::string::npos)
            << "DISPLAY " << (display ? display : "unset") << ": " << error;
    }
}

TEST(SdlWindow, TheFrameClockIsTheTimeSinceTheWindowOpened) {
    engine::Log log;
    auto sdl = openBackend(kWindow, log);
    ASSERT_TRUE(sdl);
    // With the fixed step set to 0, the checks below expect beginFrame to follow real time.
    sdl->setFixedFrameTime(0);
    std::vector<InputEvent> events;
    const double first = sdl->beginFrame(events);
    SDL_Delay(30);
    const double second = sdl->beginFrame(events);
    EXPECT_GE(first, 0.0);
    // The bound sits 5 ms under the 30 ms delay to allow for timer granularity. There is no upper
    // bound, as a busy machine may sleep longer.
    EXPECT_GE(second - first, 0.025) << "first " << first << ", second " << second;
}

}  // namespace
}  // namespace render_test
