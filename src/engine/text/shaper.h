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

// Glyphs that stand for a stretch of the paragraph's code points and are never split.
struct ShapedCluster {
    int begin;  // code point indices [begin, end) in logical order
    int end;
    int firstGlyph;
    int glyphCount;
    float advance;
    std::uint8_t level;  // embedding level; odd reads right to left
};

// Clusters in logical order, tiling the paragraph's code points; the glyphs of
// each cluster lie together, left to right. A line's visual order comes from the
// clusters' levels.
struct ShapedParagraph {
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedCluster> clusters;
    bool rightToLeft = false;  // the paragraph's direction
};

// `text` (logical order) holds no '\n'. Its embedding levels are resolved, and
// each stretch of one level is shaped in its direction.
ShapedParagraph shapeParagraph(FaceSet& faces, std::u32string_view text, int pixelSize);

}  // namespace engine::text
