// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the pack's clips as the sound device does when one is played, and
// reading a clip's file with its checksum checked.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/clip_loader.h"
#include "engine/services/file_read.h"

namespace {

std::vector<std::string> packClips() {
    std::vector<std::string> clips;
    const std::filesystem::path calls = std::filesystem::path(GLOBE_ASSET_PACK_DIR) / "calls";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(calls, ec))
        if (entry.path().extension() == ".ogg") clips.push_back(entry.path().string());
    return clips;
}

void BM_DecodeCall(benchmark::State& state) {
    const std::vector<std::string> clips = packClips();
    if (clips.empty()) {
        state.SkipWithError("no pack");
        return;
    }
    std::size_t next = 0;
    double seconds = 0;
    for (auto _ : state) {
        std::string error;
        const engine::AudioClipPtr clip = engine::loadClip(clips[next++ % clips.size()], "call", &error);
        if (!clip) state.SkipWithError(error.c_str());
        seconds += clip ? clip->length : 0.0;
    }
    state.counters["audio_s_per_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeCall)->Unit(benchmark::kMillisecond);

void BM_ReadAndChecksumCall(benchmark::State& state) {
    const std::vector<std::string> clips = packClips();
    if (clips.empty()) {
        state.SkipWithError("no pack");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        engine::readRegularFile(clips[next++ % clips.size()], std::size_t{1} << 26, bytes, nullptr);
        benchmark::DoNotOptimize(engine::crc32(bytes));
    }
}
BENCHMARK(BM_ReadAndChecksumCall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
