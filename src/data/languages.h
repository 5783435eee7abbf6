// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages of the app, as the catalogue's assets/languages.tsv lists them: their folder
// prefixes, display texts, speech-service names, the mapping from the device's system
// language, and the language box's grid.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/names_table.h"
#include "engine/services/system_language.h"

namespace data {

// A view of one catalogue row in the shape the GUI and the pack tool read it.
struct LocaleInfo {
    int number;  // locale number, 0..kLocaleCount-1: the row of the names table
    std::string_view englishName;
    std::string_view folderPrefix;  // "de/"; "" for English (its names file lies at the top)
    bool hasFolderPrefix;
    std::string_view languageText;        // the language's own name, in reading order
    std::string_view languageSelectText;  // the language box's header in that language
    std::string_view speechName;          // name the speech service lists; empty = none
    bool inLanguageBox;
};

// Every locale, indexed by locale number.
const std::vector<LocaleInfo>& localeTable();

// The language that the device's system language selects at start, if any.
std::optional<LanguageId> languageForSystemLanguage(engine::SystemLanguage lang);
// The same as a locale number, or -1 when it selects none.
int localeForSystemLanguage(engine::SystemLanguage lang);

// True when text is exactly one of the locale table's folder prefixes ("" included).
bool isFolderPrefix(std::string_view text);

// The code of the language's po file and names file ("de", "he", "zh_CN"); "" outside the catalogue.
std::string_view gettextCode(LanguageId language);

struct LanguageBoxEntry {
    int locale;
    int column;  // 0 left, 1 right
    int row;     // 1..kLanguageBoxRows, top to bottom
};

// The language box's entries, one for every language, in the order they are drawn and tested.
const std::vector<LanguageBoxEntry>& languageBoxEntries();

// Writes dir/<prefix>animals_list.xml for every locale with a folder prefix: that row's
// names as stored (right-to-left rows reversed), one item element per animal in index order.
// Creates the subfolders. On failure returns false with *error set; *filesWritten counts the
// files completed before it. Either pointer may be null.
bool writeNamesFiles(const std::filesystem::path& dir, std::string* error, int* filesWritten);

}  // namespace data
