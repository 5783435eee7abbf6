// The cost of reading one frame's touch events into the input state, for one
// finger tapping many times and for many fingers at once.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input.h"

namespace {

using engine::InputEvent;

// N touch-downs of one finger in one frame, then N lifts in the next.
void RepeatedTapsOfOneFinger(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    const std::vector<InputEvent> downs(n, InputEvent::touch(InputEvent::Type::TouchDown, 0, {100, 100}));
    const std::vector<InputEvent> ups(n, InputEvent::touch(InputEvent::Type::TouchUp, 0, {100, 100}));
    engine::Input input;
    input.setScreenHeight(800);
    double clock = 0;
    for (auto _ : state) {
        input.beginFrame(downs, clock += 1.0);
        input.beginFrame(ups, clock += 1.0);
        benchmark::DoNotOptimize(input.touchCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(2 * n));
}
BENCHMARK(RepeatedTapsOfOneFinger)->Range(1000, 40000);

// N fingers down in one frame, moved in the next, lifted in the third.
void ManyFingers(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<InputEvent> downs, moves, ups;
    for (int i = 0; i < n; ++i) {
        downs.push_back(InputEvent::touch(InputEvent::Type::TouchDown, i, {1.0f * i, 100}));
        moves.push_back(InputEvent::touch(InputEvent::Type::TouchMove, i, {1.0f * i, 110}));
        ups.push_back(InputEvent::touch(InputEvent::Type::TouchUp, i, {0, 0}));
    }
    engine::Input input;
    input.setScreenHeight(800);
    double clock = 0;
    for (auto _ : state) {
        input.beginFrame(downs, clock += 1.0);
        input.beginFrame(moves, clock += 1.0);
        input.beginFrame(ups, clock += 1.0);
        benchmark::DoNotOptimize(input.touchCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(3 * n));
}
BENCHMARK(ManyFingers)->Range(10, 40000);

}  // namespace

BENCHMARK_MAIN();
