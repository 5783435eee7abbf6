// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/placement.h"

#include <cmath>

namespace engine::text {
namespace {

enum class Column { Left, Center, Right };
enum class Row { Upper, Middle, Lower };

Column columnOf(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return Column::Left;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return Column::Center;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return Column::Right;
    }
    // The switch has no default, so a value outside the nine listed anchors lands here and aligns
    // left.
    return Column::Left;
}

Row rowOf(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return Row::Upper;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return Row::Middle;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return Row::Lower;
    }
    return Row::Upper;
}

}  // namespace

std::vector<PlacedLine> placeBlock(const TextBlock& block, float rectX, float rectY, float rectW, float rectH,
                                   TextAnchor anchor) {
    float top = rectY;
    switch (rowOf(anchor)) {
        case Row::Upper:
            break;
        case Row::Middle:
            top += (rectH - block.height) / 2;
            break;
        case Row::Lower:
            top += rectH - block.height;
            break;
    }
    const Column column = columnOf(anchor);
    std::vector<PlacedLine> placed;
    placed.reserve(block.lines.size());
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        // A right-to-left line starts at the right: the anchor's left and right swap.
        Column side = column;
        if (line.rightToLeft && column != Column::Center)
            side = column == Column::Left ? Column::Right : Column::Left;
        float x = rectX;
        if (side == Column::Center) x += (rectW - line.width) / 2;
        // A line set at the right starts on the whole pixel a left-set line would
        // start on, so that its glyphs fall on the pixel grid the same way.
        if (side == Column::Right) x += std::floor(rectW - line.width);
        placed.push_back({x, top + block.ascent + static_cast<float>(i) * block.lineHeight, &line});
    }
    return placed;
}

}  // namespace engine::text
