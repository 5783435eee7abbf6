// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word breaks inside Thai text, which writes no spaces between its words (internal).

#include <string_view>
#include <vector>

namespace engine::text {

// One flag per code point of `text`: true where a line may break before it
// because a Thai word starts there (libthai's dictionary finds the words).
// All false without Thai, or where the dictionary cannot be read.
std::vector<bool> thaiWordStarts(std::u32string_view text);

}  // namespace engine::text
