// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Greedy line breaking over a shaped paragraph (internal).

#include <string_view>
#include <vector>

#include "engine/text/shaper.h"

namespace engine::text {

// Clusters [firstCluster, endCluster) of the paragraph that make one line.
struct LineRange {
    int firstCluster;
    int endCluster;
};

// Lines are broken on the logical text (clusters in logical order). With
// `maxWidth` <= 0 the paragraph is one line. Otherwise lines break after
// spaces, between Thai words and around Chinese/Japanese characters, the spaces at a break are
// dropped, and a word wider than `maxWidth` alone is broken between clusters.
// An empty paragraph gives one empty line. `wordBroken` (may be null) is set to
// true when a word had to be broken; it is left alone otherwise.
std::vector<LineRange> breakLines(const ShapedParagraph& shaped, std::u32string_view text, float maxWidth,
                                  bool* wordBroken = nullptr);

}  // namespace engine::text
