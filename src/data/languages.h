// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 32 languages of the app: their folder prefixes, display texts, speech-service names,
// the mapping from the device's system language, and the language box's grid.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/names_table.h"
#include "engine/services/system_language.h"

namespace data {

struct LocaleInfo {
    int number;  // locale number, 0..31: the row of the names table
    std::string_view englishName;
    std::string_view folderPrefix;  // "de/"; "" for English (its names file lies at the top)
    bool hasFolderPrefix;
    std::string_view languageText;        // the language's own name, in reading order
    std::string_view languageSelectText;  // the language box's header in that language
    std::string_view speechName;          // name the speech service lists; empty = none
    bool inLanguageBox;
};

// All 32 locales, indexed by locale number.
const std::array<LocaleInfo, 32>& localeTable();

// The locale that the device's system language selects at start, or -1 when it selects none.
int localeForSystemLanguage(engine::SystemLanguage lang);

// True when text is exactly one of the locale table's folder prefixes ("" included).
bool isFolderPrefix(std::string_view text);

struct LanguageBoxEntry {
    int locale;
    int column;  // 0 left, 1 right
    int row;     // 1..kLanguageBoxRows, top to bottom
};

// The language box's grid: two columns of this many rows.
constexpr int kLanguageBoxRows = 16;

// The language box's entries, one for every language, in the order they are drawn and tested.
const std::array<LanguageBoxEntry, kLocaleCount>& languageBoxEntries();

// Writes dir/<prefix>animals_list.xml for every locale with a folder prefix: that row's 101
// names as stored (Hebrew and Arabic reversed), one item element per animal in key order.
// Creates the subfolders. On failure returns false with *error set; *filesWritten counts the
// files completed before it. Either pointer may be null.
bool writeNamesFiles(const std::filesystem::path& dir, std::string* error, int* filesWritten);

}  // namespace data
