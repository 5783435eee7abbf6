// SPDX-License-Identifier: GPL-3.0-or-later
// The app's own words in the 31 other languages: every catalog of po/ covers
// every text, line-by-line translation of the long texts, and the credits
// composed from data with each language's plural forms.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/translations_loader.h"
#include "engine/services/log.h"
#include "language/credits.h"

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
    for (const char* message :
         {"The Earth: %s", "Letters: %s", "%1$d animal picture: %2$s", "Select language"})
        EXPECT_TRUE(known.count(message)) << message;
}

TEST(Translations, LongTextsGoLineByLineAndLabelsKeepTheirNames) {
    engine::Log log;
    const auto translations = app::loadTranslations(GLOBE_LOCALE_DIR, log);
    const std::string text =
        "Thank you to everyone who made the pictures, sounds, voices and letters of this app!\n\nSomething "
        "new: stays.\n";
    EXPECT_EQ(translations->translate(1, text),
              "Danke an alle, die die Bilder, Klänge, Stimmen und Schriften dieser App gemacht haben!\n\n"
              "Something new: stays.\n");
}

// The credits box composed from data in a few languages: the counts take each
// language's plural forms, names of works stay as they are, nothing is English.
TEST(Translations, CreditsAreComposedWithEachLanguagesPluralForms) {
    engine::Log log;
    const auto translations = app::loadTranslations(GLOBE_LOCALE_DIR, log);
    std::string problems;
    const CreditsData data = parseCredits(
        "# a comment\n"
        "pictures\t82\tFluent Emoji\tMicrosoft\tMIT\n"
        "pictures\t19\t\t\t\n"
        "calls\t21\tTux Paint stamps\tNew Breed Software\tGPL-2+\n"
        "calls\t1\t\t\t\n"
        "voices\teSpeak NG\t\tGPL-3+\n"
        "voice-languages\t0\t1\t15\t31\n"
        "earth\tNASA Visible Earth\tNASA, Xplanet\tpublic-domain\n"
        "fonts\tNoto Sans\tGoogle\tOFL-1.1\n"
        "fonts\tNoto Sans CJK\tGoogle, Adobe\tOFL-1.1\n",
        &problems);
    EXPECT_EQ(problems, "");
    struct Case {
        int locale;
        std::vector<std::string> lines;  // lines the text holds
    };
    const Case cases[] = {
        {0,
         {"82 animal pictures: Fluent Emoji (Microsoft), licence MIT",
          "19 animal pictures drawn for this app",
          "21 animal calls: Tux Paint stamps (New Breed Software), licence GPL-2+",
          "1 animal call made for this app",
          // Chinese in its two scripts is one language.
          "Names spoken in 3 languages: eSpeak NG, licence GPL-3+",
          "The Earth: NASA Visible Earth (NASA, Xplanet), in the public domain",
          "Letters: Noto Sans (Google), licence OFL-1.1; Noto Sans CJK (Google, Adobe), licence OFL-1.1"}},
        {1, {"82 Tierbilder: Fluent Emoji (Microsoft), Lizenz MIT", "1 Tierstimme, für diese App gemacht"}},
        // Russian: 82 takes the form of 2 to 4, 19 that of many, 21 that of one.
        {6,
         {"82 картинки животных: Fluent Emoji (Microsoft), лицензия MIT",
          "19 картинок животных нарисованы для этого приложения", "21 голос животного: Tux Paint stamps"}},
        {13, {"82 obrazki zwierząt: Fluent Emoji", "19 obrazków zwierząt narysowanych dla tej aplikacji"}},
        {18, {"82 صورة حيوان: Fluent Emoji (Microsoft)، الرخصة MIT"}},
        {10, {"動物の絵 82 まい：Fluent Emoji (Microsoft)（ライセンス MIT）"}},
    };
    for (const Case& c : cases) {
        // The names of works come isolated; the lines are compared without the isolates.
        std::string text = composeCredits(data, translations.get(), c.locale);
        for (const std::string mark : {"\u2068", "\u2069"})
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, mark.size());
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos)
                << "locale " << c.locale << " lacks \"" << line << "\" in\n"
                << text;
        if (c.locale != 0) {
            for (const char* english :
                 {"animal", "licence", " app", "Letters", "The Earth", "spoken", "public domain"})
                EXPECT_EQ(text.find(english), std::string::npos)
                    << "locale " << c.locale << " says \"" << english << "\":\n"
                    << text;
        }
    }
}

TEST(Translations, APictureDrawnForTheAppIsCreditedInTheLanguage) {
    engine::Log log;
    const auto translations = app::loadTranslations(GLOBE_LOCALE_DIR, log);
    const auto plain = [](std::string text) {
        for (const std::string mark : {"\u2068", "\u2069"})
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, mark.size());
        return text;
    };
    const std::string own = "drawn-for-app\tGPL-3.0-or-later\n";
    const std::string after = "drawn-after\tFluent Emoji\tMicrosoft\teagle\tMIT License\n";
    EXPECT_EQ(plain(composePictureCredit(own, translations.get(), 0)),
              "This picture was drawn for this app.\nLicence: GPL-3.0-or-later, like the app itself");
    EXPECT_EQ(plain(composePictureCredit(after, translations.get(), 27)),
              "ภาพนี้วาดขึ้นสำหรับแอปนี้โดยอิงจากภาพ \"eagle\" ของ Fluent Emoji โดย Microsoft\n"
              "สัญญาอนุญาต: MIT License");
    EXPECT_EQ(plain(composePictureCredit(own, translations.get(), 1)),
              "Dieses Bild wurde für diese App gemalt.\nLizenz: GPL-3.0-or-later, wie die App selbst");
    // A text that is not credit data is translated as it is.
    EXPECT_EQ(composePictureCredit("Credits", translations.get(), 1), "Mitwirkende");
}

TEST(Translations, CreditsDataThatCannotBeReadIsSkippedAndSaid) {
    std::string problems;
    const CreditsData data = parseCredits(
        "pictures\tmany\tX\tY\tMIT\nnoise\nvoices\t\t\t\nvoice-languages\t40\n"
        "fonts\tNoto Sans\tGoogle\tOFL-1.1\n",
        &problems);
    EXPECT_TRUE(data.pictures.empty());
    EXPECT_TRUE(data.voices.empty());
    EXPECT_TRUE(data.voiceLanguages.empty());
    ASSERT_EQ(data.fonts.size(), 1u);
    for (const char* line : {"line 1", "line 2", "line 3", "line 4"})
        EXPECT_NE(problems.find(line), std::string::npos) << line << " in " << problems;
}

TEST(Translations, MessagePlaceholdersTakeTheirArgumentsInOrderOrByNumber) {
    EXPECT_EQ(formatMessage("%d of %s", {"3", "Noto"}), "3 of Noto");
    EXPECT_EQ(formatMessage("%2$s: %1$d", {"3", "Noto"}), "Noto: 3");
    EXPECT_EQ(formatMessage("100%% and %5$s and %", {"x"}), "100% and  and %");
}

}  // namespace
