// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The credits box's text, composed in the current language from the pack's
// credits data (what was used, how many, from where, under which licence) and
// the translated messages; no English sentence comes from the pack.

#include <string>
#include <string_view>
#include <vector>

class Translations;

struct CreditSource {
    std::string work;     // the name of the work ("Fluent Emoji"); empty: made for this app
    std::string makers;   // who made it ("Microsoft"); may be empty
    std::string licence;  // a licence identifier ("MIT", "GPL-2+", "public-domain")
};

struct CountedCredit {
    int count = 0;
    CreditSource source;
};

struct CreditsData {
    std::vector<CountedCredit> pictures;  // the animals' pictures, by source
    std::vector<CountedCredit> calls;     // the animals' calls, by source
    std::vector<CreditSource> voices;     // what speaks the names
    std::vector<int> voiceLanguages;      // locale numbers whose names are spoken
    std::vector<CreditSource> earth;      // the globe's picture
    std::vector<CreditSource> fonts;      // the letters
    bool empty() const {
        return pictures.empty() && calls.empty() && voices.empty() && earth.empty() && fonts.empty();
    }
};

// Reads the pack's credits.tsv: one tab-separated record per line, "kind",
// then the kind's fields (see assets/tools/credits.cpp, which writes it). Lines
// that start with '#' are comments. A malformed line is skipped, and said in
// *problems (may be null).
CreditsData parseCredits(std::string_view text, std::string* problems);

// The credits text in the language `localeNumber` (English without a catalog).
std::string composeCredits(const CreditsData& data, const Translations* translations, int localeNumber);

// Replaces the placeholders of a translated message: "%s" and "%d" take the
// arguments in order, "%1$s", "%2$d", ... the numbered one; "%%" is "%".
std::string formatMessage(std::string_view pattern, const std::vector<std::string>& arguments);

// The text between a first strong isolate and its pop: laid out in its own
// direction whatever the direction of the text around it.
std::string isolated(const std::string& text);

// The credit of a picture drawn for the app, from the pack's data line (see
// assets/tools/credits.h), in the language `localeNumber`. A text that is not
// such a line is translated as it is.
std::string composePictureCredit(const std::string& data, const Translations* translations, int localeNumber);
