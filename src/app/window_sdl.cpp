// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <SDL_hints.h>

#include <utility>

#include "app/teacher_exit.h"
#include "app/window.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_backend.h"

namespace app {

namespace {

// The app's window is the SDL backend, seen through the app's interface.
class SdlWindow final : public Window {
public:
    // Takes sole ownership of the backend, which must not be null: the methods below forward to it
    // unchecked.
    explicit SdlWindow(std::unique_ptr<engine::SdlBackend> backend) : backend_(std::move(backend)) {}

    engine::Vec2 screenSize() const override { return backend_->screenSize(); }
    double beginFrame(std::vector<engine::InputEvent>& events) override {
        const double clock = backend_->beginFrame(events);
        readWindowKeys();
        return clock;
    }
    void render(const engine::Scene& scene, const engine::GuiDrawList& gui) override {
        backend_->render(scene, gui);
    }
    bool closeRequested() const override { return backend_->closeRequested(); }
    void keepScreenAwake(bool on) override { backend_->keepScreenAwake(on); }
    void setNextChange(double clock) override { backend_->setNextChange(clock); }
    const engine::RenderList* renderList() const override { return backend_->renderList(); }
    bool screenshot(const std::string& path, std::string* error) override {
        return backend_->screenshot(path, error);
    }

    bool teacherExitRequested() const override { return teacherExit_; }
    void resize(engine::Vec2 size) override { backend_->setWindowSize(size); }

private:
    // F11 toggles full screen; Shift+Ctrl+Escape held is the teacher's exit.
    // Both are read from the keyboard's state once the frame's events are in
    // (the scenes still see the Escape, which alone closes what is open).
    void readWindowKeys() {
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        const SDL_Keymod mods = SDL_GetModState();
        const bool f11 = keys[SDL_SCANCODE_F11] != 0;
#ifndef __EMSCRIPTEN__
        if (f11 && !f11WasDown_) toggleFullscreen();  // a browser keeps F11 for itself
#endif
        f11WasDown_ = f11;
        const bool chord =
            keys[SDL_SCANCODE_ESCAPE] != 0 && (mods & KMOD_CTRL) != 0 && (mods & KMOD_SHIFT) != 0;
        if (chordTimer_.update(chord, static_cast<double>(SDL_GetTicks64()) / 1000.0)) teacherExit_ = true;
    }
#ifndef __EMSCRIPTEN__
    void toggleFullscreen() {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        if (!window) return;
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        // The size change arrives as a window event, and the frame after it lays out anew.
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
#endif

    std::unique_ptr<engine::SdlBackend> backend_;
    bool f11WasDown_ = false;
    TeacherExit chordTimer_;
    bool teacherExit_ = false;
};

}  // namespace

std::unique_ptr<Window> openWindow(const WindowOptions& options, engine::Log& log, std::string* error) {
    if (options.defaultSignals) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    engine::SdlWindowSettings settings;
    settings.size = options.size;
    settings.fullscreen = options.fullscreen;
    settings.title = options.title;
#ifndef __EMSCRIPTEN__
    settings.resizable = true;  // the page sizes its own canvas
#endif
    auto backend = engine::SdlBackend::open(settings, log, error);
    if (!backend) return nullptr;
    if (options.fixedFrameTime > 0) backend->setFixedFrameTime(options.fixedFrameTime);
    return std::make_unique<SdlWindow>(std::move(backend));
}

SoundDevice openSoundDevice(engine::Log& log) {
    SoundDevice sound;
    auto device = engine::SdlAudioDevice::open(log);
    // One device serves both roles. The plain pointer is taken before the move, which leaves
    // device empty; the object itself stays where it is. Only clips owns it, so speech must not be
    // deleted and dangles once clips is destroyed.
    sound.speech = device.get();
    sound.clips = std::move(device);
    return sound;
}

}  // namespace app
