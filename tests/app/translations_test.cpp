// SPDX-License-Identifier: GPL-3.0-or-later
// The app's own words in the 31 other languages: every catalog of po/ covers
// every text, line-by-line translation of the long texts, and the stored form of
// right-to-left translations.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/translations_loader.h"
#include "engine/services/log.h"

namespace {

namespace fs = std::filesystem;

// The message ids of the template, read from po/animal-globe.pot.
std::vector<std::string> templateIds() {
    std::ifstream in(fs::path(GLOBE_SOURCE_DIR) / "po" / "animal-globe.pot");
    std::vector<std::string> ids;
    std::string line, current;
    bool inId = false;
    auto unquote = [](std::string s) {
        s = s.substr(s.find('"') + 1);
        s.pop_back();
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\\' && i + 1 < s.size()) {
                ++i;
                out += s[i] == 'n' ? '\n' : s[i];
            } else {
                out += s[i];
            }
        }
        return out;
    };
    while (std::getline(in, line)) {
        if (line.rfind("msgid ", 0) == 0) {
            current = unquote(line);
            inId = true;
        } else if (inId && line.rfind("\"", 0) == 0) {
            current += unquote(line);
        } else if (line.rfind("msgstr", 0) == 0) {
            if (!current.empty()) ids.push_back(current);
            inId = false;
        }
    }
    return ids;
}

TEST(Translations, EveryLanguageOfPoTranslatesEveryTextOfTheApp) {
    const auto ids = templateIds();
    ASSERT_GE(ids.size(), 15u);
    engine::Log log;
    const auto translations = app::loadTranslations(GLOBE_LOCALE_DIR, log);
    std::ifstream linguas(fs::path(GLOBE_SOURCE_DIR) / "po" / "LINGUAS");
    std::set<std::string> listed;
    for (std::string l; std::getline(linguas, l);)
        if (!l.empty() && l[0] != '#') listed.insert(l);
    EXPECT_EQ(listed.size(), 31u);
    for (int n = 1; n < Translations::kLocales; ++n) {
        const std::string code(app::gettextCode(n));
        EXPECT_TRUE(listed.count(code)) << code << " is not in po/LINGUAS";
        ASSERT_TRUE(translations->has(n)) << "no catalog for " << code;
        for (const std::string& id : ids)
            EXPECT_TRUE(translations->covers(n, id)) << code << " leaves \"" << id << "\" English";
    }
    EXPECT_FALSE(translations->has(0)) << "English is the message ids themselves";
    EXPECT_EQ(translations->translate(0, "Credits"), "Credits");
}

TEST(Translations, TheShippedPrivacyStatementAndTheCreditsLabelsAreInTheTemplate) {
    const auto ids = templateIds();
    const std::set<std::string> known(ids.begin(), ids.end());
    std::ifstream privacy(fs::path(GLOBE_SOURCE_DIR) / "assets" / "privacy.txt");
    int paragraphs = 0;
    for (std::string line; std::getline(privacy, line);) {
        if (line.empty()) continue;
        ++paragraphs;
        EXPECT_TRUE(known.count(line)) << "privacy.txt has an untranslated paragraph: " << line;
    }
    EXPECT_GE(paragraphs, 4);
    for (const char* label : {"Animal pictures", "Animal calls", "The Earth", "Letters"})
        EXPECT_TRUE(known.count(label)) << label;
}

TEST(Translations, LongTextsGoLineByLineAndLabelsKeepTheirNames) {
    engine::Log log;
    const auto translations = app::loadTranslations(GLOBE_LOCALE_DIR, log);
    const std::string credits =
        "Thank you to everyone who made the pictures, sounds, voices and letters of this app!\n\n"
        "Animal pictures: 82 Fluent Emoji (Microsoft) (MIT).\nSomething new: stays.\nThe Earth: NASA.\n";
    EXPECT_EQ(translations->translate(1, credits),
              "Danke an alle, die die Bilder, Klänge, Stimmen und Schriften dieser App gemacht haben!\n\n"
              "Tierbilder: 82 Fluent Emoji (Microsoft) (MIT).\nSomething new: stays.\nDie Erde: NASA.\n");
    // Hebrew stays in logical order, the label first as it is read.
    EXPECT_EQ(translations->translate(7, "The Earth: NASA."), "כדור הארץ: NASA.");
}

}  // namespace
