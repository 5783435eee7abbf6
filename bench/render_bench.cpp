// SPDX-License-Identifier: GPL-3.0-or-later
// Frames per second of the real renderer on this machine (SDL's offscreen
// driver unless SDL_VIDEODRIVER names another): the whole app's scene as it
// idles, with a card open, and with the language box open, next to a bare
// textured globe drawn the same way, at 1280x800 and 1920x1080.
//
// Each frame runs the engine's whole frame and waits for the GPU to finish it.
// The scene uses the asset pack (GLOBE_PACK_DIR, else the build's pack, else the
// installed one) or, without one, the generated content with the installed NASA
// Earth picture.
// SteadyState measures the CPU time a second of the app left alone on its
// own clock (scene 0 the spinning globe, 1 a card open, 2 the language box),
// drawing only on change or, with every_frame set, every frame.
// With GLOBE_BENCH_SHOTS=DIR each benchmark first writes the frame it measures
// to DIR/<name>-<W>x<H>.png, to look at.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <unistd.h>

#include "app/app_services.h"
#include "app/content.h"
#include "app/scene_builder.h"
#include "app/scene_loading.h"
#include "app/state_record.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace {

enum class Scene { Full, FullCardOpen, FullLanguageBox, BareGlobe };

// Frames run before measuring: past the intro zoom, with every picture uploaded.
constexpr int kSettleFrames = 60;

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const bool kDriverChosen = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return true;
}();

engine::TexturePtr earthPicture() {
    std::string why;
    return engine::loadTexture("/usr/share/xplanet/images/earth.jpg", &why);
}

app::LoadedScene benchScene(engine::Log& log, std::string* source) {
    const char* packEnv = std::getenv("GLOBE_PACK_DIR");
    app::ContentOptions options;
    const std::string builtPack = GLOBE_ASSET_PACK_DIR;
    options.packDir = packEnv ? packEnv : !builtPack.empty() ? builtPack : app::defaultPackDir();
    options.loadSound = false;
    options.clipSeconds = 1.0;
    std::string error;
    if (auto scene = app::loadScene(options, false, log, &error)) {
        *source = "pack " + options.packDir;
        return std::move(*scene);
    }
    // Without a pack: generated clips and places, plain square pictures of the pack's size.
    app::LoadedScene scene;
    scene.content = app::generatedContent(1.0);
    auto& content = scene.content;
    content->earth = earthPicture();
    for (int i = 0; i < app::kAnimals; ++i) {
        auto t = std::make_shared<engine::Texture>();
        t->name = "card/" + std::to_string(i);
        t->width = t->height = 320;
        t->rgba.resize(320u * 320u * 4u);
        for (std::size_t p = 0; p < t->rgba.size(); p += 4) {
            t->rgba[p] = static_cast<std::uint8_t>(40 + i * 2);
            t->rgba[p + 1] = static_cast<std::uint8_t>(200 - i);
            t->rgba[p + 2] = 180;
            t->rgba[p + 3] = 255;
        }
        content->pictures[static_cast<std::size_t>(i)] = t;
    }
    *source = "generated content (no pack: " + error + ")";
    return scene;
}

// The main camera's field of view once the whole scene has run its first
// frames at this size (the landscape intro zooms to the narrow orbit), found on
// the headless machine.
float fieldOfViewAfterIntro(engine::Vec2 size) {
    engine::HeadlessBackend headless(size);
    engine::Engine e(headless);
    e.log().setEchoToStderr(false);
    const auto content = app::generatedContent(1.0);
    app::buildScene(e, *content, {});
    engine::HeadlessMachine machine(e, headless);
    machine.steps(kSettleFrames);
    return e.scene().mainCamera()->fieldOfView;
}

// A window, an engine and the chosen scene, with every service the scripts need.
struct World {
    engine::Log log;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::AppServices> services;
    app::LoadedScene loaded;
    std::filesystem::path folder;
    std::string source;

    // realTime: the window's own clock and frame pacing, as the app runs (else
    // a fixed 1/60 s a frame, drawn as fast as the machine can).
    World(engine::Vec2 size, Scene scene, std::string* error, bool realTime = false) {
        log.setEchoToStderr(false);
        engine::SdlWindowSettings settings;
        settings.size = size;
        settings.vsync = false;
        backend = engine::SdlBackend::open(settings, log, error);
        if (!backend) return;
        if (!realTime) {
            backend->setFixedFrameTime(1.0 / 60.0);
            backend->setPacing(false);
        }
        engine = std::make_unique<engine::Engine>(*backend);
        engine->log().setEchoToStderr(false);
        if (scene == Scene::BareGlobe) {
            buildBareGlobe();
            source = "NASA Earth picture";
            return;
        }
        // The app's wiring with a silent device, recorded pages, simulated English and no ads.
        folder =
            std::filesystem::temp_directory_path() / ("globe-render-bench-" + std::to_string(::getpid()));
        app::ServiceOptions options;
        options.prefsFolder = folder;
        options.dataPath = (folder / "no-data").string();
        options.speechMode = "English";
        options.testAds = false;
        services = app::AppServices::create(*engine, options, error);
        if (!services) return;
        loaded = benchScene(engine->log(), &source);
        loaded.settings = {};  // no ad SDKs here, so no ad identifiers either
        app::buildLoadedScene(*engine, loaded);
    }

    ~World() {
        services.reset();
        engine.reset();
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    // The globe alone, seen as the whole scene sees it where it is measured:
    // through the field of view that the app's intro leaves at this size.
    void buildBareGlobe() {
        engine::Scene& scene = engine->scene();
        engine::Object& camera = scene.create("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setLocalPosition(app::cameraPosition());
        camera.transform().setLocalRotation(app::cameraRotation());
        camera.addCamera().fieldOfView = fieldOfViewAfterIntro(backend->screenSize());
        engine::Object& earth = scene.create("Earth");
        earth.visual() = engine::Visual{engine::Visual::Shape::Sphere, earthPicture(), engine::kWhite, true,
                                        app::SceneLayout::kGlobeRadius};
    }

    void frame() {
        if (services) {
            services->runFrame();
        } else {
            engine->runFrame();
        }
        backend->finish();
    }

    void click(engine::Vec2 p) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(p.x);
        e.button.y = static_cast<Sint32>(p.y);
        SDL_PushEvent(&e);
        frame();
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
        frame();
    }

    // Clicks the visible card nearest the centre and waits until it has flown in.
    void openCard(engine::Vec2 size) {
        const engine::Json state = app::stateRecord(*engine);
        engine::Vec2 best{size.x / 2, size.y / 2};
        double bestDistance = 1e9;
        for (const auto& [key, value] : *state.find("visible")->asObject()) {
            const auto& xy = *value.asArray();
            const engine::Vec2 p(static_cast<float>(xy[0].asNumber()), static_cast<float>(xy[1].asNumber()));
            const double d = std::hypot(p.x - size.x / 2, p.y - size.y / 2);
            if (d < bestDistance) {
                bestDistance = d;
                best = p;
            }
        }
        click(best);
        for (int i = 0; i < 240; ++i) frame();
    }
};

void renderFrames(benchmark::State& state, Scene scene, const char* name) {
    const engine::Vec2 size(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    std::string error;
    World world(size, scene, &error);
    if (!world.backend) {
        state.SkipWithError(("cannot open the window: " + error).c_str());
        return;
    }
    // What a frame costs to draw, even one the same as the last.
    world.backend->setDrawEveryFrame(true);
    for (int i = 0; i < kSettleFrames; ++i) world.frame();
    if (scene == Scene::FullCardOpen) world.openCard(size);
    if (scene == Scene::FullLanguageBox) world.click({size.x * 0.9f, size.y * 0.985f});
    if (const char* shots = std::getenv("GLOBE_BENCH_SHOTS")) {
        const std::string path = std::string(shots) + "/" + name + "-" + std::to_string(state.range(0)) +
                                 "x" + std::to_string(state.range(1)) + ".png";
        if (!world.backend->screenshot(path, &error)) state.SkipWithError(error.c_str());
    }

    // The CPU time of every thread (llvmpipe draws on several): steadier than
    // the wall clock on a busy machine.
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) world.frame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms_per_frame"] =
        (processCpuSeconds() - cpuBefore) * 1000.0 /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetLabel(world.backend->description() + "; " + world.source);
}

// CPU seconds a second of the wall clock while the app runs as it would on a
// screen (its own clock, at most 60 frames a second) and nothing is touched:
// the globe spinning, a card open after its flight, the language box open.
// Argument 2 set: every frame drawn and shown even when nothing changed, as
// the app did before it drew only on change.
void SteadyState(benchmark::State& state) {
    const engine::Vec2 size(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
    const auto scene = static_cast<Scene>(state.range(2));
    std::string error;
    World world(size, scene, &error, true);
    if (!world.backend) {
        state.SkipWithError(("cannot open the window: " + error).c_str());
        return;
    }
    world.backend->setDrawEveryFrame(state.range(3) != 0);
    for (int i = 0; i < kSettleFrames; ++i) world.frame();
    if (scene == Scene::FullCardOpen) world.openCard(size);
    if (scene == Scene::FullLanguageBox) world.click({size.x * 0.9f, size.y * 0.985f});
    // Past the card's flight and the box's first frames, and until no sparks
    // fly (a timed shower may be under way).
    const auto sparks = [&] {
        for (const engine::Object* o : world.engine->scene().objects())
            if (o->particles() && !o->particles()->particles.empty()) return true;
        return false;
    };
    for (int i = 0; i < 120 || (sparks() && i < 900); ++i) world.frame();

    using WallClock = std::chrono::steady_clock;
    double cpu = 0, wall = 0;
    const long long drawnBefore = world.backend->drawnFrames();
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        const auto start = WallClock::now();
        while (WallClock::now() - start < std::chrono::seconds(1)) world.frame();
        const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        cpu += processCpuSeconds() - cpuBefore;
    }
    state.counters["cpu_s_per_s"] = cpu / std::max(wall, 1e-9);
    state.counters["drawn_per_s"] =
        static_cast<double>(world.backend->drawnFrames() - drawnBefore) / std::max(wall, 1e-9);
    state.SetLabel(world.backend->description());
}

void FullScene(benchmark::State& state) {
    renderFrames(state, Scene::Full, "full");
}
void FullSceneCardOpen(benchmark::State& state) {
    renderFrames(state, Scene::FullCardOpen, "card-open");
}
void FullSceneLanguageBox(benchmark::State& state) {
    renderFrames(state, Scene::FullLanguageBox, "language-box");
}
void BareTexturedGlobe(benchmark::State& state) {
    renderFrames(state, Scene::BareGlobe, "bare-globe");
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({1280, 800})
        ->Args({1920, 1080})
        ->Args({540, 1170})
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
}

BENCHMARK(SteadyState)
    ->ArgNames({"w", "h", "scene", "every_frame"})
    ->ArgsProduct({{1280},
                   {800},
                   {static_cast<int>(Scene::Full), static_cast<int>(Scene::FullCardOpen),
                    static_cast<int>(Scene::FullLanguageBox)},
                   {0, 1}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FullScene)->Apply(sizes);
BENCHMARK(FullSceneCardOpen)->Apply(sizes);
BENCHMARK(FullSceneLanguageBox)->Apply(sizes);
BENCHMARK(BareTexturedGlobe)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
