// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/sdl_input.h"

#include <algorithm>

namespace engine {
namespace {

// Keys by their place on the keyboard, so A and D sit left and right on any layout.
bool keyOf(const SDL_Keysym& sym, Key* key) {
    switch (sym.scancode) {
        case SDL_SCANCODE_ESCAPE:
            *key = Key::Escape;
            return true;
        case SDL_SCANCODE_LEFT:
            *key = Key::Left;
            return true;
        case SDL_SCANCODE_RIGHT:
            *key = Key::Right;
            return true;
        case SDL_SCANCODE_UP:
            *key = Key::Up;
            return true;
        case SDL_SCANCODE_DOWN:
            *key = Key::Down;
            return true;
        case SDL_SCANCODE_A:
            *key = Key::A;
            return true;
        case SDL_SCANCODE_D:
            *key = Key::D;
            return true;
        case SDL_SCANCODE_TAB:
            *key = Key::Tab;
            return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            *key = Key::Enter;
            return true;
        case SDL_SCANCODE_SPACE:
            *key = Key::Space;
            return true;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            *key = Key::Shift;
            return true;
        default:
            break;
    }
    // A phone's back button closes what is open, as Escape does.
    if (sym.sym == SDLK_AC_BACK) {
        *key = Key::Escape;
        return true;
    }
    return false;
}

// Side buttons and other extras give false and leave *button as it was; translate() then drops the
// event.
bool buttonOf(Uint8 sdlButton, int* button) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            *button = 0;
            return true;
        case SDL_BUTTON_RIGHT:
            *button = 1;
            return true;
        case SDL_BUTTON_MIDDLE:
            *button = 2;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Gives a known finger the id it already has, even on a repeated touch-down. An unknown finger
// gets an id only when `begin` is set; otherwise the answer is -1. With ids 0 and 1 down, lifting
// 0 frees it, so the next finger becomes 0 again while the other stays 1.
int SdlInputTranslator::fingerId(SDL_FingerID finger, bool begin) {
    for (const Finger& f : fingers_)
        if (f.sdl == finger) return f.id;
    if (!begin) return -1;
    // The smallest id no touching finger has, as a phone numbers its touches.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({finger, id});
    return id;
}

// The ids are stored in the entries rather than taken from their positions, so erasing one finger
// does not renumber the others.
void SdlInputTranslator::releaseFinger(SDL_FingerID finger) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [finger](const Finger& f) { return f.sdl == finger; }),
                   fingers_.end());
}

void SdlInputTranslator::releaseKeys(std::vector<InputEvent>& out) {
    // The index doubles as the Key value, so the keys must number from 0 and stay below
    // Key::Count, which sizes held_.
    for (size_t k = 0; k < held_.size(); ++k) {
        if (!held_[k]) continue;
        held_[k] = false;
        out.push_back(InputEvent::keyboard(InputEvent::Type::KeyUp, static_cast<Key>(k)));
    }
}

void SdlInputTranslator::translate(const SDL_Event& e, Vec2 windowSize, std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = 0;
            // SDL can also report a touch as a mouse event, marked SDL_TOUCH_MOUSEID. Letting it
            // through would count one tap twice, as a click and as a touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || !buttonOf(e.button.button, &button)) return;
            const Vec2 p(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            out.push_back(InputEvent::mouse(e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp,
                                            button, p));
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            out.push_back(InputEvent::mouse(
                Type::MouseMove, 0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = Key::Escape;
            if (!keyOf(e.key.keysym, &key)) return;
            const bool down = e.type == SDL_KEYDOWN;
            // Auto-repeat is not a new press.
            if (down && e.key.repeat != 0) return;
            // Remembered so that releaseKeys() can send the missing KeyUp if the window loses the
            // keyboard while the key is down.
            held_[static_cast<size_t>(key)] = down;
            out.push_back(InputEvent::keyboard(down ? Type::KeyDown : Type::KeyUp, key));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool begin = e.type == SDL_FINGERDOWN;
            const int id = fingerId(e.tfinger.fingerId, begin);
            if (id < 0) return;  // a finger that touched before the window saw it
            // SDL gives finger positions as fractions of the window: (0.5, 0.25) in a 1280 x 800
            // window becomes pixel (640, 200).
            const Vec2 p(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y);
            const Type type = begin                    ? Type::TouchDown
                              : e.type == SDL_FINGERUP ? Type::TouchUp
                                                       : Type::TouchMove;
            out.push_back(InputEvent::touch(type, id, p));
            // Only after the TouchUp has been queued with its id; from here the next new finger
            // may take that id.
            if (e.type == SDL_FINGERUP) releaseFinger(e.tfinger.fingerId);
            return;
        }
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the keyboard would stay held forever.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseKeys(out);
            return;
        default:
            return;
    }
}

}  // namespace engine
