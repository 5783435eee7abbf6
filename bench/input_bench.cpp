// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of reading one frame's touch events into the input state, for one
// finger tapping many times and for many fingers at once.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input.h"

namespace {

using engine::InputEvent;

// Reads the frames into one input state, one after another, again and again.
void playFrames(benchmark::State& state, const std::vector<std::vector<InputEvent>>& frames) {
    engine::Input input;
    input.setScreenHeight(800);
    double clock = 0;
    int64_t events = 0;
    for (const auto& frame : frames) events += static_cast<int64_t>(frame.size());
    for (auto _ : state) {
        for (const auto& frame : frames) input.beginFrame(frame, clock += 1.0);
        benchmark::DoNotOptimize(input.touchCount());
    }
    state.SetItemsProcessed(state.iterations() * events);
}

// N touch-downs of one finger in one frame, then N lifts in the next.
void RepeatedTapsOfOneFinger(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    playFrames(state,
               {std::vector<InputEvent>(n, InputEvent::touch(InputEvent::Type::TouchDown, 0, {100, 100})),
                std::vector<InputEvent>(n, InputEvent::touch(InputEvent::Type::TouchUp, 0, {100, 100}))});
}
BENCHMARK(RepeatedTapsOfOneFinger)->Range(1000, 40000);

// N fingers down in one frame, moved in the next, lifted in the third.
void ManyFingers(benchmark::State& state) {
    std::vector<InputEvent> downs, moves, ups;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        downs.push_back(InputEvent::touch(InputEvent::Type::TouchDown, i, {1.0f * i, 100}));
        moves.push_back(InputEvent::touch(InputEvent::Type::TouchMove, i, {1.0f * i, 110}));
        ups.push_back(InputEvent::touch(InputEvent::Type::TouchUp, i, {0, 0}));
    }
    playFrames(state, {downs, moves, ups});
}
BENCHMARK(ManyFingers)->Range(10, 40000);

}  // namespace

BENCHMARK_MAIN();
