// SPDX-License-Identifier: GPL-3.0-or-later
// The languages as the program sees them: rules every row of the catalogue follows, the
// system-language mapping and the language box's grid, checked against the catalogue's own rows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "data/catalogue.h"
#include "data/languages.h"

namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;

TEST(LocaleTable, EveryRowShowsItsCatalogueRow) {
    const auto& table = data::localeTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(data::kLocaleCount));
    for (const data::Language& l : data::catalogue().languages) {
        const data::LocaleInfo& info = table.at(static_cast<std::size_t>(l.id.number));
        SCOPED_TRACE(l.englishName);
        EXPECT_EQ(info.number, l.id.number);
        EXPECT_EQ(info.folderPrefix, l.folderPrefix);
        EXPECT_EQ(info.languageText, l.ownName);
        EXPECT_EQ(info.languageSelectText, l.boxHeader);
        EXPECT_EQ(info.speechName, l.speechVoice);
        EXPECT_TRUE(info.hasFolderPrefix && info.inLanguageBox);
    }
}

// The stored formats keep the prefixes the first releases used: a preference store or a
// names file made by them must still find its language.
TEST(LocaleTable, StoredPrefixesOfTheFirstReleasesStay) {
    const std::pair<int, std::string_view> stored[] = {{0, ""},     {7, "iw/"},  {9, "cz/"},
                                                       {27, "tl/"}, {30, "in/"}, {16, "hi/"}};
    for (const auto& [number, prefix] : stored)
        EXPECT_EQ(data::localeTable().at(static_cast<std::size_t>(number)).folderPrefix, prefix) << number;
}

TEST(LocaleTable, CodesPrefixesAndNamesAreUniqueAndEveryCodeHasItsPoFile) {
    std::set<std::string> prefixes, codes, englishNames;
    std::set<std::string> linguas;
    std::ifstream list(fs::path(GLOBE_SOURCE_DIR) / "po" / "LINGUAS");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') linguas.insert(line);
    std::set<std::string> expectedLinguas;
    for (const data::Language& l : data::catalogue().languages) {
        SCOPED_TRACE(l.englishName);
        EXPECT_TRUE(prefixes.insert(l.folderPrefix).second);
        EXPECT_TRUE(codes.insert(l.code).second);
        EXPECT_TRUE(englishNames.insert(l.englishName).second);
        EXPECT_FALSE(l.ownName.empty() || l.boxHeader.empty());
        // English is the message ids themselves: every other language has its po file.
        if (l.id.number == 0) continue;
        expectedLinguas.insert(l.code);
        EXPECT_TRUE(fs::exists(fs::path(GLOBE_SOURCE_DIR) / "po" / (l.code + ".po")))
            << "po/" << l.code << ".po";
        EXPECT_EQ(data::gettextCode(l.id), l.code);
    }
    EXPECT_EQ(linguas, expectedLinguas) << "po/LINGUAS lists every language but English";
}

TEST(SystemLanguageMapping, EachSystemLanguageSelectsTheRowThatListsIt) {
    for (int value = 0; value <= static_cast<int>(SystemLanguage::Unknown); ++value) {
        const auto language = static_cast<SystemLanguage>(value);
        int listing = -1;
        for (const data::Language& l : data::catalogue().languages) {
            for (const SystemLanguage s : l.systemLanguages) {
                if (s != language) continue;
                EXPECT_EQ(listing, -1) << engine::systemLanguageName(language) << " is on two rows";
                listing = l.id.number;
            }
        }
        EXPECT_EQ(data::localeForSystemLanguage(language), listing) << engine::systemLanguageName(language);
    }
    EXPECT_EQ(data::localeForSystemLanguage(static_cast<SystemLanguage>(999)), -1);
}

TEST(SystemLanguageMapping, EveryLanguageButEnglishIsReachableFromTheDevice) {
    // English is where the app starts, so no device language needs to select it.
    for (const data::Language& l : data::catalogue().languages)
        EXPECT_EQ(l.systemLanguages.empty(), l.id.number == 0) << l.englishName;
    EXPECT_EQ(data::localeForSystemLanguage(SystemLanguage::English), -1);
    EXPECT_EQ(data::localeForSystemLanguage(SystemLanguage::Unknown), -1);
}

TEST(FolderPrefix, OnlyTheCataloguesPrefixesAreAccepted) {
    for (const data::Language& l : data::catalogue().languages)
        EXPECT_TRUE(data::isFolderPrefix(l.folderPrefix)) << l.folderPrefix;
    const std::string_view rejected[] = {
        "de",     "/de/", "de//", "DE/", "zh-cn/", " de/", "de/ ", "../",
        "de/../", "/",    "cs/",  "he/", "th/",    "en/",  "hi",   std::string_view("de/\0", 4)};
    for (const std::string_view text : rejected)
        EXPECT_FALSE(data::isFolderPrefix(text)) << "\"" << text << "\"";
}

TEST(LanguageBox, EveryLanguageHasOneCellInsideTheBoxInTheCataloguesOrder) {
    const auto& entries = data::languageBoxEntries();
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(data::kLocaleCount));
    std::set<int> languages;
    std::set<std::pair<int, int>> cells;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const data::LanguageBoxEntry& entry = entries[i];
        const data::Language& l = data::catalogue().language(data::LanguageId{entry.locale});
        SCOPED_TRACE(l.englishName);
        EXPECT_EQ(l.boxOrder, static_cast<int>(i)) << "drawn in the order of languages.tsv";
        EXPECT_EQ(entry.column, l.boxColumn);
        EXPECT_EQ(entry.row, l.boxRow);
        EXPECT_TRUE(languages.insert(entry.locale).second) << "twice in the box";
        EXPECT_TRUE(cells.insert({entry.column, entry.row}).second) << "a cell shared";
        EXPECT_TRUE(entry.column >= 0 && entry.column < data::kLanguageBoxColumns) << entry.column;
        EXPECT_TRUE(entry.row >= 1 && entry.row <= data::kLanguageBoxRows) << entry.row;
    }
    // English opens the box at the top left, where a parent looks first.
    EXPECT_EQ(entries.front().locale, 0);
    EXPECT_EQ(std::make_pair(entries.front().column, entries.front().row), std::make_pair(0, 1));
}

}  // namespace
