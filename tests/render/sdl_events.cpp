// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl_events.h"

#include <gtest/gtest.h>

namespace render_test {
namespace {

// Stamps the event with the current tick and queues it; the helpers below all end here. SDL copies
// the event into its queue, so their local SDL_Event may go out of scope afterwards. A failed
// ASSERT_EQ returns from this function only: the test is marked failed, but the calling code runs
// on.
void push(SDL_Event& e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << "SDL refused the event: " << SDL_GetError();
}

}  // namespace

void pushFinger(Uint32 type, SDL_FingerID finger, engine::Vec2 p, engine::Vec2 window) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    // Finger positions are fractions of the window: pixel 320 in a window 640 wide gives 0.5. Both
    // sides of `window` must be non-zero.
    e.tfinger.x = p.x / window.x;
    e.tfinger.y = p.y / window.y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    push(e);
}

void pushMouseButton(Uint32 type, Uint8 button, engine::Vec2 p, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    // The cast cuts the fraction off, so 12.9 becomes pixel 12.
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    push(e);
}

void pushMouseMotion(engine::Vec2 p, Uint32 which) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    push(e);
}

void pushKey(Uint32 type, SDL_Scancode scancode, bool repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    push(e);
}

void pushWindowEvent(SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(event);
    push(e);
}

}  // namespace render_test
