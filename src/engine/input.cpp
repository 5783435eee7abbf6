// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/input.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "escape", "left", "right", "up", "down", "a", "d", "tab", "enter", "space", "shift"};
}

bool keyFromName(std::string_view name, Key* key) {
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        if (kKeyNames[i] == name) {
            *key = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}

// Key::Count is not a valid argument: it would index one past the table.
std::string_view keyName(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

const Touch& Input::touch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("touch index " + std::to_string(index) + " outside 0.." +
                                std::to_string(touchCount() - 1));
    return touches_[static_cast<size_t>(index)];
}

float Input::axis(std::string_view name) const {
    if (name != "Horizontal") return 0.0f;
    float v = 0;
    if ((arrowsTurn_ && keyHeld(Key::Right)) || keyHeld(Key::D)) v += 1;
    if ((arrowsTurn_ && keyHeld(Key::Left)) || keyHeld(Key::A)) v -= 1;
    return v;
}

// Looks at the front touch alone, so a second finger that lands while the first rests gives null.
// The pointer refers into touches_ and must not be kept across beginFrame.
const Touch* Input::firstTouchBegan() const {
    if (!touches_.empty() && touches_.front().phase == TouchPhase::Began) return &touches_.front();
    return nullptr;
}

void Input::beginFrame(const std::vector<InputEvent>& events, double clock) {
    down_.fill(false);
    up_.fill(false);
    // Touches carried over from the last frame start out resting.
    previous_.clear();
    ended_.assign(touches_.size(), false);
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        previous_.push_back(t.position);
    }
    bool anyEnded = false;
    for (const auto& e : events) {
        const Vec2 p = toScreenPoint(e.position);
        switch (e.type) {
            case InputEvent::Type::TouchDown: {
                Touch t;
                t.fingerId = e.id;
                t.phase = TouchPhase::Began;
                t.position = p;
                // With a touch that ended at clock 1.0 with tapCount 1, one that begins 10 points
                // away at 1.2 gets tapCount 2; at 1.4 the gap of 0.4 exceeds kTapInterval and the
                // count restarts at 1.
                const bool quick =
                    clock - lastTouchEnd_ <= kTapInterval && glm::length(p - lastTouchEndPos_) <= kTapRadius;
                t.tapCount = quick ? lastTapCount_ + 1 : 1;
                // A finger that is already down and touches again (a lost lift)
                // is replaced by the new touch rather than counted twice.
                const auto [it, added] = liveTouches_.try_emplace(e.id, touches_.size());
                if (added) {
                    touches_.push_back(t);
                    previous_.push_back(p);
                    ended_.push_back(false);
                } else {
                    touches_[it->second] = t;
                    previous_[it->second] = p;
                }
                break;
            }
            case InputEvent::Type::TouchMove:
                if (const auto it = liveTouches_.find(e.id); it != liveTouches_.end()) {
                    Touch& t = touches_[it->second];
                    t.position = p;
                    // A touch that begins and moves in the same frame stays Began, so
                    // firstTouchBegan still reports it.
                    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                }
                break;
            case InputEvent::Type::TouchUp:
                if (const auto it = liveTouches_.find(e.id); it != liveTouches_.end()) {
                    const Touch& t = touches_[it->second];
                    lastTouchEnd_ = clock;
                    lastTouchEndPos_ = t.position;
                    lastTapCount_ = t.tapCount;
                    // The touch is only marked here: erasing it now would shift the indices that
                    // liveTouches_ holds for later events of this frame.
                    ended_[it->second] = true;
                    anyEnded = true;
                    liveTouches_.erase(it);  // a later touch-down of this id is a new touch
                }
                break;
            case InputEvent::Type::MouseDown:
                mouse_ = p;
                if (valid(e.button)) {
                    down_[e.button] = true;
                    held_[e.button] = true;
                }
                break;
            case InputEvent::Type::MouseUp:
                mouse_ = p;
                if (valid(e.button)) {
                    up_[e.button] = true;
                    held_[e.button] = false;
                }
                break;
            case InputEvent::Type::MouseMove:
                mouse_ = p;
                break;
            case InputEvent::Type::KeyDown:
                // The press stays queued even if the key is released before the next visible
                // frame, while keyHeld_ follows the events at once.
                pendingKeys_[static_cast<size_t>(e.key)] = true;
                keyHeld_[static_cast<size_t>(e.key)] = true;
                break;
            case InputEvent::Type::KeyUp:
                keyHeld_[static_cast<size_t>(e.key)] = false;
                break;
        }
    }
    for (size_t i = 0; i < touches_.size(); ++i) {
        auto& t = touches_[i];
        t.deltaPosition = t.phase == TouchPhase::Began ? Vec2(0, 0) : t.position - previous_[i];
        // Several moves may cancel out within a frame; a touch back where it started counts as
        // resting.
        if (t.phase == TouchPhase::Moved && t.deltaPosition == Vec2(0, 0)) t.phase = TouchPhase::Stationary;
    }
    if (!anyEnded) return;
    // Drop the ended touches in one pass and renumber the live ones.
    size_t kept = 0;
    for (size_t i = 0; i < touches_.size(); ++i) {
        if (ended_[i]) continue;
        if (kept != i) touches_[kept] = touches_[i];
        // Closing the gap changes indices: if touch 0 of three ended, the other two move to 0 and
        // 1 and their map entries must follow.
        liveTouches_[touches_[kept].fingerId] = kept;
        ++kept;
    }
    touches_.resize(kept);
}

// When not visible, pendingKeys_ is left alone so that its presses reach a later frame; only the
// presses already released are cleared.
void Input::releaseKeyPresses(bool visible) {
    if (visible) {
        frameKeys_ = pendingKeys_;
        pendingKeys_.fill(false);
    } else {
        frameKeys_.fill(false);
    }
    keysVisible_ = visible;
    applyKeyVisibility();
}

void Input::applyKeyVisibility() {
    for (size_t i = 0; i < keyDown_.size(); ++i) keyDown_[i] = keysVisible_ && frameKeys_[i];
}

}  // namespace engine
