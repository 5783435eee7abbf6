// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/languages.h"

#include <algorithm>
#include <cstddef>

namespace data {

const std::vector<LocaleInfo>& localeTable() {
    static const std::vector<LocaleInfo> table = [] {
        std::vector<LocaleInfo> rows;
        for (const Language& l : catalogue().languages)
            rows.push_back({l.id.number, l.englishName, l.folderPrefix, true, l.ownName, l.boxHeader,
                            l.speechVoice, true});
        return rows;
    }();
    return table;
}

std::optional<LanguageId> languageForSystemLanguage(engine::SystemLanguage lang) {
    for (const Language& l : catalogue().languages) {
        if (std::find(l.systemLanguages.begin(), l.systemLanguages.end(), lang) != l.systemLanguages.end())
            return l.id;
    }
    return std::nullopt;
}

int localeForSystemLanguage(engine::SystemLanguage lang) {
    const std::optional<LanguageId> language = languageForSystemLanguage(lang);
    return language ? language->number : -1;
}

bool isFolderPrefix(std::string_view text) {
    for (const Language& l : catalogue().languages) {
        if (l.folderPrefix == text) return true;
    }
    return false;
}

std::string_view gettextCode(LanguageId language) {
    const Catalogue& c = catalogue();
    if (language.number < 0 || language.number >= static_cast<int>(c.languages.size())) return "";
    return c.language(language).code;
}

const std::vector<LanguageBoxEntry>& languageBoxEntries() {
    static const std::vector<LanguageBoxEntry> entries = [] {
        const std::vector<Language>& languages = catalogue().languages;
        std::vector<LanguageBoxEntry> all(languages.size());
        for (const Language& l : languages)
            all[static_cast<std::size_t>(l.boxOrder)] = {l.id.number, l.boxColumn, l.boxRow};
        return all;
    }();
    return entries;
}

}  // namespace data
