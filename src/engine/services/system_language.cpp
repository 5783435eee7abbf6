// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/system_language.h"

#include <array>
#include <utility>

namespace engine {
namespace {

using Entry = std::pair<SystemLanguage, std::string_view>;

// A name's position must equal its enumerator's value, because systemLanguageName indexes this
// table directly. A new language goes at the same place here and in the enum, ahead of Unknown,
// which has to stay last.
constexpr std::array kNames = {
    Entry{SystemLanguage::Afrikaans, "Afrikaans"},
    Entry{SystemLanguage::Arabic, "Arabic"},
    Entry{SystemLanguage::Basque, "Basque"},
    Entry{SystemLanguage::Belarusian, "Belarusian"},
    Entry{SystemLanguage::Bulgarian, "Bulgarian"},
    Entry{SystemLanguage::Catalan, "Catalan"},
    Entry{SystemLanguage::Chinese, "Chinese"},
    Entry{SystemLanguage::Czech, "Czech"},
    Entry{SystemLanguage::Danish, "Danish"},
    Entry{SystemLanguage::Dutch, "Dutch"},
    Entry{SystemLanguage::English, "English"},
    Entry{SystemLanguage::Estonian, "Estonian"},
    Entry{SystemLanguage::Faroese, "Faroese"},
    Entry{SystemLanguage::Finnish, "Finnish"},
    Entry{SystemLanguage::French, "French"},
    Entry{SystemLanguage::German, "German"},
    Entry{SystemLanguage::Greek, "Greek"},
    Entry{SystemLanguage::Hebrew, "Hebrew"},
    Entry{SystemLanguage::Hungarian, "Hungarian"},
    Entry{SystemLanguage::Icelandic, "Icelandic"},
    Entry{SystemLanguage::Indonesian, "Indonesian"},
    Entry{SystemLanguage::Italian, "Italian"},
    Entry{SystemLanguage::Japanese, "Japanese"},
    Entry{SystemLanguage::Korean, "Korean"},
    Entry{SystemLanguage::Latvian, "Latvian"},
    Entry{SystemLanguage::Lithuanian, "Lithuanian"},
    Entry{SystemLanguage::Norwegian, "Norwegian"},
    Entry{SystemLanguage::Polish, "Polish"},
    Entry{SystemLanguage::Portuguese, "Portuguese"},
    Entry{SystemLanguage::Romanian, "Romanian"},
    Entry{SystemLanguage::Russian, "Russian"},
    Entry{SystemLanguage::SerboCroatian, "SerboCroatian"},
    Entry{SystemLanguage::Slovak, "Slovak"},
    Entry{SystemLanguage::Slovenian, "Slovenian"},
    Entry{SystemLanguage::Spanish, "Spanish"},
    Entry{SystemLanguage::Swedish, "Swedish"},
    Entry{SystemLanguage::Thai, "Thai"},
    Entry{SystemLanguage::Turkish, "Turkish"},
    Entry{SystemLanguage::Ukrainian, "Ukrainian"},
    Entry{SystemLanguage::Vietnamese, "Vietnamese"},
    Entry{SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    Entry{SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    Entry{SystemLanguage::Hindi, "Hindi"},
    Entry{SystemLanguage::Unknown, "Unknown"},
};

// Runs at compile time. The loop catches an entry that is swapped, repeated or left out in the
// middle, since every entry after a gap is shifted by one.
constexpr bool namesFollowTheEnum() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (static_cast<std::size_t>(kNames[i].first) != i) return false;
    }
    // Entries missing from the tail would pass the loop, so the size is compared too: Unknown has
    // the value 43, which calls for 44 entries.
    return kNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1;
}
// Only the enumerators are compared, so a misspelt text still compiles.
static_assert(namesFollowTheEnum(), "kNames must list every SystemLanguage in enum order");

}  // namespace

// A value outside the enum also gets "Unknown": a negative one turns into a very large index in
// the cast and fails the same bound check.
std::string_view systemLanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index].second : std::string_view("Unknown");
}

// The match is exact and case-sensitive, so "english" finds nothing. "Unknown" is in the table and
// returns SystemLanguage::Unknown, which callers can tell apart from the empty result for an
// unlisted name.
std::optional<SystemLanguage> systemLanguageFromName(std::string_view name) {
    for (const auto& [language, text] : kNames) {
        if (text == name) return language;
    }
    return std::nullopt;
}

}  // namespace engine
