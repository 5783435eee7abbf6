// SPDX-License-Identifier: GPL-3.0-or-later
// The language tables: the locale table's texts, the system-language mapping, the folder
// prefixes and the language box grid.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "data/languages.h"
#include "data/names_table.h"

namespace {

using engine::SystemLanguage;

struct ExpectedLocale {
    int number;
    std::string_view folderPrefix;
    std::string_view languageText;
    std::string_view languageSelectText;
    std::string_view speechName;
    bool inLanguageBox;
};

// Hebrew and Arabic texts are in reading order. Hindi has the prefix "hi/".
const ExpectedLocale kExpectedLocales[] = {
    {0, "", "English", "Select language", "", true},
    {1, "de/", "Deutsch", "Wähle die Sprache", "", true},
    {2, "fr/", "français", "Choisis la langue", "", true},
    {3, "es/", "español", "Elige el idioma", "Spanish", true},
    {4, "pt/", "português", "Escolha um idioma", "Portuguese", true},
    {5, "it/", "italiano", "Scegli la lingua", "Italian", true},
    {6, "ru/", "русский", "Выбери язык", "", true},
    {7, "iw/", "עברית", "בחירת שפה", "", true},
    {8, "bg/", "български", "Избор на език", "Bulgarian", true},
    {9, "cz/", "čeština", "Vyber jazyk", "Czech", true},
    {10, "ja/", "日本語", "言語の選択", "Japanese", true},
    {11, "ko/", "한국어", "언어 선택", "Korean", true},
    {12, "nl/", "Nederlands", "Kies een taal", "Dutch", true},
    {13, "pl/", "polski", "Wybierz język", "Polish", true},
    {14, "uk/", "Українська", "Вибери мову", "Ukrainian", true},
    {15, "zh-CN/", "简体中文", "选择语言", "Chinese", true},
    {16, "hi/", "हिन्दी", "भाषा चुनो", "Hindi", true},
    {17, "vi/", "tiếng Việt", "Chọn ngôn ngữ", "Vietnamese", true},
    {18, "ar/", "العربية", "اختر اللغة", "Arabic", true},
    {19, "tr/", "Türkçe", "Dili seç", "Turkish", true},
    {20, "ro/", "română", "Alege limba", "Romanian", true},
    {21, "sk/", "slovenčina", "Vyber jazyk", "Slovak", true},
    {22, "sr/", "Српски", "Одабери језик", "SerboCroatian", true},
    {23, "sl/", "slovenščina", "Izberi jezik", "Slovenian", true},
    {24, "be/", "беларуская", "Абяры мову", "Belarusian", true},
    {25, "sv/", "svenska", "Välj språk", "Swedish", true},
    {26, "da/", "dansk", "Vælg sprog", "Danish", true},
    {27, "tl/", "ไทย", "เลือกภาษา", "Thai", true},
    {28, "fi/", "suomi", "Valitse kieli", "Finnish", true},
    {29, "hu/", "magyar", "Válassz nyelvet", "Hungarian", true},
    {30, "in/", "Bahasa Indonesia", "Pilih bahasa", "Indonesian", true},
    {31, "zh-TW/", "繁體中文", "選擇語言", "Chinese", true},
};

TEST(LocaleTable, EveryLocaleHoldsItsExactTexts) {
    const auto& table = data::localeTable();
    ASSERT_EQ(std::size(kExpectedLocales), table.size());
    for (const ExpectedLocale& expected : kExpectedLocales) {
        const data::LocaleInfo& info = table[static_cast<std::size_t>(expected.number)];
        SCOPED_TRACE("locale " + std::to_string(expected.number) + " (" + std::string(info.englishName) +
                     ")");
        EXPECT_EQ(info.number, expected.number);
        EXPECT_FALSE(info.englishName.empty());
        EXPECT_TRUE(info.hasFolderPrefix);
        EXPECT_EQ(info.folderPrefix, expected.folderPrefix);
        EXPECT_EQ(info.languageText, expected.languageText);
        EXPECT_EQ(info.languageSelectText, expected.languageSelectText);
        EXPECT_EQ(info.speechName, expected.speechName);
        EXPECT_EQ(info.inLanguageBox, expected.inLanguageBox);
    }
}

TEST(LocaleTable, HebrewAndArabicTextsAreInReadingOrder) {
    const auto& table = data::localeTable();
    const std::pair<std::string_view, std::string_view> readingOrder[] = {
        {table[7].languageText, "עברית"},
        {table[7].languageSelectText, "בחירת שפה"},
        {table[18].languageText, "العربية"},
        {table[18].languageSelectText, "اختر اللغة"},
    };
    for (const auto& [storedText, reading] : readingOrder) {
        EXPECT_EQ(storedText, reading);
    }
}

TEST(LocaleTable, FolderPrefixesAreDistinctFolderNamesWithATrailingSlash) {
    std::set<std::string_view> seen;
    for (const data::LocaleInfo& info : data::localeTable()) {
        EXPECT_TRUE(seen.insert(info.folderPrefix).second) << "prefix \"" << info.folderPrefix << "\" twice";
        if (info.number == 0) {
            EXPECT_EQ(info.folderPrefix, "");
            continue;
        }
        const std::string_view name = info.folderPrefix.substr(0, info.folderPrefix.size() - 1);
        EXPECT_TRUE(info.folderPrefix.ends_with('/')) << info.folderPrefix;
        EXPECT_FALSE(name.empty() || name.find_first_of("/\\.") != std::string_view::npos)
            << "expected a plain folder name, got \"" << info.folderPrefix << "\"";
    }
}

// Every value of the platform's list, with the locale it selects at start (-1: none).
const std::pair<SystemLanguage, int> kSystemLanguages[] = {
    {SystemLanguage::Afrikaans, -1},
    {SystemLanguage::Arabic, 18},
    {SystemLanguage::Basque, -1},
    {SystemLanguage::Belarusian, 24},
    {SystemLanguage::Bulgarian, 8},
    {SystemLanguage::Catalan, -1},
    {SystemLanguage::Chinese, 15},
    {SystemLanguage::Czech, 9},
    {SystemLanguage::Danish, 26},
    {SystemLanguage::Dutch, 12},
    {SystemLanguage::English, -1},
    {SystemLanguage::Estonian, -1},
    {SystemLanguage::Faroese, -1},
    {SystemLanguage::Finnish, 28},
    {SystemLanguage::French, 2},
    {SystemLanguage::German, 1},
    {SystemLanguage::Greek, -1},
    {SystemLanguage::Hebrew, 7},
    {SystemLanguage::Hungarian, 29},
    {SystemLanguage::Icelandic, -1},
    {SystemLanguage::Indonesian, 30},
    {SystemLanguage::Italian, 5},
    {SystemLanguage::Japanese, 10},
    {SystemLanguage::Korean, 11},
    {SystemLanguage::Latvian, -1},
    {SystemLanguage::Lithuanian, -1},
    {SystemLanguage::Norwegian, -1},
    {SystemLanguage::Polish, 13},
    {SystemLanguage::Portuguese, 4},
    {SystemLanguage::Romanian, 20},
    {SystemLanguage::Russian, 6},
    {SystemLanguage::SerboCroatian, 22},
    {SystemLanguage::Slovak, 21},
    {SystemLanguage::Slovenian, 23},
    {SystemLanguage::Spanish, 3},
    {SystemLanguage::Swedish, 25},
    {SystemLanguage::Thai, 27},
    {SystemLanguage::Turkish, 19},
    {SystemLanguage::Ukrainian, 14},
    {SystemLanguage::Vietnamese, 17},
    // Chinese in either form of characters selects its own row; Hindi selects locale 16.
    {SystemLanguage::ChineseSimplified, 15},
    {SystemLanguage::ChineseTraditional, 31},
    {SystemLanguage::Hindi, 16},
    {SystemLanguage::Unknown, -1},
};
static_assert(std::size(kSystemLanguages) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1,
              "every system language needs a case");

TEST(SystemLanguageMapping, EachSystemLanguageSelectsItsLocale) {
    for (const auto& [language, expected] : kSystemLanguages) {
        EXPECT_EQ(data::localeForSystemLanguage(language), expected)
            << "system language number " << static_cast<int>(language);
    }
}

TEST(SystemLanguageMapping, SelectedLocalesGiveTheFolderPrefixOfTheStart) {
    const std::pair<SystemLanguage, std::string_view> cases[] = {
        {SystemLanguage::German, "de/"},
        {SystemLanguage::Chinese, "zh-CN/"},
        {SystemLanguage::ChineseSimplified, "zh-CN/"},
        {SystemLanguage::ChineseTraditional, "zh-TW/"},
        {SystemLanguage::Hindi, "hi/"},
        {SystemLanguage::Thai, "tl/"},
        {SystemLanguage::Hebrew, "iw/"},
        {SystemLanguage::Czech, "cz/"},
    };
    for (const auto& [language, prefix] : cases) {
        const int locale = data::localeForSystemLanguage(language);
        ASSERT_GE(locale, 0) << "system language number " << static_cast<int>(language);
        EXPECT_EQ(data::localeTable()[static_cast<std::size_t>(locale)].folderPrefix, prefix);
    }
}

TEST(SystemLanguageMapping, EveryLocaleButEnglishIsReachableFromTheDevice) {
    std::set<int> reached;
    for (const auto& [language, expected] : kSystemLanguages) {
        const int locale = data::localeForSystemLanguage(language);
        if (locale >= 0) reached.insert(locale);
    }
    for (int locale = 1; locale < data::kLocaleCount; ++locale) {
        EXPECT_TRUE(reached.count(locale)) << "no system language selects locale " << locale;
    }
    EXPECT_FALSE(reached.count(0));
}

TEST(SystemLanguageMapping, ValueOutsideTheListSelectsNothing) {
    EXPECT_EQ(data::localeForSystemLanguage(static_cast<SystemLanguage>(999)), -1);
}

TEST(FolderPrefix, OnlyTheTablesPrefixesAreAccepted) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},        {"de/", true},
        {"hi/", true},     {"zh-CN/", true},
        {"zh-TW/", true},  {"iw/", true},
        {"tl/", true},     {"cz/", true},
        {"in/", true},     {"ar/", true},
        {"de", false},     {"/de/", false},
        {"de//", false},   {"DE/", false},
        {"zh-cn/", false}, {" de/", false},
        {"de/ ", false},   {"../", false},
        {"de/../", false}, {"/", false},
        {"cs/", false},    {"he/", false},
        {"th/", false},    {"en/", false},
        {"hi", false},     {std::string_view("de/\0", 4), false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(data::isFolderPrefix(text), expected) << "text \"" << text << "\"";
    }
}

TEST(LanguageBox, EntriesComeInDrawingOrder) {
    struct Entry {
        int locale;
        int column;
        int row;
    };
    // Left rows 1 to 3, right row 1, left rows 4 to 16 (Hindi last), right rows 2 to 16 (Thai after
    // Vietnamese).
    const Entry expected[] = {
        {0, 0, 1},   {1, 0, 2},   {2, 0, 3},   {6, 1, 1},   {12, 0, 4},  {3, 0, 5},   {4, 0, 6},
        {5, 0, 7},   {20, 0, 8},  {25, 0, 9},  {26, 0, 10}, {28, 0, 11}, {29, 0, 12}, {19, 0, 13},
        {7, 0, 14},  {18, 0, 15}, {16, 0, 16}, {24, 1, 2},  {14, 1, 3},  {8, 1, 4},   {22, 1, 5},
        {9, 1, 6},   {21, 1, 7},  {23, 1, 8},  {13, 1, 9},  {17, 1, 10}, {27, 1, 11}, {30, 1, 12},
        {10, 1, 13}, {11, 1, 14}, {15, 1, 15}, {31, 1, 16},
    };
    const auto& entries = data::languageBoxEntries();
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(entries[i].locale, expected[i].locale);
        EXPECT_EQ(entries[i].column, expected[i].column);
        EXPECT_EQ(entries[i].row, expected[i].row);
    }
}

TEST(LanguageBox, GridOffersEveryLocaleOnce) {
    std::set<int> inGrid;
    std::set<std::pair<int, int>> places;
    for (const data::LanguageBoxEntry& entry : data::languageBoxEntries()) {
        EXPECT_TRUE(inGrid.insert(entry.locale).second) << "locale " << entry.locale << " twice";
        EXPECT_TRUE(places.insert({entry.column, entry.row}).second)
            << "place (" << entry.column << ", " << entry.row << ") twice";
        EXPECT_TRUE(entry.column == 0 || entry.column == 1) << entry.column;
        EXPECT_TRUE(entry.row >= 1 && entry.row <= data::kLanguageBoxRows) << entry.row;
    }
    for (const data::LocaleInfo& info : data::localeTable()) {
        EXPECT_EQ(inGrid.count(info.number) == 1, info.inLanguageBox) << "locale " << info.number;
    }
    EXPECT_EQ(inGrid.size(), 32u) << "every language can be chosen, Hindi and Thai too";
}

}  // namespace
