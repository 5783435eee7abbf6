// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one frame of the whole scene on the headless machine: every script's
// hooks, the routines, the GUI passes and the click ray, without drawing.

#include <benchmark/benchmark.h>

#include "app/content.h"
#include "app/scene_builder.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"

namespace {

struct World {
    explicit World(engine::Vec2 size) : backend(size), engine(backend), machine(engine, backend) {
        engine.log().setEchoToStderr(false);
        content = app::generatedContent(1.0);
        app::buildScene(engine, *content, {});
        machine.steps(2);
    }
    engine::HeadlessBackend backend;
    engine::Engine engine;
    engine::HeadlessMachine machine;
    std::unique_ptr<app::SceneContent> content;
};

void SpinningGlobe(benchmark::State& state) {
    World w({1280, 800});
    for (auto _ : state) w.machine.step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SpinningGlobe);

// A finger dragging across the globe: input, the click ray over 102 colliders
// at every touch start, and the tap effect.
void DraggingFinger(benchmark::State& state) {
    World w({1280, 800});
    int i = 0;
    for (auto _ : state) {
        if (i % 30 == 0)
            w.machine.touchDown(0, {640, 400});
        else if (i % 30 == 29)
            w.machine.touchUp(0);
        else
            w.machine.touchMove(0, {640.0f + static_cast<float>(i % 30) * 4, 400});
        w.machine.step();
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DraggingFinger);

// The keyboard's ring on the still globe, going right and left across the
// cards in view, one arrow a frame: the cards' places on the screen, the
// nearest one in the arrow's direction, and the ring drawn.
void RingAcrossTheCards(benchmark::State& state) {
    World w({1280, 800});
    w.machine.keyDown(engine::Key::Tab);
    w.machine.step();
    w.machine.keyUp(engine::Key::Tab);
    w.machine.step();
    int i = 0;
    for (auto _ : state) {
        const engine::Key arrow = (i / 8) % 2 == 0 ? engine::Key::Right : engine::Key::Left;
        if (i % 2 == 0)
            w.machine.keyDown(arrow);
        else
            w.machine.keyUp(arrow);
        w.machine.step();
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RingAcrossTheCards);

}  // namespace

BENCHMARK_MAIN();
