// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input events of one frame and the input state that the scripts read.
//
// Event positions are window pixels (x from the left, y down from the top), as a
// window system reports them; the input state gives screen points (y up).

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class Key { Escape, Left, Right, Up, Down, A, D, Tab, Enter, Space, Shift, Count };

// "escape", "left", "right", "up", "down", "a", "d", "tab", "enter", "space",
// "shift".
bool keyFromName(std::string_view name, Key* key);
std::string_view keyName(Key key);

struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp };
    Type type = Type::MouseMove;
    int id = 0;      // finger id for touches
    int button = 0;  // 0 left, 1 right, 2 middle
    Key key = Key::Escape;
    Vec2 position{0, 0};  // window pixels, y down

    static InputEvent touch(Type t, int id, Vec2 p) { return {t, id, 0, Key::Escape, p}; }
    static InputEvent mouse(Type t, int button, Vec2 p) { return {t, 0, button, Key::Escape, p}; }
    static InputEvent keyboard(Type t, Key k) { return {t, 0, 0, k, {0, 0}}; }
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};       // screen point
    Vec2 deltaPosition{0, 0};  // movement since the last frame
    int tapCount = 1;
};

class Input {
public:
    // Quick successive taps: a touch that begins within this time of the previous
    // touch's end, and this close to where it ended, counts one more tap.
    static constexpr double kTapInterval = 0.3;
    static constexpr float kTapRadius = 40.0f;

    // Touches still on the screen this frame (a touch that ended is not counted).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Throws std::out_of_range for an index outside 0..touchCount()-1.
    const Touch& touch(int index) const;

    bool mouseButtonDown(int button) const { return valid(button) && down_[button]; }
    bool mouseButtonUp(int button) const { return valid(button) && up_[button]; }
    bool mouseButtonHeld(int button) const { return valid(button) && held_[button]; }
    Vec2 mousePosition() const { return mouse_; }

    // Went down this frame (held back to a frame with a fixed step; see Engine).
    bool keyDown(Key key) const { return keyDown_[static_cast<size_t>(key)]; }
    bool keyHeld(Key key) const { return keyHeld_[static_cast<size_t>(key)]; }
    // "Horizontal": left/right arrows and A/D, -1..1 (the arrows only while
    // they turn the globe, see setArrowsTurn). Other names give 0.
    float axis(std::string_view name) const;

    // Engine side ---------------------------------------------------------------
    void setScreenHeight(float h) { screenHeight_ = h; }
    Vec2 toScreenPoint(Vec2 window) const { return {window.x, screenHeight_ - window.y}; }
    // Applies one frame's events. Key presses go into the held-back queue.
    void beginFrame(const std::vector<InputEvent>& events, double clock);
    // Makes the queued key presses visible (or clears them) for this frame.
    void releaseKeyPresses(bool visible);
    // Hides the key presses after the first fixed step of a frame has seen them.
    void setKeyPressesVisible(bool visible) {
        keysVisible_ = visible;
        applyKeyVisibility();
    }
    // False while the arrows move the keyboard focus instead of turning the globe.
    void setArrowsTurn(bool on) { arrowsTurn_ = on; }
    // The first touch that began this frame, if any (it drives clicks and the GUI).
    const Touch* firstTouchBegan() const;

private:
    static bool valid(int b) { return b >= 0 && b < 3; }
    void applyKeyVisibility();

    std::vector<Touch> touches_;
    // Finger id -> index in touches_, for the touches that have not ended.
    std::unordered_map<int, size_t> liveTouches_;
    // Per touch, during beginFrame: its position at the end of the last frame,
    // and whether it ended in this frame.
    std::vector<Vec2> previous_;
    std::vector<bool> ended_;
    std::array<bool, 3> down_{}, up_{}, held_{};
    Vec2 mouse_{0, 0};
    std::array<bool, static_cast<size_t>(Key::Count)> keyDown_{}, keyHeld_{}, pendingKeys_{}, frameKeys_{};
    bool keysVisible_ = false;
    bool arrowsTurn_ = true;
    float screenHeight_ = 0;
    // Where and when the last touch ended, for tap counting.
    double lastTouchEnd_ = -1e9;
    Vec2 lastTouchEndPos_{0, 0};
    int lastTapCount_ = 0;
};

}  // namespace engine
