// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the text layer's tests: the app's font chain, HarfBuzz
// shaping done directly (the reference the layer must match), and UTF-8 helpers.

#include <gtest/gtest.h>
#include <hb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text.h"

namespace engine::text::testing {

// The default regular chain, loaded once; fails the test when it cannot load.
const FontChain& appChain();

struct ReferenceGlyph {
    std::uint32_t glyphId;
    float x;  // pen position plus offset, as the layer reports it
    float y;  // y down
};

// Shapes `utf8` with one font file and a forced direction, the script and
// language guessed by HarfBuzz.
std::vector<ReferenceGlyph> shapeDirectly(const std::string& fontFile, std::string_view utf8, int pixelSize,
                                          hb_direction_t direction);

// What a layout without shaping would give: each code point's cmap glyph at
// its plain advance, left to right in stored order.
std::vector<ReferenceGlyph> unshaped(const std::string& fontFile, std::string_view utf8, int pixelSize);

std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u32string_view text);

std::string describe(const std::vector<ReferenceGlyph>& glyphs);
std::vector<ReferenceGlyph> asReference(const TextLine& line);

// Same glyph ids in the same order at the same positions (within 1/100 px).
::testing::AssertionResult sameGlyphs(const std::vector<ReferenceGlyph>& expected,
                                      const std::vector<ReferenceGlyph>& actual);

}  // namespace engine::text::testing
