// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's own words (button texts, the gate, the privacy statement, the
// credits) in each language: one message catalog per locale number, the English
// texts as the message ids. A text without a translation stays English.

#include <array>
#include <optional>
#include <string>

#include "data/catalogue_counts.h"
#include "engine/services/message_catalog.h"

// Marks a message for the template (scripts/update-po) where it is looked up later.
constexpr const char* N_(const char* english) {
    return english;
}

class Translations {
public:
    static constexpr int kLocales = data::kLocaleCount;

    // The catalog of one locale.
    void set(int localeNumber, engine::MessageCatalog catalog);
    bool has(int localeNumber) const;
    // Whether that language's catalog has this very text, or a plural message
    // with it as its singular (a word may translate as itself).
    bool covers(int localeNumber, const std::string& english) const;

    // The text in that language: the whole text when the catalog has it, else
    // line by line; a line "Label: rest" whose label alone is translated keeps
    // its rest (names of works and makers) as it is.
    std::string translate(int localeNumber, const std::string& english) const;

    // A message with a count: the catalog's plural form for `n` when it has one,
    // else the English singular (n == 1) or plural.
    std::string translatePlural(int localeNumber, const std::string& singular, const std::string& plural,
                                unsigned long n) const;

private:
    struct Language {
        std::optional<engine::MessageCatalog> catalog;
    };
    std::string translateLine(const Language& language, const std::string& line) const;

    std::array<Language, kLocales> languages_{};
};
