// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languages.h"

namespace data {
namespace {

// Hindi has the folder prefix "hi/" so that the device language Hindi can select it
// and a choice of it from the language box can be stored like any other.
constexpr std::array<LocaleInfo, 32> kLocales = {{
    {0, "English", "", true, "English", "Select language", "", true},
    {1, "German", "de/", true, "Deutsch", "Wähle die Sprache", "", true},
    {2, "French", "fr/", true, "français", "Choisis la langue", "", true},
    {3, "Spanish", "es/", true, "español", "Elige el idioma", "Spanish", true},
    {4, "Portuguese", "pt/", true, "português", "Escolha um idioma", "Portuguese", true},
    {5, "Italian", "it/", true, "italiano", "Scegli la lingua", "Italian", true},
    {6, "Russian", "ru/", true, "русский", "Выбери язык", "", true},
    {7, "Hebrew", "iw/", true, "עברית", "בחירת שפה", "", true},
    {8, "Bulgarian", "bg/", true, "български", "Избор на език", "Bulgarian", true},
    {9, "Czech", "cz/", true, "čeština", "Vyber jazyk", "Czech", true},
    {10, "Japanese", "ja/", true, "日本語", "言語の選択", "Japanese", true},
    {11, "Korean", "ko/", true, "한국어", "언어 선택", "Korean", true},
    {12, "Dutch", "nl/", true, "Nederlands", "Kies een taal", "Dutch", true},
    {13, "Polish", "pl/", true, "polski", "Wybierz język", "Polish", true},
    {14, "Ukrainian", "uk/", true, "Українська", "Вибери мову", "Ukrainian", true},
    {15, "Chinese (simplified characters)", "zh-CN/", true, "简体中文", "选择语言", "Chinese", true},
    {16, "Hindi", "hi/", true, "हिन्दी", "भाषा चुनो", "Hindi", true},
    {17, "Vietnamese", "vi/", true, "tiếng Việt", "Chọn ngôn ngữ", "Vietnamese", true},
    {18, "Arabic", "ar/", true, "العربية", "اختر اللغة", "Arabic", true},
    {19, "Turkish", "tr/", true, "Türkçe", "Dili seç", "Turkish", true},
    {20, "Romanian", "ro/", true, "română", "Alege limba", "Romanian", true},
    {21, "Slovak", "sk/", true, "slovenčina", "Vyber jazyk", "Slovak", true},
    {22, "Serbian (Cyrillic letters)", "sr/", true, "Српски", "Одабери језик", "SerboCroatian", true},
    {23, "Slovenian", "sl/", true, "slovenščina", "Izberi jezik", "Slovenian", true},
    {24, "Belarusian", "be/", true, "беларуская", "Абяры мову", "Belarusian", true},
    {25, "Swedish", "sv/", true, "svenska", "Välj språk", "Swedish", true},
    {26, "Danish", "da/", true, "dansk", "Vælg sprog", "Danish", true},
    {27, "Thai", "tl/", true, "ไทย", "เลือกภาษา", "Thai", true},
    {28, "Finnish", "fi/", true, "suomi", "Valitse kieli", "Finnish", true},
    {29, "Hungarian", "hu/", true, "magyar", "Válassz nyelvet", "Hungarian", true},
    {30, "Indonesian", "in/", true, "Bahasa Indonesia", "Pilih bahasa", "Indonesian", true},
    {31, "Chinese (traditional characters)", "zh-TW/", true, "繁體中文", "選擇語言", "Chinese", true},
}};

// Every language of the app. Hindi ends the left column after Arabic; Thai joins
// the right column between Vietnamese and Indonesian, which moves the entries
// below it one row down.
constexpr std::array<LanguageBoxEntry, kLocaleCount> kLanguageBox = {{
    // Left column, rows 1 to 3.
    {0, 0, 1},
    {1, 0, 2},
    {2, 0, 3},
    // Right column, row 1.
    {6, 1, 1},
    // Left column, rows 4 to 16.
    {12, 0, 4},
    {3, 0, 5},
    {4, 0, 6},
    {5, 0, 7},
    {20, 0, 8},
    {25, 0, 9},
    {26, 0, 10},
    {28, 0, 11},
    {29, 0, 12},
    {19, 0, 13},
    {7, 0, 14},
    {18, 0, 15},
    {16, 0, 16},
    // Right column, rows 2 to 16.
    {24, 1, 2},
    {14, 1, 3},
    {8, 1, 4},
    {22, 1, 5},
    {9, 1, 6},
    {21, 1, 7},
    {23, 1, 8},
    {13, 1, 9},
    {17, 1, 10},
    {27, 1, 11},
    {30, 1, 12},
    {10, 1, 13},
    {11, 1, 14},
    {15, 1, 15},
    {31, 1, 16},
}};

}  // namespace

const std::array<LocaleInfo, 32>& localeTable() {
    return kLocales;
}

int localeForSystemLanguage(engine::SystemLanguage lang) {
    using engine::SystemLanguage;
    switch (lang) {
        case SystemLanguage::German:
            return 1;
        case SystemLanguage::French:
            return 2;
        case SystemLanguage::Spanish:
            return 3;
        case SystemLanguage::Portuguese:
            return 4;
        case SystemLanguage::Italian:
            return 5;
        case SystemLanguage::Russian:
            return 6;
        case SystemLanguage::Hebrew:
            return 7;
        case SystemLanguage::Bulgarian:
            return 8;
        case SystemLanguage::Czech:
            return 9;
        case SystemLanguage::Japanese:
            return 10;
        case SystemLanguage::Korean:
            return 11;
        case SystemLanguage::Dutch:
            return 12;
        case SystemLanguage::Polish:
            return 13;
        case SystemLanguage::Ukrainian:
            return 14;
        // Both plain Chinese and its simplified form read simplified characters.
        case SystemLanguage::Chinese:
            return 15;
        case SystemLanguage::ChineseSimplified:
            return 15;
        case SystemLanguage::Hindi:
            return 16;
        case SystemLanguage::Vietnamese:
            return 17;
        case SystemLanguage::Arabic:
            return 18;
        case SystemLanguage::Turkish:
            return 19;
        case SystemLanguage::Romanian:
            return 20;
        case SystemLanguage::Slovak:
            return 21;
        case SystemLanguage::SerboCroatian:
            return 22;
        case SystemLanguage::Slovenian:
            return 23;
        case SystemLanguage::Belarusian:
            return 24;
        case SystemLanguage::Swedish:
            return 25;
        case SystemLanguage::Danish:
            return 26;
        case SystemLanguage::Thai:
            return 27;
        case SystemLanguage::Finnish:
            return 28;
        case SystemLanguage::Hungarian:
            return 29;
        case SystemLanguage::Indonesian:
            return 30;
        case SystemLanguage::ChineseTraditional:
            return 31;
        // English is the starting language; the others have no row of their own.
        case SystemLanguage::English:
        case SystemLanguage::Afrikaans:
        case SystemLanguage::Basque:
        case SystemLanguage::Catalan:
        case SystemLanguage::Estonian:
        case SystemLanguage::Faroese:
        case SystemLanguage::Greek:
        case SystemLanguage::Icelandic:
        case SystemLanguage::Latvian:
        case SystemLanguage::Lithuanian:
        case SystemLanguage::Norwegian:
        case SystemLanguage::Unknown:
            return -1;
    }
    return -1;  // a value outside the enumeration
}

bool isFolderPrefix(std::string_view text) {
    for (const LocaleInfo& info : kLocales) {
        if (info.hasFolderPrefix && info.folderPrefix == text) return true;
    }
    return false;
}

const std::array<LanguageBoxEntry, kLocaleCount>& languageBoxEntries() {
    return kLanguageBox;
}

}  // namespace data
