// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shaped, line-broken text: what the GUI measures and the renderer draws.
//
// Texts are in logical (reading) order. Each paragraph's embedding levels are
// resolved by the bidirectional algorithm and its direction taken from its
// first strong letter; each stretch of one level is shaped in its direction.
// Lines are broken on the logical text, then the clusters of each line are put
// in visual order. A right-to-left paragraph's lines are aligned at the right
// where the anchor says left (see placement.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_chain.h"

namespace engine::text {

struct PositionedGlyph {
    int face;               // index into the chain
    std::uint32_t glyphId;  // glyph of that face
    float x;                // pen position of the glyph origin in pixels, from the line's left end
    float y;                // from the baseline, y down
    int cluster;            // code point index, in the line's text, where the glyph's cluster starts
};

struct TextLine {
    std::vector<PositionedGlyph> glyphs;  // left to right
    float width = 0;                      // advance width in pixels (trailing wrap spaces excluded)
    std::string text;                     // the UTF-8 text of this line, in logical order
    bool rightToLeft = false;             // its paragraph reads right to left
};

struct TextBlock {
    std::vector<TextLine> lines;  // empty for an empty text
    float lineHeight = 0;         // baseline to baseline
    float ascent = 0;             // above the baseline, positive
    float descent = 0;            // below the baseline, positive
    float width = 0;              // widest line
    float height = 0;         // first line's top to last line's bottom: ascent + descent + (n-1) * lineHeight
    bool wordBroken = false;  // a word wider than the wrap width was broken between clusters
};

// Lays out `utf8` at `pixelSize` (em size in pixels). With `maxWidth` > 0 lines
// wrap at spaces, between Thai words, between Chinese/Japanese characters and at '\n'; a word wider
// than `maxWidth` by itself is broken between clusters. Results are cached.
TextBlock layoutText(const FontChain& chain, std::string_view utf8, int pixelSize, float maxWidth);

// Width of the widest '\n'-separated line, without wrapping; 0 for an empty text.
float measureWidth(const FontChain& chain, std::string_view utf8, int pixelSize);

}  // namespace engine::text
