#pragma once
// The real window of the app (SDL2 with OpenGL ES 3).

#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/log.h"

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
};

// Opens the window; null with a message that says what is missing.
std::unique_ptr<Window> openWindow(const WindowOptions& options, engine::Log& log, std::string* error);

}  // namespace app
