// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/names_table.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "data/names_rows.h"
#include "engine/services/utf8.h"

namespace data {
namespace {

using rows::NameRow;

// Rows by locale number.
constexpr std::array<const NameRow*, kLocaleCount> kRows = {
    &rows::kEnglishNames,    &rows::kGermanNames,
    &rows::kFrenchNames,     &rows::kSpanishNames,
    &rows::kPortugueseNames, &rows::kItalianNames,
    &rows::kRussianNames,    &rows::kHebrewNames,
    &rows::kBulgarianNames,  &rows::kCzechNames,
    &rows::kJapaneseNames,   &rows::kKoreanNames,
    &rows::kDutchNames,      &rows::kPolishNames,
    &rows::kUkrainianNames,  &rows::kChineseSimplifiedNames,
    &rows::kHindiNames,      &rows::kVietnameseNames,
    &rows::kArabicNames,     &rows::kTurkishNames,
    &rows::kRomanianNames,   &rows::kSlovakNames,
    &rows::kSerbianNames,    &rows::kSlovenianNames,
    &rows::kBelarusianNames, &rows::kSwedishNames,
    &rows::kDanishNames,     &rows::kThaiNames,
    &rows::kFinnishNames,    &rows::kHungarianNames,
    &rows::kIndonesianNames, &rows::kChineseTraditionalNames,
};

// Length of the UTF-8 sequence that starts at text[at], or 1 when it is not well formed.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const std::size_t length = engine::utf8::decodeAt(text, at).length;
    return length ? length : 1;
}

}  // namespace

std::string_view readingOrderName(int locale, int animal) {
    if (locale < 0 || locale >= kLocaleCount || animal < 0 || animal >= kAnimalCount) {
        throw std::out_of_range("names table has no cell [" + std::to_string(locale) + ", " +
                                std::to_string(animal) + "]");
    }
    return (*kRows[static_cast<std::size_t>(locale)])[static_cast<std::size_t>(animal)];
}

std::vector<std::string> buildStoredNamesTable() {
    std::vector<std::string> table;
    table.reserve(static_cast<std::size_t>(kLocaleCount) * kAnimalCount);
    for (int locale = 0; locale < kLocaleCount; ++locale) {
        const bool reversed = isRightToLeftStoredRow(locale);
        for (int animal = 0; animal < kAnimalCount; ++animal) {
            const std::string_view name = readingOrderName(locale, animal);
            table.push_back(reversed ? reverseCodePoints(name) : std::string(name));
        }
    }
    return table;
}

std::string_view animalKey(int animal) {
    if (animal == 8) return "Lama";
    return readingOrderName(0, animal);
}

std::string reverseCodePoints(std::string_view utf8) {
    std::string reversed(utf8.size(), '\0');
    std::size_t end = reversed.size();
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = sequenceLength(utf8, at);
        end -= length;
        reversed.replace(end, length, utf8.substr(at, length));
        at += length;
    }
    return reversed;
}

bool isRightToLeftStoredRow(int locale) {
    return locale == 7 || locale == 18;
}

}  // namespace data
