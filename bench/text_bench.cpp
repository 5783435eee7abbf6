// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out a paragraph that the cache has not seen: the credits box's
// length, in a left-to-right, a right-to-left mixed and a Thai text, wrapped
// to a phone's width. Each run changes the text, so nothing comes from the cache.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/text/text.h"

namespace {

using namespace engine::text;

const FontChain* chain() {
    static const std::shared_ptr<FontChain> loaded = [] {
        std::string error;
        return FontChain::load(defaultFaceFiles(false), &error);
    }();
    return loaded.get();
}

void layoutFresh(benchmark::State& state, const std::string& paragraph) {
    const FontChain* c = chain();
    if (!c) {
        state.SkipWithError("the default font chain did not load");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        const std::string text = paragraph + " " + std::to_string(++round);
        benchmark::DoNotOptimize(layoutText(*c, text, 37, 500.0f));
    }
}

const std::string kLatin =
    "Thank you to everyone who made the pictures, sounds, voices and letters of this app! "
    "82 animal pictures: Fluent Emoji (Microsoft), licence MIT. 19 animal pictures drawn for this app. "
    "57 animal calls: Tux Paint stamps (New Breed Software), licence GPL-2+. 44 animal calls made for this "
    "app.";
const std::string kArabic =
    "شكرا لكل من صنع صور هذا التطبيق وأصواته وخطوطه! 82 صورة حيوان: \u2068Fluent Emoji (Microsoft)\u2069، "
    "الرخصة \u2068MIT\u2069. 19 صورة حيوان مرسومة لهذا التطبيق. 57 صوت حيوان: \u2068Tux Paint stamps (New "
    "Breed "
    "Software)\u2069، الرخصة \u2068GPL-2+\u2069. 44 صوت حيوان مصنوعا لهذا التطبيق.";
const std::string kThai =
    "ขอบคุณทุกคนที่สร้างภาพ เสียง เสียงพูด และตัวอักษรของแอปนี้! ภาพสัตว์ 82 ภาพ: Fluent Emoji (Microsoft) "
    "สัญญาอนุญาต MIT ภาพสัตว์ 19 ภาพที่วาดให้แอปนี้ เสียงสัตว์ 57 เสียง: Tux Paint stamps สัญญาอนุญาต GPL-2+ "
    "ผู้ใหญ่สามารถเปิดหน้าเว็บที่ภาพมาจากได้หลังจากกดวงกลมค้างไว้";

void BM_LayoutLatinParagraph(benchmark::State& state) {
    layoutFresh(state, kLatin);
}
void BM_LayoutArabicMixedParagraph(benchmark::State& state) {
    layoutFresh(state, kArabic);
}
void BM_LayoutThaiParagraph(benchmark::State& state) {
    layoutFresh(state, kThai);
}
BENCHMARK(BM_LayoutLatinParagraph)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutArabicMixedParagraph)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutThaiParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
