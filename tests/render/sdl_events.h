// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input pushed into SDL's event queue as a window system would deliver it.

#include <SDL.h>

#include "engine/math.h"

namespace render_test {

// A finger event at window pixel `p` of a window of `window` pixels (SDL normalises positions).
void pushFinger(Uint32 type, SDL_FingerID finger, engine::Vec2 p, engine::Vec2 window);
void pushMouseButton(Uint32 type, Uint8 button, engine::Vec2 p, Uint32 which = 0);
void pushMouseMotion(engine::Vec2 p, Uint32 which = 0);
void pushKey(Uint32 type, SDL_Scancode scancode, bool repeat = false);
void pushWindowEvent(SDL_WindowEventID event);

}  // namespace render_test
