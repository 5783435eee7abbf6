// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places a laid-out block inside a GUI rectangle by a text anchor.

#include <vector>

#include "engine/text/anchor.h"
#include "engine/text/layout.h"

namespace engine::text {

struct PlacedLine {
    float x;               // left end of the line, GUI pixels
    float baselineY;       // baseline, GUI pixels (y down)
    const TextLine* line;  // points into the block given to placeBlock
};

// Each line is aligned by the anchor's column, the whole block by its row. The
// column is read as the line's start and end: a right-to-left paragraph's lines
// that the anchor puts at the left go to the right, and the other way round.
// The block may overflow the rectangle; nothing is clipped.
std::vector<PlacedLine> placeBlock(const TextBlock& block, float rectX, float rectY, float rectW, float rectH,
                                   TextAnchor anchor);

}  // namespace engine::text
