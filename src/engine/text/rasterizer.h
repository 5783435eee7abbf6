// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Glyph coverage bitmaps for the renderer's glyph atlas.

#include <cstdint>
#include <vector>

#include "engine/text/font_chain.h"

namespace engine::text {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                     // from the pen position to the bitmap's left column
    int top = 0;                      // from the baseline up to the bitmap's top row
    std::vector<std::uint8_t> alpha;  // width * height coverage values, top row first
};

// Renders one glyph of a chain face at `pixelSize`; an empty bitmap for a blank
// glyph, an unknown glyph id or an unusable size.
GlyphBitmap rasterizeGlyph(const FontChain& chain, int face, std::uint32_t glyphId, int pixelSize);

}  // namespace engine::text
