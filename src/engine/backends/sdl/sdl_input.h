// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's input events as the engine's: mouse buttons (left 0, right 1, middle 2)
// and motion, the keys the app knows, and fingers of a touch screen, all in
// window pixels with y down. Fingers get small ids (0, 1, ...) for as long as
// they touch; touches never pose as the mouse.

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/input.h"

namespace engine {

class SdlInputTranslator {
public:
    // Appends the engine events of one SDL event; `windowSize` scales the
    // normalised finger positions to pixels.
    void translate(const SDL_Event& event, Vec2 windowSize, std::vector<InputEvent>& out);

private:
    int fingerId(SDL_FingerID finger, bool begin);
    void releaseFinger(SDL_FingerID finger);
    void releaseKeys(std::vector<InputEvent>& out);

    struct Finger {
        SDL_FingerID sdl;
        int id;
    };
    std::vector<Finger> fingers_;
    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
};

}  // namespace engine
