// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's list of system languages, as a device reports its language.

#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

// English name written without blanks or hyphens ("SerboCroatian", "ChineseSimplified").
std::string_view systemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> systemLanguageFromName(std::string_view name);

}  // namespace engine
