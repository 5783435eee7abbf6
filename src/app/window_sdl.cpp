// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL_hints.h>

#include <utility>

#include "app/window.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_backend.h"

namespace app {

namespace {

// The app's window is the SDL backend, seen through the app's interface.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(std::unique_ptr<engine::SdlBackend> backend) : backend_(std::move(backend)) {}

    engine::Vec2 screenSize() const override { return backend_->screenSize(); }
    double beginFrame(std::vector<engine::InputEvent>& events) override {
        return backend_->beginFrame(events);
    }
    void render(const engine::Scene& scene, const engine::GuiDrawList& gui) override {
        backend_->render(scene, gui);
    }
    bool closeRequested() const override { return backend_->closeRequested(); }
    void keepScreenAwake(bool on) override { backend_->keepScreenAwake(on); }
    void setNextChange(double clock) override { backend_->setNextChange(clock); }
    bool screenshot(const std::string& path, std::string* error) override {
        return backend_->screenshot(path, error);
    }

private:
    std::unique_ptr<engine::SdlBackend> backend_;
};

}  // namespace

std::unique_ptr<Window> openWindow(const WindowOptions& options, engine::Log& log, std::string* error) {
    if (options.defaultSignals) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    engine::SdlWindowSettings settings;
    settings.size = options.size;
    settings.fullscreen = options.fullscreen;
    settings.title = options.title;
    auto backend = engine::SdlBackend::open(settings, log, error);
    if (!backend) return nullptr;
    if (options.fixedFrameTime > 0) backend->setFixedFrameTime(options.fixedFrameTime);
    return std::make_unique<SdlWindow>(std::move(backend));
}

SoundDevice openSoundDevice(engine::Log& log) {
    SoundDevice sound;
    auto device = engine::SdlAudioDevice::open(log);
    sound.speech = device.get();
    sound.clips = std::move(device);
    return sound;
}

}  // namespace app
