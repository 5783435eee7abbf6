// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in names table: the name of each of the 101 animals in each of the 32 languages.

#include <string>
#include <string_view>
#include <vector>

namespace data {

inline constexpr int kLocaleCount = 32;
inline constexpr int kAnimalCount = 101;

// The built-in name in reading order (Hebrew and Arabic not reversed).
// Throws std::out_of_range when locale is outside 0..31 or animal outside 0..100.
std::string_view readingOrderName(int locale, int animal);

// The animal's key: its English name as the manifests and the other rows know
// it. The English row shows the same except for animal 8, keyed "Lama" and
// shown and said by its English word "Llama".
std::string_view animalKey(int animal);

// The table as the program stores it: 32 * 101 cells row by row (cell [r, c] at r * 101 + c),
// with the Hebrew and Arabic rows reversed so that a left-to-right layout shows them in reading order.
std::vector<std::string> buildStoredNamesTable();

// The text with its code points in reverse order (whole text, word order included).
// A byte that does not start a well-formed UTF-8 sequence is kept and moved as one unit.
std::string reverseCodePoints(std::string_view utf8);

// True for the rows stored reversed: Hebrew (7) and Arabic (18).
bool isRightToLeftStoredRow(int locale);

}  // namespace data
