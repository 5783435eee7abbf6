// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/window_present.h"

#ifndef __EMSCRIPTEN__
#include <SDL_syswm.h>
#include <epoxy/egl.h>
#include <epoxy/glx.h>
#endif

namespace engine::gl {
namespace {

// A window system reporting no age for this many swaps (more than it has
// buffers: each is new when first drawn into) reports none at all.
constexpr int kAgeAskedSwaps = 5;

}  // namespace

// What the window system's own calls need (nothing in a browser, which only swaps).
struct WindowPresenter::Platform {
#ifndef __EMSCRIPTEN__
    Display* display = nullptr;  // GLX on X11
    GLXDrawable drawable = 0;
    EGLDisplay eglDisplay = EGL_NO_DISPLAY;  // EGL (Wayland)
    EGLSurface eglSurface = EGL_NO_SURFACE;

    int age() const {
        if (display != nullptr) {
            unsigned int value = 0;
            glXQueryDrawable(display, drawable, GLX_BACK_BUFFER_AGE_EXT, &value);
            return static_cast<int>(value);
        }
        EGLint value = 0;
        return eglQuerySurface(eglDisplay, eglSurface, EGL_BUFFER_AGE_EXT, &value) == EGL_TRUE ? value : 0;
    }
    void copy(const PixelRect& r) const {
        glXCopySubBufferMESA(display, drawable, r.x0, r.y0, r.width(), r.height());
    }
#else
    int age() const {
        return 0;
    }
    void copy(const PixelRect&) const {}
#endif
};

WindowPresenter::WindowPresenter(SDL_Window* window)
    : window_(window), platform_(std::make_unique<Platform>()) {
#ifndef __EMSCRIPTEN__
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return;
    Platform& p = *platform_;
    if (info.subsystem == SDL_SYSWM_X11) {
        // SDL makes GL contexts on X11 with GLX unless told to use EGL.
        GLXContext context = glXGetCurrentContext();
        if (context == nullptr) return;
        p.display = glXGetCurrentDisplay();
        p.drawable = glXGetCurrentDrawable();
        int screen = 0;
        if (p.display == nullptr || p.drawable == 0 ||
            glXQueryContext(p.display, context, GLX_SCREEN, &screen) != Success) {
            p.display = nullptr;
            return;
        }
        canCopy_ = epoxy_has_glx_extension(p.display, screen, "GLX_MESA_copy_sub_buffer");
        if (epoxy_has_glx_extension(p.display, screen, "GLX_EXT_buffer_age")) {
            mode_ = Mode::AskAge;
        } else if (canCopy_) {
            mode_ = Mode::Copy;
        }
    } else if (info.subsystem == SDL_SYSWM_WAYLAND) {
        p.eglDisplay = eglGetCurrentDisplay();
        p.eglSurface = eglGetCurrentSurface(EGL_DRAW);
        if (p.eglDisplay != EGL_NO_DISPLAY && p.eglSurface != EGL_NO_SURFACE &&
            epoxy_has_egl_extension(p.eglDisplay, "EGL_EXT_buffer_age"))
            mode_ = Mode::AskAge;
    }
#endif
}

WindowPresenter::~WindowPresenter() = default;

int WindowPresenter::backBufferAge() {
    switch (mode_) {
        case Mode::Swap:
            return 0;
        case Mode::Copy:
            return copyHolds_ ? 1 : 0;
        case Mode::AskAge:
        case Mode::Age:
            break;
    }
    const int age = platform_->age();
    if (age > 0) mode_ = Mode::Age;
    return age;
}

void WindowPresenter::present(const PixelRect& drawn) {
    if (mode_ == Mode::Copy) {
        // Copying leaves the back buffer as it is: the next frame starts from
        // this one. A window whose size changed is swapped once instead, which
        // takes the new size whether or not the window system has made the
        // change yet; the frame after it is drawn whole and copied whole.
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        if (w != copiedWidth_ || h != copiedHeight_) {
            copiedWidth_ = w;
            copiedHeight_ = h;
            copyHolds_ = false;
            SDL_GL_SwapWindow(window_);
            return;
        }
        const PixelRect shown = copyHolds_ ? drawn.clip(w, h) : PixelRect{0, 0, w, h};
        if (!shown.empty()) platform_->copy(shown);
        copyHolds_ = true;
        return;
    }
    // A window system that told no age for its first swaps tells none: copy instead, where it can.
    if (mode_ == Mode::AskAge && ++asked_ >= kAgeAskedSwaps && canCopy_) mode_ = Mode::Copy;
    SDL_GL_SwapWindow(window_);
}

bool WindowPresenter::swaps() const {
    return mode_ != Mode::Copy;
}

}  // namespace engine::gl
