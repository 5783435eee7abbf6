// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/gui/gui_text.h"

#include <algorithm>

#include "engine/text/font_chain.h"
#include "engine/text/layout.h"
#include "engine/text/placement.h"

namespace engine {
namespace {

// Rounding slack, so a text measured exactly at the area's size still fits.
constexpr float kFitSlack = 0.01f;

// Without wrapping the layout gets width 0 and the line's full width is tested against the area. A
// block flagged wordBroken is refused even when its measurements fit, which pushes the search to a
// smaller size.
bool fitsAt(const text::FontChain& chain, std::string_view utf8, int size, GuiRect area, bool wrap) {
    const text::TextBlock block = text::layoutText(chain, utf8, size, wrap ? area.width : 0.0f);
    return !block.wordBroken && block.width <= area.width + kFitSlack &&
           block.height <= area.height + kFitSlack;
}

}  // namespace

GuiRect textArea(GuiDrawCommand::Kind kind, GuiRect rect) {
    if (kind != GuiDrawCommand::Kind::Button) return rect;
    // The frame's inset, then room for the corners' curve at the sides.
    const float inset = std::clamp(std::min(rect.width, rect.height) * 0.08f, 1.0f, 4.0f);
    // For a 100 by 40 button the inset is 3.2 and each side takes 3.2 + 10 = 13.2, leaving 73.6 by
    // 33.6 for text. Very small buttons end at zero size, never negative.
    const float side = inset + std::min(rect.height * 0.25f, 10.0f);
    return {rect.x + side, rect.y + inset, std::max(0.0f, rect.width - 2 * side),
            std::max(0.0f, rect.height - 2 * inset)};
}

const text::FontChain* fontForText(const text::FontChain* skinFont) {
    if (skinFont != nullptr) return skinFont;
    return text::defaultFontChain(nullptr).get();
}

int fittingFontSize(const text::FontChain& chain, std::string_view utf8, int fontSize, GuiRect area,
                    bool wrap) {
    if (fontSize <= 1 || utf8.empty() || fitsAt(chain, utf8, fontSize, area, wrap))
        return std::max(fontSize, 1);
    // Larger sizes take more room, so the largest that fits is found by halving.
    int fits = 1;
    int tooLarge = fontSize;
    // Size fits is accepted and tooLarge has failed, until they are neighbours. From 20 with 13
    // the largest that fits, the sizes tried are 10, 15, 12, 13 and 14. Size 1 is assumed without
    // a test, so it is returned even when the text overflows there.
    while (tooLarge - fits > 1) {
        const int mid = fits + (tooLarge - fits) / 2;
        if (fitsAt(chain, utf8, mid, area, wrap)) {
            fits = mid;
        } else {
            tooLarge = mid;
        }
    }
    return fits;
}

GuiTextBounds layoutControlText(const GuiDrawCommand& c) {
    GuiTextBounds bounds;
    // Empty text or a size of 0 or less gives the default bounds, without looking up a font.
    const text::FontChain* chain = c.text.empty() || c.fontSize <= 0 ? nullptr : fontForText(c.font);
    if (chain == nullptr) return bounds;
    const GuiRect area = textArea(c.kind, c.rect);
    // Outlined text is measured at the size that places its glyphs, not at the larger size they
    // are drawn in.
    const int size = c.placementSize > 0 ? c.placementSize : c.fontSize;
    const text::TextBlock block = text::layoutText(*chain, c.text, size, c.wrap ? area.width : 0.0f);
    const auto placed = text::placeBlock(block, area.x, area.y, area.width, area.height, c.anchor);
    if (placed.empty()) return bounds;
    // Lines can start at different x positions when the anchor centres or right-aligns them, so
    // the box spans the outermost edges of all lines.
    float left = placed.front().x, right = left;
    for (const text::PlacedLine& line : placed) {
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.line->width);
    }
    // Placed lines carry baselines, so the ascent is subtracted to reach the top of the first
    // line.
    const float top = placed.front().baselineY - block.ascent;
    bounds.lines = static_cast<int>(placed.size());
    bounds.box = {left, top, right - left, block.height};
    return bounds;
}

}  // namespace engine
