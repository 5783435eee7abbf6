// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shaping of one paragraph over a face chain (internal).

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::text {

class FaceSet;

struct ShapedGlyph {
    int face;
    std::uint32_t glyphId;
    float advance;  // pixels
    float xOffset;  // pixels, right
    float yOffset;  // pixels, up (as HarfBuzz gives it)
};

// Glyphs that stand for a stretch of stored code points and are never split.
struct ShapedCluster {
    int begin;  // stored code point indices [begin, end)
    int end;
    int firstGlyph;
    int glyphCount;
    float advance;
};

// Glyphs left to right; clusters left to right, tiling the paragraph's stored
// code points in order (the visual order is the stored order).
struct ShapedParagraph {
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedCluster> clusters;
};

// `stored` holds no '\n'. Each stored-reversed run is put back into reading
// order and shaped right to left; everything else is shaped left to right.
ShapedParagraph shapeParagraph(FaceSet& faces, std::u32string_view stored, int pixelSize);

}  // namespace engine::text
