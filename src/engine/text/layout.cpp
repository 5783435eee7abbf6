// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/layout.h"

#include <algorithm>

#include "engine/services/utf8.h"
#include "engine/text/bidi.h"
#include "engine/text/face_set.h"
#include "engine/text/layout_cache.h"
#include "engine/text/line_breaker.h"
#include "engine/text/shaper.h"

namespace engine::text {
namespace {

// The text's code points (malformed bytes as U+FFFD), each with its byte offset,
// then the text's length.
struct DecodedText {
    std::u32string codepoints;
    std::vector<std::size_t> byteOffsets;
};

// Sizes beyond this are treated as bad data (the app's largest is about 140).
constexpr int kMaxPixelSize = 2048;

// One '\n'-free stretch of the text, cleaned for shaping, with each code point's
// index in the decoded text (so a line's UTF-8 can be cut out of the input).
struct Paragraph {
    std::u32string text;
    std::vector<std::size_t> source;
};

Paragraph cleanParagraph(const DecodedText& decoded, std::size_t begin, std::size_t end) {
    Paragraph p;
    for (std::size_t i = begin; i < end; ++i) {
        char32_t cp = decoded.codepoints[i];
        if (cp == U'\t') cp = U' ';
        if (cp < 0x20 || cp == 0x7F) continue;  // other control characters have no glyph
        p.text.push_back(cp);
        p.source.push_back(i);
    }
    return p;
}

// One line of the paragraph: its clusters put in visual order by their
// embedding levels, then their glyphs placed left to right.
TextLine makeLine(const ShapedParagraph& shaped, const Paragraph& paragraph, const DecodedText& decoded,
                  std::string_view utf8, const LineRange& range) {
    TextLine line;
    line.rightToLeft = shaped.rightToLeft;
    if (range.endCluster <= range.firstCluster) return line;
    std::vector<std::uint8_t> levels;
    levels.reserve(static_cast<std::size_t>(range.endCluster - range.firstCluster));
    for (int k = range.firstCluster; k < range.endCluster; ++k)
        levels.push_back(shaped.clusters[static_cast<std::size_t>(k)].level);
    const int lineStart = shaped.clusters[static_cast<std::size_t>(range.firstCluster)].begin;
    float pen = 0;
    for (const int offset : visualOrder(levels)) {
        const ShapedCluster& cluster = shaped.clusters[static_cast<std::size_t>(range.firstCluster + offset)];
        for (int g = cluster.firstGlyph; g < cluster.firstGlyph + cluster.glyphCount; ++g) {
            const ShapedGlyph& glyph = shaped.glyphs[static_cast<std::size_t>(g)];
            line.glyphs.push_back({glyph.face, glyph.glyphId, pen + glyph.xOffset, 0.0f - glyph.yOffset,
                                   cluster.begin - lineStart});
            pen += glyph.advance;
        }
    }
    line.width = pen;
    const ShapedCluster& first = shaped.clusters[static_cast<std::size_t>(range.firstCluster)];
    const ShapedCluster& last = shaped.clusters[static_cast<std::size_t>(range.endCluster - 1)];
    const std::size_t byteBegin =
        decoded.byteOffsets[paragraph.source[static_cast<std::size_t>(first.begin)]];
    const std::size_t byteEnd =
        decoded.byteOffsets[paragraph.source[static_cast<std::size_t>(last.end - 1)] + 1];
    line.text = std::string(utf8.substr(byteBegin, byteEnd - byteBegin));
    return line;
}

TextBlock layoutUncached(FaceSet& faces, std::string_view utf8, int pixelSize, float maxWidth) {
    TextBlock block;
    if (faces.count() == 0 || pixelSize <= 0 || pixelSize > kMaxPixelSize) return block;
    // Every line uses the first face's metrics, so all languages share baselines.
    const LineMetrics metrics = faces.lineMetrics(0, pixelSize);
    block.ascent = metrics.ascent;
    block.descent = metrics.descent;
    block.lineHeight = metrics.ascent + metrics.descent + metrics.lineGap;
    if (utf8.empty()) return block;

    DecodedText decoded;
    decoded.codepoints = engine::utf8::decodeReplacing(utf8, &decoded.byteOffsets);
    const std::size_t n = decoded.codepoints.size();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && decoded.codepoints[i] != U'\n') continue;
        const Paragraph paragraph = cleanParagraph(decoded, start, i);
        const ShapedParagraph shaped = shapeParagraph(faces, paragraph.text, pixelSize);
        // Lines are broken on the logical text, then each is ordered visually.
        const std::vector<LineRange> ranges = breakLines(shaped, paragraph.text, maxWidth, &block.wordBroken);
        for (const LineRange& range : ranges) {
            block.lines.push_back(makeLine(shaped, paragraph, decoded, utf8, range));
            block.width = std::max(block.width, block.lines.back().width);
        }
        start = i + 1;
    }
    const auto count = static_cast<float>(block.lines.size());
    block.height = block.ascent + block.descent + (count - 1) * block.lineHeight;
    return block;
}

const TextBlock& cachedLayout(const FontChain& chain, std::string_view utf8, int pixelSize, float maxWidth) {
    LayoutCache& cache = chain.layoutCache();
    if (const TextBlock* hit = cache.find(utf8, pixelSize, maxWidth)) return *hit;
    return cache.insert(utf8, pixelSize, maxWidth, layoutUncached(chain.faces(), utf8, pixelSize, maxWidth));
}

}  // namespace

TextBlock layoutText(const FontChain& chain, std::string_view utf8, int pixelSize, float maxWidth) {
    return cachedLayout(chain, utf8, pixelSize, maxWidth);
}

float measureWidth(const FontChain& chain, std::string_view utf8, int pixelSize) {
    return cachedLayout(chain, utf8, pixelSize, 0).width;
}

}  // namespace engine::text
