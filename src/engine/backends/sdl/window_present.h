// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a drawn frame reaches the window, and what the back buffer holds when
// the next frame is drawn into it, so that a frame may draw only what changed
// (see frame_damage.h).
//
// - A window system that tells the back buffer's age (GLX_EXT_buffer_age,
//   EGL_EXT_buffer_age) swaps as usual; the renderer draws again what changed
//   since the frame that buffer holds.
// - Where it does not (Mesa's software rasterizer on X reports every buffer as
//   new), but can copy part of the back buffer to the window
//   (GLX_MESA_copy_sub_buffer), the back buffer is never swapped: it keeps the
//   last frame, each frame draws over what changed and copies that part.
// - Otherwise (the browser's canvas, SDL's offscreen driver) every frame is
//   drawn whole and swapped.

#include <memory>

#include <SDL.h>

#include "engine/backends/sdl/frame_damage.h"

namespace engine::gl {

class WindowPresenter {
public:
    // For `window`, whose GL context is current.
    explicit WindowPresenter(SDL_Window* window);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // What the back buffer holds now: the frame shown that many frames ago
    // (1: the last one), or 0 when nothing is known of it.
    int backBufferAge();
    // Shows the frame just drawn into the back buffer, of which `drawn` (GL
    // window coordinates) was drawn again; the rest of it is the frame before.
    void present(const PixelRect& drawn);
    // Whether showing a frame swaps buffers, which may wait for the display;
    // copying does not, so the frame loop keeps the rate itself.
    bool swaps() const;

private:
    struct Platform;
    enum class Mode { Swap, AskAge, Age, Copy };
    SDL_Window* window_;
    std::unique_ptr<Platform> platform_;
    Mode mode_ = Mode::Swap;
    bool canCopy_ = false;
    int asked_ = 0;                           // swaps whose buffer age was asked while none was told yet
    bool copyHolds_ = false;                  // in Copy mode: the back buffer holds the last frame shown
    int copiedWidth_ = 0, copiedHeight_ = 0;  // the window's size at the last frame shown in Copy mode
};

}  // namespace engine::gl
