// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real machine of the app: its window (SDL2 with OpenGL ES 3) and its sound
// device (SDL2_mixer). The rest of the app sees only these interfaces, so that
// a build without SDL (GLOBE_WITH_SDL off) swaps this one file pair for stand-ins
// that say the build has no window and make no sound.

#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/audio/speech_output.h"
#include "engine/backend.h"
#include "engine/services/log.h"

namespace app {

struct WindowOptions {
    engine::Vec2 size{1280, 800};
    bool fullscreen = false;
    std::string title = "Animal Globe";
    // When above 0, every frame advances the clock by exactly this much (a
    // scripted run replays the same way on the window as on the headless machine).
    double fixedFrameTime = 0;
    // Leaves SIGINT and SIGTERM their default action instead of turning them into
    // a close request (the classroom mode ignores close requests).
    bool defaultSignals = false;
};

class Window : public engine::Backend {
public:
    // Writes the last frame drawn as a PNG; false with a message when it cannot.
    virtual bool screenshot(const std::string& path, std::string* error) = 0;
    // The teacher held Shift+Ctrl+Escape for two seconds: the run ends, also
    // in the classroom mode.
    virtual bool teacherExitRequested() const { return false; }
    // Resizes the window as its user would (an input script's resize).
    virtual void resize(engine::Vec2 size) = 0;
};

// Opens the window; null with a message that says what is missing.
std::unique_ptr<Window> openWindow(const WindowOptions& options, engine::Log& log, std::string* error);

struct SoundDevice {
    std::unique_ptr<engine::AudioDevice> clips;
    engine::SpeechOutput* speech = nullptr;  // the same device's speech channel; null without one
};

// Opens the machine's sound device. Never fails: without a sound card (or
// without SDL) it runs silent after one log line.
SoundDevice openSoundDevice(engine::Log& log);

}  // namespace app
