// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene of a run: its content and settings from the asset pack, or the
// generated content of a headless run without one.

#include <memory>
#include <optional>
#include <string>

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

// Builds the loaded scene in the engine.
void buildLoadedScene(engine::Engine& engine, const LoadedScene& scene);

}  // namespace app
