// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/translations.h"

#include <utility>

void Translations::set(int localeNumber, engine::MessageCatalog catalog) {
    languages_.at(static_cast<size_t>(localeNumber)).catalog = std::move(catalog);
}

bool Translations::has(int localeNumber) const {
    return localeNumber >= 0 && localeNumber < kLocales &&
           languages_[static_cast<size_t>(localeNumber)].catalog;
}

bool Translations::covers(int localeNumber, const std::string& english) const {
    if (!has(localeNumber)) return false;
    const engine::MessageCatalog& catalog = *languages_[static_cast<size_t>(localeNumber)].catalog;
    return catalog.find(english) != nullptr || catalog.findPlural(english, 1) != nullptr;
}

std::string Translations::translate(int localeNumber, const std::string& english) const {
    if (!has(localeNumber)) return english;
    const Language& language = languages_[static_cast<size_t>(localeNumber)];
    if (const std::string* whole = language.catalog->find(english)) return *whole;
    if (english.find('\n') == std::string::npos) return translateLine(language, english);
    std::string out;
    size_t start = 0;
    while (start <= english.size()) {
        const size_t end = std::min(english.find('\n', start), english.size());
        out += translateLine(language, english.substr(start, end - start));
        if (end < english.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

std::string Translations::translateLine(const Language& language, const std::string& line) const {
    if (line.empty()) return line;
    if (const std::string* found = language.catalog->find(line)) return *found;
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) return line;
    const std::string* label = language.catalog->find(line.substr(0, colon));
    if (!label) return line;
    const std::string rest = line.substr(colon + 2);
    return *label + ": " + rest;
}

std::string Translations::translatePlural(int localeNumber, const std::string& singular,
                                          const std::string& plural, unsigned long n) const {
    if (has(localeNumber)) {
        const Language& language = languages_[static_cast<size_t>(localeNumber)];
        if (const std::string* form = language.catalog->findPlural(singular, n)) return *form;
    }
    return n == 1 ? singular : plural;
}
