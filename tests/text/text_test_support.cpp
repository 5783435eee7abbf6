// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/services/utf8.h"

namespace engine::text::testing {
namespace {

// Gives the text tests an independent reference by driving HarfBuzz directly on a font file, with
// and without shaping. Both routes open the file through the same owning wrapper and walk a pen
// along the advances, producing glyph ids with pixel positions. A laid-out line is reduced to the
// same form, so one comparison serves both and prints the two lists when they differ. The font
// chain is loaded on first use and shared by all callers.
struct HbFont {
    hb_blob_t* blob;
    hb_face_t* face;
    hb_font_t* font;
    // Each handle is built from the one before it, so the members must stay declared in the order
    // blob, face, font: C++ initialises by declaration order, not by the order of this list.
    HbFont(const std::string& file, int pixelSize)
        : blob(hb_blob_create_from_file(file.c_str())),
          face(hb_face_create(blob, 0)),
          font(hb_font_create(face)) {
        // The scale sets 64 units to a pixel, so size 48 becomes 3072. Every position read back
        // has to be divided by 64.
        hb_font_set_scale(font, pixelSize * 64, pixelSize * 64);
    }
    ~HbFont() {
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    // A copy would hold the same raw handles and release them a second time.
    HbFont(const HbFont&) = delete;
    HbFont& operator=(const HbFont&) = delete;
};

}  // namespace

const FontChain& appChain() {
    // The static pointer keeps the chain alive until the program ends, so the returned reference
    // stays valid across tests. The loader runs once, so a load error is reported only in the test
    // that calls first.
    static const std::shared_ptr<FontChain> chain = [] {
        std::string error;
        auto loaded = FontChain::load(defaultFaceFiles(false), &error);
        if (!error.empty()) ADD_FAILURE() << "loading the default chain: " << error;
        return loaded;
    }();
    if (!chain) {
        ADD_FAILURE() << "the default font chain did not load (are the Noto fonts installed?)";
        // There is no chain to return a reference to, and recording a failure does not stop the
        // caller, so the process ends here.
        std::abort();
    }
    return *chain;
}

std::vector<ReferenceGlyph> shapeDirectly(const std::string& fontFile, std::string_view utf8, int pixelSize,
                                          hb_direction_t direction) {
    HbFont font(fontFile, pixelSize);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    // The direction must be set before the guess, which fills in only the properties still unset.
    hb_buffer_set_direction(buffer, direction);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ReferenceGlyph> glyphs;
    float pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph id, not a character. Offsets shift only
        // the glyph itself, while the advance moves the pen: an advance of 1600 units moves it 25
        // pixels. HarfBuzz's y points up, hence the minus.
        glyphs.push_back({infos[i].codepoint, pen + static_cast<float>(positions[i].x_offset) / 64.0f,
                          -static_cast<float>(positions[i].y_offset) / 64.0f});
        pen += static_cast<float>(positions[i].x_advance) / 64.0f;
    }
    // The info and position arrays belong to the buffer, so it is released only after they have
    // been copied out.
    hb_buffer_destroy(buffer);
    return glyphs;
}

std::vector<ReferenceGlyph> unshaped(const std::string& fontFile, std::string_view utf8, int pixelSize) {
    HbFont font(fontFile, pixelSize);
    std::vector<ReferenceGlyph> glyphs;
    float pen = 0;
    for (const char32_t cp : toUtf32(utf8)) {
        // Starting from 0 means a character the font does not map is recorded as glyph 0.
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(font.font, cp, &glyph);
        glyphs.push_back({glyph, pen, 0});
        pen += static_cast<float>(hb_font_get_glyph_h_advance(font.font, glyph)) / 64.0f;
    }
    return glyphs;
}

std::u32string toUtf32(std::string_view utf8) {
    return engine::utf8::decodeReplacing(utf8);
}

std::string toUtf8(std::u32string_view text) {
    return engine::utf8::encode(text);
}

std::string describe(const std::vector<ReferenceGlyph>& glyphs) {
    std::ostringstream out;
    for (const ReferenceGlyph& g : glyphs) out << "[" << g.glyphId << " @" << g.x << "," << g.y << "] ";
    return out.str();
}

std::vector<ReferenceGlyph> asReference(const TextLine& line) {
    std::vector<ReferenceGlyph> glyphs;
    // The face index is dropped, so a match says nothing about which font was used, and tests must
    // check that separately.
    for (const PositionedGlyph& g : line.glyphs) glyphs.push_back({g.glyphId, g.x, g.y});
    return glyphs;
}

::testing::AssertionResult sameGlyphs(const std::vector<ReferenceGlyph>& expected,
                                      const std::vector<ReferenceGlyph>& actual) {
    bool same = expected.size() == actual.size();
    // A difference in length skips the loop, which keeps the indexing in range. The tolerance of
    // 0.01 is below one HarfBuzz unit, 1/64 or about 0.0156 pixels, so it absorbs float rounding
    // but not a shift of a whole unit.
    for (std::size_t i = 0; same && i < expected.size(); ++i) {
        same = expected[i].glyphId == actual[i].glyphId && std::abs(expected[i].x - actual[i].x) < 0.01f &&
               std::abs(expected[i].y - actual[i].y) < 0.01f;
    }
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected glyphs " << describe(expected) << "\n     but got " << describe(actual);
}

}  // namespace engine::text::testing
