// SPDX-License-Identifier: GPL-3.0-or-later
#include "credits.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "data/languages.h"
#include "pack_steps.h"

namespace pack {

namespace {

// How a package is named for people, with its maker.
std::string friendlyName(const std::string& package) {
    // Writes the credits as plain text at two levels: a summary for the whole app and a notice for
    // one drawing. The summary collects (package, licence) pairs by category, then listOf folds
    // each category into one phrase, with friendlyName swapping package names for readable ones.
    // The notice uses none of these helpers: it works from the animal's row and the drawing's own
    // text, and reports an error when they do not settle the credit.
    static const std::map<std::string, std::string> kNames = {
        {"@iconify-json/fluent-emoji-flat", "Fluent Emoji (Microsoft)"},
        {"fonts-noto-color-emoji", "Noto Color Emoji (Google)"},
        {"tuxpaint-stamps-default", "Tux Paint stamps (New Breed Software and contributors)"},
        {"openclipart-png", "Open Clip Art Library"},
        {"asset_pack_tool", "made for this app"},
        {"xplanet-images", "NASA Visible Earth, from Xplanet"},
        {"fonts-noto-core", "Noto Sans (Google)"},
        {"fonts-noto-cjk", "Noto Sans CJK (Google and Adobe)"},
        {"fonts-droid-fallback", "Droid Sans Fallback (Google)"},
        {"fonts-wqy-microhei", "WenQuanYi Micro Hei"},
        {"espeak-ng-data", "eSpeak NG"},
    };
    // A package missing from the table appears under its raw name, so a new source is still
    // credited.
    const auto found = kNames.find(package);
    return found == kNames.end() ? package : found->second;
}

// "A (licence), B (licence)" in order of first use, with counts when asked.
std::string listOf(const std::vector<std::pair<std::string, std::string>>& used, bool counted) {
    std::vector<std::string> order;
    std::map<std::string, int> count;
    std::map<std::string, std::set<std::string>> licences;
    for (const auto& [package, licence] : used) {
        // A new key starts at 0, so the old count is 0 only on first sight and each package enters
        // the order once.
        if (count[package]++ == 0) order.push_back(package);
        // The set drops repeated licences and lists the rest alphabetically.
        licences[package].insert(licence);
    }
    std::string out;
    for (const std::string& package : order) {
        if (!out.empty()) out += "; ";
        // Pairs (A, MIT), (B, CC0), (A, MIT) come out as "2 A (MIT); 1 B (CC0)" when counted,
        // given that A and B have no friendlier name.
        if (counted) out += std::to_string(count[package]) + " ";
        out += friendlyName(package);
        std::string names;
        for (const std::string& l : licences[package]) names += (names.empty() ? "" : ", ") + l;
        if (package != "asset_pack_tool") out += " (" + names + ")";
    }
    return out;
}

// "English, German, ... and Indonesian": the languages of the names rows, in
// locale order, each once ("Chinese" for both of its scripts).
std::string spokenLanguages(const std::vector<SourceRow>& sources) {
    std::vector<int> locales;
    for (const SourceRow& s : sources) {
        // Only folder entries count. The cut drops the 6 characters of "names/" and the final
        // slash: "names/de/" has 9 characters, so 9 - 7 = 2 remain, "de".
        if (s.use != "names" || !s.file.starts_with("names/") || !s.file.ends_with("/")) continue;
        if (const auto locale = localeOfNamesFolder(s.file.substr(6, s.file.size() - 7)))
            locales.push_back(*locale);
    }
    // The locale numbers index the language table, so sorting them gives the table's order
    // whatever the order of the rows.
    std::sort(locales.begin(), locales.end());
    std::vector<std::string> names;
    for (const int locale : locales) {
        const std::string_view english = data::localeTable()[static_cast<size_t>(locale)].englishName;
        // Cuts a bracketed script or region. Without " (" the search gives npos, which keeps the
        // whole name.
        const std::string name(english.substr(0, english.find(" (")));
        // Checked after the cut, since two different locales may share the shortened name.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::string out;
    // One name stands alone, two give "A and B", three give "A, B and C". The test for the first
    // name comes first, so a single name gets no " and ".
    for (size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return out;
}

}  // namespace

std::string creditsText(const std::vector<AnimalRow>& animals, const std::vector<SourceRow>& sources) {
    std::vector<std::pair<std::string, std::string>> pictures, calls, voices, fonts, globe;
    for (const AnimalRow& a : animals) {
        // One pair per animal, repeats included, because listOf counts them to tell how many
        // pictures or calls a package gave.
        pictures.emplace_back(a.picturePackage, a.pictureLicence);
        calls.emplace_back(a.callPackage, a.callLicence);
    }
    for (const SourceRow& s : sources) {
        if (s.use == "names") voices.emplace_back(s.package, s.licence);
        // The search may match only at position 0, which makes it a prefix test. The three tests
        // are independent, so a row can serve more than one list.
        if (s.use.rfind("font:", 0) == 0) fonts.emplace_back(s.package, s.licence);
        if (s.file == "textures/earth.jpg") globe.emplace_back(s.package, s.licence);
    }
    std::ostringstream text;
    text << "Thank you to everyone who made the pictures, sounds, voices and letters of this app!\n\n";
    text << "Animal pictures: " << listOf(pictures, true) << ".\n";
    text << "Animal calls: " << listOf(calls, true) << ".\n";
    // Voices, globe and fonts are left out when empty; the picture and call lines are always
    // written.
    if (!voices.empty()) {
        const std::string languages = spokenLanguages(sources);
        // If no row maps to a known language, the " in ..." part is dropped and the packages are
        // still named.
        text << "Spoken names" << (languages.empty() ? "" : " in " + languages) << ": "
             << listOf(voices, false) << ".\n";
    }
    if (!globe.empty()) text << "The Earth: " << listOf(globe, false) << ".\n";
    if (!fonts.empty()) text << "Letters: " << listOf(fonts, false) << ".\n";
    text << "\nTap \"Credits\" on an animal's card to see where its picture comes from.\n";
    return text.str();
}

std::string drawingCredit(const AnimalRow& animal, const std::string& svg, std::string* error) {
    // The licence alone settles this case, so the SVG is not read.
    if (animal.pictureLicence == "same-as-app") {
        return "This picture was drawn for this app.\n"
               "Licence: GNU General Public License, version 3 or later, like the app itself\n";
    }
    if (animal.picturePackage == "@iconify-json/fluent-emoji-flat" && animal.pictureLicence == "MIT") {
        // Each such drawing says in a comment which emoji it starts from.
        const std::string before = "Made for this app after the \"";
        const std::string after = "\" of Fluent Emoji, Copyright (c) Microsoft Corporation, MIT License.";
        const size_t start = svg.find(before);
        // A missing opening text passes npos on, so the closing text is not searched from a
        // meaningless offset.
        const size_t end = start == std::string::npos ? start : svg.find(after, start + before.size());
        const std::string emoji = end == std::string::npos
                                      ? std::string()
                                      : svg.substr(start + before.size(), end - start - before.size());
        // An empty name covers a missing opening, a missing closing and nothing between them. A
        // quote, line break or angle bracket means the match ran past a plain name, and would
        // spoil the quoted line below. The error pointer must not be null on the failing paths;
        // success leaves it untouched.
        if (emoji.empty() || emoji.find_first_of("\"\n<>") != std::string::npos) {
            *error = animal.picture + " does not say which Fluent Emoji it is drawn after (a comment \"" +
                     before + "<emoji>" + after + "\")";
            return {};
        }
        return "This picture was drawn for this app after a picture of Fluent Emoji.\n"
               "Fluent Emoji picture: \"" +
               emoji +
               "\", by Microsoft\n"
               "Licence: MIT License, Copyright (c) Microsoft Corporation\n";
    }
    *error = animal.picture + " is under " + animal.pictureLicence + " from " + animal.picturePackage +
             ": no credit text is known for a drawing from there";
    return {};
}

}  // namespace pack
