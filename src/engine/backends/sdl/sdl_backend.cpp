// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/sdl_backend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/backends/sdl/frame_capture.h"
#include "engine/backends/sdl/gl_renderer.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/window_present.h"
#include "engine/services/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

constexpr const char* kNoDisplay =
    "no display: set DISPLAY or use SDL_VIDEODRIVER=offscreen, or run with --headless";

bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// Drivers that draw into memory only: no display, so no vsync either.
bool invisibleDriver(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

// Everything the backend owns, in one place; members go in reverse order, the
// renderer (GL objects) before the context, the context before the window.
struct SdlBackend::State {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<gl::Renderer> renderer;
    std::unique_ptr<gl::WindowPresenter> presenter;
    SdlInputTranslator input;
    Vec2 size{0, 0};
    bool closed = false;
    bool vsync = false;
    bool paced = true;   // the display alone would show more than kMaxFps frames a second
    bool pacing = true;  // tests and benchmarks turn it off
    double due = 0;      // when the current frame was due (seconds of the clock)
    Uint64 start = 0;
    Uint64 lastFrame = 0;
    double fixedFrameTime = 0;
    double fixedClock = 0;
    long long frames = 0;
    bool drewLast = true;         // the last frame was drawn (not the same as the one before)
    bool forceDraw = false;       // the window lost its pixels (exposed, resized): draw the next frame
    bool drawEveryFrame = false;  // benchmarks: draw unchanged frames too
    double wakeAt = 1e300;        // the engine's next scheduled change, as a clock value

    ~State() {
        renderer.reset();
        presenter.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    double seconds(Uint64 ticks) const {
        return static_cast<double>(ticks - start) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    void refreshSize() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        size = {static_cast<float>(w), static_cast<float>(h)};
    }
};

SdlBackend::SdlBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::open(const SdlWindowSettings& settings, Log& log,
                                             std::string* error) {
#ifdef __EMSCRIPTEN__
    // In a browser the page's canvas is the display, and SDL has one driver for it.
    const bool driverNamed = true;
#else
    const bool driverNamed = envSet("SDL_VIDEODRIVER");
#endif
    if (!driverNamed && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
        *error = kNoDisplay;
        return nullptr;
    }
    // Only real displays are tried unless a driver is named, so a display that
    // does not answer is reported instead of falling back to an unseen window.
    if (!driverNamed) SDL_SetHint(SDL_HINT_VIDEODRIVER, envSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // Touches reach the engine as touches only; it decides what a touch means for the GUI.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    auto state = std::make_unique<State>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
        return nullptr;
    }
    state->videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // The drawing follows the screen's own pixels (a 2x or 3x screen is sharp)
    // while the window's size and the layout stay in the display's points.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
    // The page's canvas follows the browser's window (a turned phone, a resized
    // window); SDL passes a new size on only to a resizable window.
    flags |= SDL_WINDOW_RESIZABLE;
#endif
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    const int width = static_cast<int>(settings.size.x), height = static_cast<int>(settings.size.y);
    state->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, flags);
    if (!state->window) {
        *error = std::string("cannot open a window on the ") + (driver ? driver : "?") +
                 " video driver: " + SDL_GetError();
        return nullptr;
    }
    state->context = SDL_GL_CreateContext(state->window);
    if (!state->context) {
        // Some displays offer only 16-bit depth buffers.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
        state->context = SDL_GL_CreateContext(state->window);
    }
    if (!state->context) {
        *error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(state->window, state->context);
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        *error =
            "the display offers no OpenGL ES 3.0 (got version " + std::to_string(epoxy_gl_version()) + ")";
        return nullptr;
    }

    if (settings.vsync) {
        // Adaptive vsync first, then plain; a driver may accept either without doing it.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // An offscreen surface accepts an interval but has no display to wait for.
    state->vsync = settings.vsync && SDL_GL_GetSwapInterval() != 0 && !invisibleDriver(driver);
    // Waiting for a display of up to 60 Hz already keeps the rate; a faster one
    // (120 Hz, 144 Hz), one whose rate is unknown, or no vsync needs the timer.
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(state->window);
    const bool slowDisplay = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
                             mode.refresh_rate > 0 && mode.refresh_rate <= kMaxFps;
#ifdef __EMSCRIPTEN__
    // In a browser the page calls each frame and keeps the rate itself; a sleep
    // here would only hold up the page.
    (void)slowDisplay;
    state->paced = false;
#else
    state->paced = !(state->vsync && slowDisplay);
#endif

    state->renderer = gl::Renderer::create(log, error);
    if (!state->renderer) return nullptr;
    state->presenter = std::make_unique<gl::WindowPresenter>(state->window);
    state->refreshSize();
    state->start = SDL_GetPerformanceCounter();
    state->lastFrame = state->start;
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(state)));
}

Vec2 SdlBackend::screenSize() const {
    return state_->size;
}

double SdlBackend::beginFrame(std::vector<InputEvent>& events) {
    State& s = *state_;
    const bool timed = s.pacing && s.fixedFrameTime <= 0 && s.frames > 0;
    // Without a swap there is no vsync to wait for: an undrawn frame is paced
    // too, and so is every frame shown by copying.
    if (timed && (s.paced || !s.drewLast || !s.presenter->swaps())) {
        // Each frame is due one period after the last one was due, so a sleep that
        // wakes early or late does not change the rate; after a stall the count restarts.
        const double period = 1.0 / kMaxFps;
        const double now = s.seconds(SDL_GetPerformanceCounter());
        s.due = now > s.due + period ? now : s.due + period;
        if (s.due > now) SDL_Delay(static_cast<Uint32>((s.due - now) * 1000.0));
    }
#ifndef __EMSCRIPTEN__
    if (timed && !s.drewLast) {
        // The screen did not change last frame: sleep until an event comes or
        // the engine's next scheduled change, and at least every kIdleWait so
        // that frame hooks and fixed steps still see the time pass (a wait of
        // kIdleWait stays well within the fixed steps one frame catches up on).
        const double now = s.seconds(SDL_GetPerformanceCounter());
        const double wake = std::min(s.wakeAt, now + kIdleWait);
        if (wake > now) {
            SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>((wake - now) * 1000.0)));
            s.due = s.seconds(SDL_GetPerformanceCounter());
        }
    }
#endif
    s.lastFrame = SDL_GetPerformanceCounter();
    // The clock starts with the first frame, so loading the scene's content
    // after the window opened does not eat into the first timed waits.
    if (s.frames == 0) {
        s.start = s.lastFrame;
        s.due = 0;
    }

    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) s.closed = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) s.closed = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) s.refreshSize();
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    s.forceDraw = true;
                    break;
                default:
                    break;
            }
        }
        s.input.translate(e, s.size, events);
    }

    double clock = 0;
    if (s.fixedFrameTime > 0) {
        if (s.frames > 0) s.fixedClock += s.fixedFrameTime;
        clock = s.fixedClock;
    } else {
        clock = s.seconds(s.lastFrame);
    }
    ++s.frames;
    return clock;
}

void SdlBackend::render(const Scene& scene, const GuiDrawList& gui) {
    State& s = *state_;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(s.window, &w, &h);
    const bool force = s.forceDraw || s.drawEveryFrame;
    // A window that lost its pixels, or a benchmark's frame, is drawn whole.
    const int age = force ? 0 : s.presenter->backBufferAge();
    s.drewLast = s.renderer->render(scene, gui, s.size, w, h, force, age);
    s.forceDraw = false;
    // An undrawn frame is not shown either: the window keeps showing the last one.
    if (s.drewLast) s.presenter->present(s.renderer->drawnRect());
}

void SdlBackend::setNextChange(double clock) {
    state_->wakeAt = clock;
}

const RenderList* SdlBackend::renderList() const {
    return state_->renderer->renderList();
}

long long SdlBackend::drawnFrames() const {
    return state_->renderer->drawnFrames();
}

long long SdlBackend::partlyDrawnFrames() const {
    return state_->renderer->partlyDrawnFrames();
}

SDL_Window* SdlBackend::window() const {
    return state_->window;
}

bool SdlBackend::closeRequested() const {
    return state_->closed;
}

#ifdef __EMSCRIPTEN__
// The page holds the browser's screen wake lock while the app wants the screen on.
// The body is JavaScript, which clang-format must leave as it stands.
// clang-format off
EM_JS(void, webKeepScreenAwake, (int on), {
    if (Module.keepScreenAwake) Module.keepScreenAwake(on !== 0);
});
// clang-format on
#endif

void SdlBackend::keepScreenAwake(bool on) {
#ifdef __EMSCRIPTEN__
    webKeepScreenAwake(on ? 1 : 0);
#endif
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::vector<std::uint8_t> SdlBackend::readLastFrame(int* width, int* height) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(state_->window, &w, &h);
    *width = w;
    *height = h;
    // The frame shown is gone from the back buffer after the swap; draw it again there.
    if (!state_->renderer->redraw()) return {};
    return gl::readFrame(w, h);
}

bool SdlBackend::screenshot(const std::string& path, std::string* error) {
    int w = 0, h = 0;
    const std::vector<std::uint8_t> pixels = readLastFrame(&w, &h);
    if (pixels.empty()) {
        *error = "no frame has been drawn yet; nothing to write to " + path;
        return false;
    }
    return gl::writePng(path, pixels, w, h, error);
}

void SdlBackend::setWindowSize(Vec2 size) {
    State& s = *state_;
    SDL_SetWindowSize(s.window, static_cast<int>(size.x), static_cast<int>(size.y));
    // The window system's own notice comes later, or never on a driver without one.
    s.refreshSize();
    s.forceDraw = true;
}

void SdlBackend::setFixedFrameTime(double seconds) {
    state_->fixedFrameTime = seconds;
}

void SdlBackend::setPacing(bool on) {
    state_->pacing = on;
}

void SdlBackend::setDrawEveryFrame(bool on) {
    state_->drawEveryFrame = on;
}

void SdlBackend::finish() {
    glFinish();
}

SdlBackend::RenderTimings SdlBackend::lastRenderTimings() const {
    const gl::Renderer::Timings& t = state_->renderer->lastTimings();
    return {t.prepare, t.uploads, t.draw};
}

std::string SdlBackend::description() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(driver ? driver : "?") + ", " + (renderer ? renderer : "?");
}

}  // namespace engine
