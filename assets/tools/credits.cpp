// SPDX-License-Identifier: GPL-3.0-or-later
#include "credits.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "pack_steps.h"

namespace pack {

namespace {

struct Work {
    std::string name;    // empty: made for this app
    std::string makers;  // proper names only; the app adds no words to them
};

// How a package is named for people, with its makers.
Work workOf(const std::string& package) {
    static const std::map<std::string, Work> kWorks = {
        {"@iconify-json/fluent-emoji-flat", {"Fluent Emoji", "Microsoft"}},
        {"fonts-noto-color-emoji", {"Noto Color Emoji", "Google"}},
        {"tuxpaint-stamps-default", {"Tux Paint stamps", "New Breed Software"}},
        {"openclipart-png", {"Open Clip Art Library", ""}},
        {"asset_pack_tool", {"", ""}},
        {"xplanet-images", {"NASA Visible Earth", "NASA, Xplanet"}},
        {"fonts-noto-core", {"Noto Sans", "Google"}},
        {"fonts-noto-cjk", {"Noto Sans CJK", "Google, Adobe"}},
        {"fonts-droid-fallback", {"Droid Sans Fallback", "Google"}},
        {"fonts-wqy-microhei", {"WenQuanYi Micro Hei", ""}},
        {"espeak-ng-data", {"eSpeak NG", ""}},
    };
    const auto found = kWorks.find(package);
    return found == kWorks.end() ? Work{package, ""} : found->second;
}

// The packages in order of first use, each with its count and its licences.
struct Use {
    std::string package;
    int count = 0;
    std::set<std::string> licences;
};

std::vector<Use> usesOf(const std::vector<std::pair<std::string, std::string>>& used) {
    std::vector<Use> uses;
    for (const auto& [package, licence] : used) {
        auto it = std::find_if(uses.begin(), uses.end(), [&](const Use& u) { return u.package == package; });
        if (it == uses.end()) it = uses.insert(uses.end(), Use{package, 0, {}});
        ++it->count;
        it->licences.insert(licence);
    }
    return uses;
}

std::string licencesOf(const Use& use) {
    if (use.package == "asset_pack_tool") return "";
    std::string out;
    for (const std::string& l : use.licences) out += (out.empty() ? "" : ", ") + l;
    return out;
}

// Tab-separated fields carry no tab or line break.
std::string field(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

void writeSources(std::ostringstream& out, const std::string& kind,
                  const std::vector<std::pair<std::string, std::string>>& used, bool counted) {
    for (const Use& use : usesOf(used)) {
        const Work work = workOf(use.package);
        out << kind;
        if (counted) out << '\t' << use.count;
        out << '\t' << field(work.name) << '\t' << field(work.makers) << '\t' << field(licencesOf(use))
            << '\n';
    }
}

// The locales of the names rows, in locale order, each once.
std::vector<int> spokenLocales(const std::vector<SourceRow>& sources) {
    std::vector<int> locales;
    for (const SourceRow& s : sources) {
        if (s.use != "names" || !s.file.starts_with("names/") || !s.file.ends_with("/")) continue;
        if (const auto locale = localeOfNamesFolder(s.file.substr(6, s.file.size() - 7)))
            locales.push_back(*locale);
    }
    std::sort(locales.begin(), locales.end());
    locales.erase(std::unique(locales.begin(), locales.end()), locales.end());
    return locales;
}

}  // namespace

std::string creditsData(const std::vector<AnimalRow>& animals, const std::vector<SourceRow>& sources) {
    std::vector<std::pair<std::string, std::string>> pictures, calls, voices, fonts, globe;
    for (const AnimalRow& a : animals) {
        pictures.emplace_back(a.picturePackage, a.pictureLicence);
        calls.emplace_back(a.callPackage, a.callLicence);
    }
    for (const SourceRow& s : sources) {
        if (s.use == "names") voices.emplace_back(s.package, s.licence);
        if (s.use.rfind("font:", 0) == 0) fonts.emplace_back(s.package, s.licence);
        if (s.file == "textures/earth.jpg") globe.emplace_back(s.package, s.licence);
    }
    std::ostringstream out;
    out << "# The credits of the pack, as data: the app says them in its language.\n"
           "# pictures|calls <TAB> count <TAB> work <TAB> makers <TAB> licence (an empty work: the app's "
           "own)\n"
           "# voices|earth|fonts <TAB> work <TAB> makers <TAB> licence\n"
           "# voice-languages <TAB> locale number <TAB> ...\n";
    writeSources(out, "pictures", pictures, true);
    writeSources(out, "calls", calls, true);
    writeSources(out, "voices", voices, false);
    if (!voices.empty()) {
        out << "voice-languages";
        for (const int locale : spokenLocales(sources)) out << '\t' << locale;
        out << '\n';
    }
    writeSources(out, "earth", globe, false);
    writeSources(out, "fonts", fonts, false);
    return out.str();
}

std::string drawingCredit(const AnimalRow& animal, const std::string& svg, std::string* error) {
    if (animal.pictureLicence == "same-as-app") {
        return "drawn-for-app\tGPL-3.0-or-later\n";
    }
    if (animal.picturePackage == "@iconify-json/fluent-emoji-flat" && animal.pictureLicence == "MIT") {
        // Each such drawing says in a comment which emoji it starts from.
        const std::string before = "Made for this app after the \"";
        const std::string after = "\" of Fluent Emoji, Copyright (c) Microsoft Corporation, MIT License.";
        const size_t start = svg.find(before);
        const size_t end = start == std::string::npos ? start : svg.find(after, start + before.size());
        const std::string emoji = end == std::string::npos
                                      ? std::string()
                                      : svg.substr(start + before.size(), end - start - before.size());
        if (emoji.empty() || emoji.find_first_of("\"\n<>") != std::string::npos) {
            *error = animal.picture + " does not say which Fluent Emoji it is drawn after (a comment \"" +
                     before + "<emoji>" + after + "\")";
            return {};
        }
        return "drawn-after\tFluent Emoji\tMicrosoft\t" + emoji +
               "\tMIT License, Copyright (c) Microsoft Corporation\n";
    }
    *error = animal.picture + " is under " + animal.pictureLicence + " from " + animal.picturePackage +
             ": no credit text is known for a drawing from there";
    return {};
}

}  // namespace pack
