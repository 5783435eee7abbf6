// SPDX-License-Identifier: GPL-3.0-or-later
// The app's start-up on the real renderer (SDL's offscreen driver unless
// SDL_VIDEODRIVER names another), phase by phase, as the app runs it: the
// window and GL set-up, the services (sound device, speech, preferences), the
// wait for the pack's content (read on a worker thread meanwhile), the scene, and the first frame with the
// renderer's part of it split into preparing, uploading the pictures and drawing (and waiting for the GPU).
// Each iteration starts from nothing and ends with everything closed; the counters are milliseconds per
// start-up, and the resident memory right after the first frame.
//
// The pack is GLOBE_PACK_DIR, else the build's pack, else the installed one.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/app_services.h"
#include "app/content.h"
#include "app/scene_loading.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace {

const bool kDriverChosen = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return true;
}();

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point& mark) {
    const auto now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - mark).count();
    mark = now;
    return ms;
}

// The process's resident memory now, in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

std::string packDir() {
    if (const char* env = std::getenv("GLOBE_PACK_DIR")) return env;
    const std::string built = GLOBE_ASSET_PACK_DIR;
    return !built.empty() ? built : app::defaultPackDir();
}

void StartUp(benchmark::State& state) {
    const engine::Vec2 size(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("globe-startup-bench-" + std::to_string(::getpid()));
    std::map<std::string, double> total;
    for (auto _ : state) {
        auto mark = Clock::now();
        // As the app does: the pack's content is read on a worker thread while
        // the window opens; "content" is then the time left to wait for it.
        app::ContentOptions content;
        content.packDir = packDir();
        app::PendingScene pending = app::PendingScene::start(content, false);
        engine::Log log;
        log.setEchoToStderr(false);
        std::string error;
        engine::SdlWindowSettings settings;
        settings.size = size;
        settings.vsync = false;
        auto backend = engine::SdlBackend::open(settings, log, &error);
        if (!backend) {
            state.SkipWithError(("cannot open the window: " + error).c_str());
            return;
        }
        backend->setPacing(false);
        auto engine = std::make_unique<engine::Engine>(*backend);
        engine->log().setEchoToStderr(false);
        total["window"] += msSince(mark);

        app::ServiceOptions options;
        options.prefsFolder = prefs;
        options.dataPath = packDir();
        options.soundDevice = true;
        options.testAds = false;
        auto services = app::AppServices::create(*engine, options, &error);
        if (!services) {
            state.SkipWithError(error.c_str());
            return;
        }
        total["services"] += msSince(mark);

        auto scene = pending.take(engine->log(), &error);
        if (!scene) {
            state.SkipWithError(("cannot load the pack: " + error).c_str());
            return;
        }
        total["content"] += msSince(mark);
        scene->settings = {};  // no ad SDKs here
        app::buildLoadedScene(*engine, *scene);
        total["scene"] += msSince(mark);

        services->runFrame();
        const double frame = msSince(mark);
        backend->finish();
        total["frame_gpu_wait"] += msSince(mark);
        const engine::Engine::FrameTimings& t = engine->lastFrameTimings();
        const engine::SdlBackend::RenderTimings r = backend->lastRenderTimings();
        total["frame"] += frame;
        total["frame_scripts"] += 1000.0 * (t.start + t.fixedSteps + t.clickRay + t.frameHooks + t.routines);
        total["frame_gui"] += 1000.0 * t.gui;
        total["frame_prepare"] += 1000.0 * r.prepare;
        total["frame_uploads"] += 1000.0 * r.uploads;
        total["frame_draw_and_swap"] += 1000.0 * (t.render - r.prepare - r.uploads);
        total["rss_MiB"] += residentMiB();

        services.reset();
        engine.reset();
        backend.reset();
        total["teardown"] += msSince(mark);
    }
    std::filesystem::remove_all(prefs);
    for (const auto& [name, sum] : total)
        state.counters[name] = benchmark::Counter(sum / static_cast<double>(state.iterations()));
}
BENCHMARK(StartUp)->Args({1280, 800})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
