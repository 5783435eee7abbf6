// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace engine::text {

BidiParagraph resolveBidi(std::u32string_view paragraph) {
    BidiParagraph result;
    const auto n = static_cast<FriBidiStrIndex>(paragraph.size());
    result.levels.assign(paragraph.size(), 0);
    if (n == 0) return result;
    std::vector<FriBidiChar> text(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());
    fribidi_get_bidi_types(text.data(), n, types.data());
    fribidi_get_bracket_types(text.data(), n, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0)
        return result;  // out of memory: the paragraph is laid out left to right
    result.rightToLeft = FRIBIDI_IS_RTL(direction);
    for (std::size_t i = 0; i < paragraph.size(); ++i)
        result.levels[i] = static_cast<std::uint8_t>(levels[i]);
    return result;
}

std::vector<int> visualOrder(const std::vector<std::uint8_t>& levels) {
    const int n = static_cast<int>(levels.size());
    std::vector<int> order(levels.size());
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    if (n == 0) return order;
    const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
    std::uint8_t lowestOdd = 255;
    for (const std::uint8_t l : levels)
        if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
    if (lowestOdd == 255) return order;  // all left to right
    // `order` holds logical indices in the current visual order; the levels travel with them.
    for (int level = highest; level >= lowestOdd; --level) {
        for (int i = 0; i < n;) {
            if (levels[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] < level) {
                ++i;
                continue;
            }
            int end = i;
            while (end < n && levels[static_cast<std::size_t>(order[static_cast<std::size_t>(end)])] >= level)
                ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            i = end;
        }
    }
    return order;
}

}  // namespace engine::text
