// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bidirectional text (internal): the embedding level of each character of a
// paragraph, resolved by FriBidi as Unicode's bidirectional algorithm says, and
// the visual order of one line's pieces from their levels.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::text {

struct BidiParagraph {
    std::vector<std::uint8_t> levels;  // one per code point; odd levels read right to left
    bool rightToLeft = false;          // the paragraph's own direction, from its first strong letter
};

// Levels of a paragraph (no '\n' in it) in logical order. Its direction comes
// from its first strong letter; a paragraph without one reads left to right.
BidiParagraph resolveBidi(std::u32string_view paragraph);

// The visual order, left to right, of the pieces of one line with these levels
// (the line's pieces in logical order): the indices into `levels`, each run of
// pieces at a level or above reversed from the highest level down to the
// lowest odd one.
std::vector<int> visualOrder(const std::vector<std::uint8_t>& levels);

}  // namespace engine::text
