// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real backend on SDL's offscreen driver, for the render tests: a window of
// a chosen size whose frame clock moves by exactly 1/60 s a frame, optionally
// with the whole app's scene built on it from generated content (so the tests
// do not depend on the asset pack).

#include <memory>
#include <string>
#include <vector>

#include "app/content.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "support/temp_dir.h"

namespace app {
class AppServices;
}

namespace render_test {

// An RGBA picture, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* at(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// Opens an offscreen window with the fixed clock; fails the test (returns null) when it cannot.
std::unique_ptr<engine::SdlBackend> openBackend(engine::Vec2 size, engine::Log& log);

// The tests' video driver draws a resized window at its new size: SDL's
// offscreen driver keeps its drawing surface at the size the window opened with.
bool windowResizes();

// Reads back the last frame the backend drew.
Picture lastFrame(engine::SdlBackend& backend);

// Content of the scene without the asset pack: the installed NASA Earth picture
// (or a painted one), a starry backdrop and a numbered, coloured picture per animal.
std::unique_ptr<app::SceneContent> paintedContent();

// The app's scene and service wiring on the real backend, with simulated speech
// and a silent audio device.
class AppWorld {
public:
    explicit AppWorld(engine::Vec2 size);
    // The same with other content (paintedContent() by default).
    AppWorld(engine::Vec2 size, std::unique_ptr<app::SceneContent> content);
    ~AppWorld();

    bool ok() const { return backend_ != nullptr; }
    engine::Engine& engine() { return *engine_; }
    engine::SdlBackend& backend() { return *backend_; }
    void step(int frames = 1);
    Picture frame() { return lastFrame(*backend_); }

private:
    engine::Log bootLog_;
    testutil::TempDir folder_;
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::AppServices> services_;
    std::unique_ptr<app::SceneContent> content_;
};

}  // namespace render_test
