// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real machine: an SDL2 window with an OpenGL ES 3.0 context (through
// libepoxy), SDL's mouse, keyboard and touch events, and the renderer. Works
// on a desktop, under a virtual X server and on SDL's offscreen video driver
// (SDL_VIDEODRIVER=offscreen), which needs no display at all.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"

struct SDL_Window;

namespace engine {

class Log;

struct SdlWindowSettings {
    Vec2 size{1280, 800};     // window pixels
    bool fullscreen = false;  // the whole desktop; the size then follows the screen
    std::string title = "Animal Globe";
    bool resizable = false;  // the user may resize the window; the size follows each change
    bool vsync = true;       // wait for the display when it can; frames never come faster than kMaxFps
};

class SdlBackend final : public Backend {
public:
    // The most frames a second, on any display: the globe turns by a set angle
    // every frame, so a 120 Hz or 144 Hz screen would otherwise spin it faster;
    // without vsync it also keeps an idle app from spinning the CPU.
    static constexpr double kMaxFps = 60.0;
    // While the screen stays the same the loop waits on events for at most this
    // long (seconds) between frames.
    static constexpr double kIdleWait = 0.1;

    // Opens the window; null with a message that says what is missing (no display,
    // no ES 3.0 context, shaders that do not build).
    static std::unique_ptr<SdlBackend> open(const SdlWindowSettings& settings, Log& log, std::string* error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Vec2 screenSize() const override;
    double beginFrame(std::vector<InputEvent>& events) override;
    void render(const Scene& scene, const GuiDrawList& gui) override;
    bool closeRequested() const override;
    void keepScreenAwake(bool on) override;
    void setNextChange(double clock) override;
    const RenderList* renderList() const override;

    // Writes the last frame as a PNG; false with a message when it cannot.
    bool screenshot(const std::string& path, std::string* error);
    // Resizes the window as its user would (a window filling the screen keeps
    // the screen's size); the frames from the next one on lay out at the size
    // the window then has.
    void setWindowSize(Vec2 size);

    // For tests and benchmarks ------------------------------------------------------
    // Each frame's clock then moves by exactly `seconds` (0: the wall clock again).
    void setFixedFrameTime(double seconds);
    // Turns the kMaxFps pacing off (or on again).
    void setPacing(bool on);
    // Draws and shows every frame, changed or not (to measure what skipping saves).
    void setDrawEveryFrame(bool on);
    // Waits until the GPU has drawn everything asked of it.
    void finish();
    // Where the last render's time went: preparing, uploading pictures, drawing (seconds).
    struct RenderTimings {
        double prepare = 0, uploads = 0, draw = 0;
    };
    RenderTimings lastRenderTimings() const;
    // How many frames were drawn and shown; a frame the same as the one before is not.
    long long drawnFrames() const;
    // How many of those were drawn over only part of the window, where the
    // window system kept the frame before (see window_present.h).
    long long partlyDrawnFrames() const;
    // The window, for tests that ask the window system what it shows.
    SDL_Window* window() const;
    // The video driver and the GL renderer, e.g. "offscreen, llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string description() const;
    // The last frame's pixels (RGBA, top row first), drawn again from what it prepared.
    std::vector<std::uint8_t> readLastFrame(int* width, int* height);

private:
    struct State;
    explicit SdlBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
