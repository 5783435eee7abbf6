// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_loading.h"

#include "app/pack_location.h"
#include "app/scene_builder.h"
#include "app/translations_loader.h"
#include "engine/services/data_folder.h"

namespace app {

std::optional<LoadedScene> loadScene(const ContentOptions& options, bool generatedWithoutPack,
                                     engine::Log& log, std::string* error) {
    LoadedScene scene;
    // The reason is collected locally because `error` may be null and the log line below needs the
    // text as well.
    std::string why;
    scene.content = loadContent(options, log, &why);
    if (!scene.content && !generatedWithoutPack) {
        if (error) *error = why;
        return std::nullopt;
    }
    if (!scene.content) {
        log.debug("No asset pack (" + why + "); using generated clips");
        scene.content = generatedContent(options.clipSeconds.value_or(1.0));
    }
    // Translations are loaded for generated content too; without a pack, the search can still find
    // the folder beside the program.
    scene.content->translations =
        loadTranslations(findLocaleFolder(options.packDir, programPath(), kMessageDomain), log);
    // Generated content keeps empty settings, and returning here also avoids an error in the log
    // about an absent settings.ini.
    if (scene.content->generated) return scene;
    scene.settings = loadSettings(engine::DataFolder::join(options.packDir, "settings.ini"), log);
    return scene;
}

PendingScene PendingScene::start(ContentOptions options, bool generatedWithoutPack) {
    const auto load = [options = std::move(options), generatedWithoutPack] {
        Result result;
        engine::Log log;
        engine::CapturedLog captured;
        captured.attach(log);
        result.scene = loadScene(options, generatedWithoutPack, log, &result.error);
        result.lines = std::move(captured.lines);
        return result;
    };
#ifdef __EMSCRIPTEN__
    // The page's build has no worker threads: the scene loads here.
    std::promise<Result> done;
    done.set_value(load());
    return PendingScene(done.get_future());
#else
    return PendingScene(std::async(std::launch::async, load));
#endif
}

PendingScene::~PendingScene() {
    if (result_.valid()) result_.wait();
}

std::optional<LoadedScene> PendingScene::take(engine::Log& log, std::string* error) {
    Result result = result_.get();
    for (const engine::CapturedLog::Line& line : result.lines) log.write(line.level, line.text);
    if (!result.scene && error) *error = result.error;
    return std::move(result.scene);
}

void buildLoadedScene(engine::Engine& engine, const LoadedScene& scene) {
    // The content is dereferenced unchecked, so `scene` has to be the result of a successful
    // loadScene.
    buildScene(engine, *scene.content, scene.settings);
}

}  // namespace app
