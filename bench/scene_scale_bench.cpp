// SPDX-License-Identifier: GPL-3.0-or-later
// The per-frame CPU cost of the scene as the number of figures grows: the whole
// scene (its 101 cards) and a synthetic one of 1,000, 10,000 and 100,000 cards (the
// app's card script and picture on each extra figure, spread over the globe),
// drawn by the real renderer (SDL's offscreen driver unless SDL_VIDEODRIVER
// names another). A left click on the empty corner every other frame casts the
// click ray over every collider.
//
// The counters are microseconds per frame of the engine's phases: the scripts
// (start, fixed steps, frame hooks, routines), the GUI passes, the click ray
// (per frame that casts one) and the renderer's preparation (gathering and
// sorting what to draw), and the same per figure in nanoseconds: a cost that
// grows with the figures stays flat there, one that grows faster does not.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/content.h"
#include "app/scene_builder.h"
#include "card/animal_card_controller.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/services/preferences.h"
#include "engine/speech/simulated_speech.h"

namespace {

const bool kDriverChosen = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return true;
}();

void pushMouse(Uint32 type, engine::Vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    SDL_PushEvent(&e);
}

void ScaledScene(benchmark::State& state) {
    const int figures = static_cast<int>(state.range(0));
    engine::Log log;
    log.setEchoToStderr(false);
    engine::SdlWindowSettings settings;
    settings.size = {1280, 800};
    settings.vsync = false;
    std::string error;
    auto backend = engine::SdlBackend::open(settings, log, &error);
    if (!backend) {
        state.SkipWithError(("cannot open the window: " + error).c_str());
        return;
    }
    backend->setFixedFrameTime(1.0 / 60.0);
    backend->setPacing(false);
    engine::Engine engine(*backend);
    engine.log().setEchoToStderr(false);
    engine::SilentAudioDevice audio;
    engine.services().audio = &audio;
    auto speech = engine::makeSimulatedSpeech("English", engine.messages(), &error);
    engine.services().speech = speech.get();

    const auto content = app::generatedContent(1.0);
    app::buildScene(engine, *content, {});
    engine::Object* earth = engine.scene().findWithTag("Earth");
    for (int i = app::kAnimals; i < figures; ++i) {
        // An even spread (golden-angle spiral), like the generated content's.
        const double z = 1.0 - 2.0 * (i + 0.5) / figures;
        const app::AnimalPlace place{static_cast<float>(std::asin(z) * 180.0 / M_PI),
                                     static_cast<float>(std::fmod(i * 137.50776, 360.0) - 180.0)};
        engine::Object& card = engine.scene().create("Figure " + std::to_string(i));
        card.transform().setParent(&earth->transform());
        card.transform().setLocalPosition(app::cardLocalPosition(place));
        card.transform().setLocalRotation(app::cardLocalRotation(place));
        card.transform().setLocalScale(engine::Vec3(app::SceneLayout::kCardRestScale));
        card.visual() = engine::Visual{engine::Visual::Shape::Card,
                                       content->pictures[static_cast<std::size_t>(i % app::kAnimals)],
                                       engine::kWhite, true, 1};
        card.collider() = engine::Collider::box({1, 1, 0.05f});
        card.addScript<AnimalCardController>().AnimalNumber = i % app::kAnimals;
    }
    // Past the intro zoom.
    for (int i = 0; i < 60; ++i) engine.runFrame();

    double scripts = 0, gui = 0, click = 0, prepare = 0, draw = 0;
    long long frames = 0, clicks = 0;
    for (auto _ : state) {
        const bool press = frames % 2 == 0;
        pushMouse(press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, {4, 4});
        engine.runFrame();
        backend->finish();
        const engine::Engine::FrameTimings& t = engine.lastFrameTimings();
        const engine::SdlBackend::RenderTimings r = backend->lastRenderTimings();
        scripts += t.start + t.fixedSteps + t.frameHooks + t.routines;
        gui += t.gui;
        if (press) {
            click += t.clickRay;
            ++clicks;
        }
        prepare += r.prepare;
        draw += r.draw;
        ++frames;
    }
    const double perFrame = 1e6 / static_cast<double>(std::max(frames, 1LL));
    const double perFigure = 1e3 / static_cast<double>(figures);
    state.counters["scripts_us"] = scripts * perFrame;
    state.counters["gui_us"] = gui * perFrame;
    state.counters["click_ray_us"] = click * 1e6 / static_cast<double>(std::max(clicks, 1LL));
    state.counters["prepare_us"] = prepare * perFrame;
    state.counters["draw_us"] = draw * perFrame;
    state.counters["scripts_ns_per_figure"] = scripts * perFrame * perFigure;
    state.counters["gui_ns_per_figure"] = gui * perFrame * perFigure;
    state.counters["click_ray_ns_per_figure"] =
        click * 1e6 / static_cast<double>(std::max(clicks, 1LL)) * perFigure;
    state.counters["prepare_ns_per_figure"] = prepare * perFrame * perFigure;
    engine.shutdown();
}
BENCHMARK(ScaledScene)
    ->Arg(app::kAnimals)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
