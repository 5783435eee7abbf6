// SPDX-License-Identifier: GPL-3.0-or-later
// Labels in every script of the app, drawn by the renderer from the default
// font chain, look like the same text shaped by HarfBuzz and drawn by FreeType
// directly with the face that should carry it: Arabic joined, Devanagari
// reordered, marks composed, Hebrew and Arabic laid out right to left from their logical order.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/gui/draw_list.h"
#include "engine/text/font_chain.h"
#include "reference_text.h"
#include "render_world.h"

namespace render_test {
namespace {

constexpr int kPixelSize = 40;

struct ScriptCase {
    const char* script;
    const char* stored;   // as the app keeps it (logical order)
    const char* reading;  // in reading order
    const char* face;     // part of the file name of the face that carries it
    hb_direction_t direction;
    const char* language;
    bool shapingShows;  // drawn unshaped it would look clearly different
};

void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.script;
}

const ScriptCase kScripts[] = {
    {"Latin", "Wählen Sie", "Wählen Sie", "NotoSans-", HB_DIRECTION_LTR, "de", false},
    {"Vietnamese", "tiếng Việt", "tiếng Việt", "NotoSans-", HB_DIRECTION_LTR, "vi", false},
    {"Cyrillic", "Український", "Український", "NotoSans-", HB_DIRECTION_LTR, "uk", false},
    {"Hebrew", "עברית", "עברית", "NotoSansHebrew", HB_DIRECTION_RTL, "he", false},
    {"Arabic", "العربية", "العربية", "NotoSansArabic", HB_DIRECTION_RTL, "ar", true},
    {"Devanagari", "हिन्दी", "हिन्दी", "NotoSansDevanagari", HB_DIRECTION_LTR, "hi", true},
    {"Thai", "เลือกภาษา", "เลือกภาษา", "NotoSansThai", HB_DIRECTION_LTR, "th", false},
    {"Chinese", "选择语言", "选择语言", "NotoSansCJK", HB_DIRECTION_LTR, "zh", false},
    {"Japanese", "言語の選択", "言語の選択", "NotoSansCJK", HB_DIRECTION_LTR, "ja", false},
    {"Korean", "한국의", "한국의", "NotoSansCJK", HB_DIRECTION_LTR, "ko", false},
};

std::string faceFile(const char* part) {
    for (const std::string& file : engine::text::defaultFaceFiles(true))
        if (file.find(part) != std::string::npos) return file;
    return {};
}

class ScriptLabels : public ::testing::TestWithParam<ScriptCase> {
protected:
    void SetUp() override {
        backend_ = openBackend({640, 160}, log_);
        ASSERT_TRUE(backend_);
        engine_ = std::make_unique<engine::Engine>(*backend_);
    }

    // White text on black, as a label of the GUI with the default font.
    Ink drawLabel(const std::string& text) {
        engine::GuiDrawCommand label;
        label.kind = engine::GuiDrawCommand::Kind::Label;
        label.rect = {20, 20, 600, 120};
        label.text = text;
        label.fontSize = kPixelSize;
        label.color = engine::kWhite;
        label.anchor = engine::text::TextAnchor::UpperLeft;
        engine::GuiDrawList list;
        list.commands.push_back(label);
        backend_->render(engine_->scene(), list);
        return inkOf(lastFrame(*backend_));
    }

    engine::Log log_;
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_P(ScriptLabels, LookLikeHarfBuzzShapingDrawnByFreeType) {
    const ScriptCase& c = GetParam();
    const std::string file = faceFile(c.face);
    if (file.empty()) GTEST_SKIP() << "no installed face for " << c.script;

    const Ink drawn = cropped(drawLabel(c.stored));
    ASSERT_GT(drawn.width, 0) << "nothing was drawn";
    const Ink expected = cropped(referenceInk(file, c.reading, kPixelSize, c.direction, c.language, true));
    const InkDifference d = compareInk(drawn, expected);
    EXPECT_TRUE(d.sameSize) << "ink box " << d.detail;
    EXPECT_LT(d.share, 0.02) << d.share * 100 << "% of the ink differs from HarfBuzz's shaping with " << file;

    if (c.shapingShows) {
        // The comparison can tell: the same letters unshaped look different.
        const Ink unshaped =
            cropped(referenceInk(file, c.stored, kPixelSize, HB_DIRECTION_LTR, c.language, false));
        EXPECT_GT(compareInk(drawn, unshaped).share, 0.1) << "the label looks like unshaped text";
    }
}

INSTANTIATE_TEST_SUITE_P(AllScripts, ScriptLabels, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& p) { return p.param.script; });

struct InkBounds {
    int left, top, right, bottom;  // inclusive
};

InkBounds boundsOf(const Ink& ink, int threshold = 40) {
    InkBounds b{ink.width, ink.height, -1, -1};
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.at(x, y) > threshold)
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
    return b;
}

class OutlineCopy : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = openBackend({640, 160}, log_);
        ASSERT_TRUE(backend_);
        engine_ = std::make_unique<engine::Engine>(*backend_);
    }

    InkBounds draw(int fontSize, int placementSize) {
        engine::GuiDrawCommand label;
        label.kind = engine::GuiDrawCommand::Kind::Label;
        label.rect = {20, 20, 600, 120};
        label.text = "Meeresschildkröte";
        label.fontSize = fontSize;
        label.placementSize = placementSize;
        label.color = engine::kWhite;
        label.anchor = engine::text::TextAnchor::LowerCenter;
        engine::GuiDrawList list;
        list.commands.push_back(label);
        backend_->render(engine_->scene(), list);
        return boundsOf(inkOf(lastFrame(*backend_)));
    }

    engine::Log log_;
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

// A copy in a larger font placed at the fill's size covers the fill with an even
// rim, a pixel or two on every side, from its first letter to its last.
TEST_F(OutlineCopy, PlacedAtTheFillsSizeRimsTheFillEvenlyAtBothEnds) {
    const InkBounds fill = draw(40, 0);
    ASSERT_GE(fill.right, fill.left) << "nothing was drawn";
    const InkBounds copy = draw(44, 40);
    const int rims[4] = {fill.left - copy.left, copy.right - fill.right, fill.top - copy.top,
                         copy.bottom - fill.bottom};
    const char* const sides[4] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(rims[i], 0) << sides[i];
        EXPECT_LE(rims[i], 4) << sides[i];
    }
    // Laid out in its own size, the copy runs well past both ends of the fill.
    const InkBounds own = draw(44, 0);
    EXPECT_GT(fill.left - own.left, 8);
    EXPECT_GT(own.right - fill.right, 8);
}

}  // namespace
}  // namespace render_test
