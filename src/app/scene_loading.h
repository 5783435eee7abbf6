// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene of a run: its content and settings from the asset pack, or the
// generated content of a headless run without one.

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content.h"
#include "app/settings.h"
#include "engine/services/log.h"

namespace engine {
class Engine;
}

namespace app {

struct LoadedScene {
    std::unique_ptr<SceneContent> content;
    SceneSettings settings;  // from the pack's settings.ini; empty for generated content
};

// Loads the pack at options.packDir. Without a usable pack: generated content
// (clips of options.clipSeconds, 1 s by default) when `generatedWithoutPack`,
// otherwise nothing, with the reason in `error`.
std::optional<LoadedScene> loadScene(const ContentOptions& options, bool generatedWithoutPack,
                                     engine::Log& log, std::string* error);

// A scene loading on a worker thread while the caller does something else (the
// window and its GL context take tens of milliseconds in which the pack's
// files can be read). Its log lines wait until take() passes them on, in the
// order they were written, so the log reads as if the scene had been loaded
// there and then. Dropping it unread waits for the worker and drops them.
class PendingScene {
public:
    static PendingScene start(ContentOptions options, bool generatedWithoutPack);
    PendingScene(PendingScene&&) = default;
    PendingScene& operator=(PendingScene&&) = default;
    ~PendingScene();

    // Waits for the scene; writes its log lines to `log`. Once only.
    std::optional<LoadedScene> take(engine::Log& log, std::string* error);

private:
    struct Result {
        std::optional<LoadedScene> scene;
        std::string error;
        std::vector<engine::CapturedLog::Line> lines;
    };
    explicit PendingScene(std::future<Result> result) : result_(std::move(result)) {}
    std::future<Result> result_;
};

// Builds the loaded scene in the engine.
void buildLoadedScene(engine::Engine& engine, const LoadedScene& scene);

}  // namespace app
