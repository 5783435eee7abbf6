// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in rows of the names table, one array per language, in reading order.
//
// Rules for every name (the tests check them): the animal's common name as a children's
// picture book in that language prints it, in the order of the English keys; never empty;
// no leading or trailing blank; no brace, quotation mark, backslash or line break
// (a names file treats braces as format markers). Hebrew and Arabic are written in reading
// order here; buildStoredNamesTable() reverses them for the left-to-right GUI.

#include <array>
#include <string_view>

#include "data/names_table.h"

namespace data::rows {

using NameRow = std::array<std::string_view, kAnimalCount>;

// Builds a row at compile time; a row with a name too many or too few does not compile.
template <typename... Names>
consteval NameRow nameRow(const Names&... names) {
    static_assert(sizeof...(Names) == kAnimalCount, "a row holds exactly one name per animal");
    return NameRow{std::string_view(names)...};
}

extern const NameRow kEnglishNames;
extern const NameRow kGermanNames;
extern const NameRow kFrenchNames;
extern const NameRow kSpanishNames;
extern const NameRow kPortugueseNames;
extern const NameRow kItalianNames;
extern const NameRow kRussianNames;
extern const NameRow kHebrewNames;
extern const NameRow kBulgarianNames;
extern const NameRow kCzechNames;
extern const NameRow kJapaneseNames;
extern const NameRow kKoreanNames;
extern const NameRow kDutchNames;
extern const NameRow kPolishNames;
extern const NameRow kUkrainianNames;
extern const NameRow kChineseSimplifiedNames;
extern const NameRow kHindiNames;
extern const NameRow kVietnameseNames;
extern const NameRow kArabicNames;
extern const NameRow kTurkishNames;
extern const NameRow kRomanianNames;
extern const NameRow kSlovakNames;
extern const NameRow kSerbianNames;
extern const NameRow kSlovenianNames;
extern const NameRow kBelarusianNames;
extern const NameRow kSwedishNames;
extern const NameRow kDanishNames;
extern const NameRow kThaiNames;
extern const NameRow kFinnishNames;
extern const NameRow kHungarianNames;
extern const NameRow kIndonesianNames;
extern const NameRow kChineseTraditionalNames;

}  // namespace data::rows
