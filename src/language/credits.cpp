// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/credits.h"

#include <algorithm>
#include <charconv>

#include "data/languages.h"
#include "language/translations.h"

namespace {

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

bool parseCount(std::string_view text, int* out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return false;
    *out = value;
    return true;
}

CreditSource sourceOf(const std::vector<std::string_view>& f, std::size_t first) {
    return {std::string(f[first]), std::string(f[first + 1]), std::string(f[first + 2])};
}

}  // namespace

std::string isolated(const std::string& text) {
    return "\u2068" + text + "\u2069";  // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE
}

CreditsData parseCredits(std::string_view text, std::string* problems) {
    CreditsData data;
    int lineNumber = 0;
    const auto complain = [&](const std::string& why) {
        if (problems) *problems += "credits.tsv line " + std::to_string(lineNumber) + ": " + why + "\n";
    };
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> f = splitTabs(line);
        const std::string_view kind = f[0];
        if (kind == "pictures" || kind == "calls") {
            CountedCredit credit;
            if (f.size() != 5 || !parseCount(f[1], &credit.count)) {
                complain("a counted line is kind, count, work, makers, licence");
                continue;
            }
            credit.source = sourceOf(f, 2);
            (kind == "pictures" ? data.pictures : data.calls).push_back(credit);
        } else if (kind == "voices" || kind == "earth" || kind == "fonts") {
            if (f.size() != 4 || f[1].empty()) {
                complain("a source line is kind, work, makers, licence");
                continue;
            }
            (kind == "voices"  ? data.voices
             : kind == "earth" ? data.earth
                               : data.fonts)
                .push_back(sourceOf(f, 1));
        } else if (kind == "voice-languages") {
            for (std::size_t i = 1; i < f.size(); ++i) {
                int locale = 0;
                if (parseCount(f[i], &locale) && locale < 32) {
                    data.voiceLanguages.push_back(locale);
                } else {
                    complain("not a locale number: " + std::string(f[i]));
                }
            }
        } else {
            complain("unknown kind " + std::string(kind));
        }
    }
    return data;
}

std::string formatMessage(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    std::size_t next = 0;  // the argument an unnumbered placeholder takes
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t k = i + 1;
        std::size_t index = next;
        std::size_t digits = k;
        while (digits < pattern.size() && pattern[digits] >= '0' && pattern[digits] <= '9') ++digits;
        if (digits > k && digits < pattern.size() && pattern[digits] == '$') {
            int number = 0;
            std::from_chars(pattern.data() + k, pattern.data() + digits, number);
            index = number > 0 ? static_cast<std::size_t>(number - 1) : arguments.size();
            k = digits + 1;
        } else {
            ++next;
        }
        if (k < pattern.size() && (pattern[k] == 's' || pattern[k] == 'd')) {
            if (index < arguments.size()) out += arguments[index];
            i = k;
        } else {
            out += pattern[i];  // not a placeholder: kept as written
        }
    }
    return out;
}

std::string composeCredits(const CreditsData& data, const Translations* translations, int localeNumber) {
    // The messages are marked tr() and trn() for xgettext (scripts/update-po).
    const auto tr = [&](const char* english) {
        return translations ? translations->translate(localeNumber, english) : std::string(english);
    };
    const auto trn = [&](const char* singular, const char* plural, int n) {
        const auto count = static_cast<unsigned long>(n);
        return translations ? translations->translatePlural(localeNumber, singular, plural, count)
                            : std::string(n == 1 ? singular : plural);
    };
    const auto named = [&](const CreditSource& s) {
        // Names of works and licences are isolated from the sentence around
        // them, so that inside a right-to-left sentence "GPL-2+" keeps its "+"
        // and "Noto Sans (Google)" its brackets.
        std::string name = isolated(s.work + (s.makers.empty() ? "" : " (" + s.makers + ")"));
        if (s.licence.empty()) return name;
        // TRANSLATORS: a work with its makers, then its licence, e.g. "Noto Sans (Google)", "OFL-1.1"
        if (s.licence != "public-domain")
            return formatMessage(tr("%1$s, licence %2$s"), {name, isolated(s.licence)});
        // TRANSLATORS: a work whose makers gave it to everyone, e.g. "NASA Visible Earth (NASA, Xplanet)"
        return formatMessage(tr("%s, in the public domain"), {name});
    };
    const auto listOf = [&](const std::vector<CreditSource>& sources) {
        std::string out;
        // TRANSLATORS: between the items of a list of works or languages
        const std::string separator = tr("; ");
        for (const CreditSource& s : sources) out += (out.empty() ? "" : separator) + named(s);
        return out;
    };

    std::string text =
        tr("Thank you to everyone who made the pictures, sounds, voices and letters of this app!");
    text += "\n\n";
    for (const CountedCredit& c : data.pictures) {
        const std::string count = std::to_string(c.count);
        if (c.source.work.empty()) {
            text += formatMessage(
                trn("%d animal picture drawn for this app", "%d animal pictures drawn for this app", c.count),
                {count});
        } else {
            // TRANSLATORS: how many of the animal pictures come from a work, and that work with its licence
            text += formatMessage(trn("%1$d animal picture: %2$s", "%1$d animal pictures: %2$s", c.count),
                                  {count, named(c.source)});
        }
        text += "\n";
    }
    for (const CountedCredit& c : data.calls) {
        const std::string count = std::to_string(c.count);
        if (c.source.work.empty()) {
            text += formatMessage(
                trn("%d animal call made for this app", "%d animal calls made for this app", c.count),
                {count});
        } else {
            // TRANSLATORS: how many of the animal calls come from a work, and that work with its licence
            text += formatMessage(trn("%1$d animal call: %2$s", "%1$d animal calls: %2$s", c.count),
                                  {count, named(c.source)});
        }
        text += "\n";
    }
    if (!data.voices.empty()) {
        // The languages are counted by their names: Chinese in both its scripts is one.
        std::vector<std::string> languages;
        for (const int n : data.voiceLanguages) {
            const std::string name(data::localeTable().at(static_cast<std::size_t>(n)).englishName);
            const std::string language = name.substr(0, name.find(" ("));
            if (std::find(languages.begin(), languages.end(), language) == languages.end())
                languages.push_back(language);
        }
        const auto count = static_cast<int>(languages.size());
        const std::string spoken =
            // TRANSLATORS: how many languages the animals' names are spoken in, then what speaks them
            trn("Names spoken in %1$d language: %2$s", "Names spoken in %1$d languages: %2$s", count);
        text += formatMessage(spoken, {std::to_string(count), listOf(data.voices)});
        text += "\n";
    }
    if (!data.earth.empty()) text += formatMessage(tr("The Earth: %s"), {listOf(data.earth)}) + "\n";
    if (!data.fonts.empty()) text += formatMessage(tr("Letters: %s"), {listOf(data.fonts)}) + "\n";
    text += "\n";
    text += tr("Tap \"Credits\" on an animal's card to see where its picture comes from.");
    return text;
}

std::string composePictureCredit(const std::string& data, const Translations* translations,
                                 int localeNumber) {
    const auto tr = [&](const char* english) {
        return translations ? translations->translate(localeNumber, english) : std::string(english);
    };
    std::string_view line = data;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const std::vector<std::string_view> f = splitTabs(line);
    const auto field = [&](std::size_t i) { return isolated(std::string(f[i])); };
    if (f.size() == 2 && f[0] == "drawn-for-app") {
        return tr("This picture was drawn for this app.") + "\n" +
               // TRANSLATORS: the licence of a picture drawn for the app, e.g. "GPL-3.0-or-later"
               formatMessage(tr("Licence: %s, like the app itself"), {field(1)});
    }
    if (f.size() == 5 && f[0] == "drawn-after") {
        const std::string after =
            // TRANSLATORS: the picture a drawing starts from, its work and maker ("eagle", "Fluent Emoji",
            // "Microsoft")
            tr("This picture was drawn for this app after the picture “%1$s” of %2$s, by %3$s.");
        // TRANSLATORS: the licence of that picture, e.g. "MIT License, Copyright (c) Microsoft Corporation"
        const std::string licence = tr("Licence: %s");
        return formatMessage(after, {field(3), field(1), field(2)}) + "\n" +
               formatMessage(licence, {field(4)});
    }
    if (translations) return translations->translate(localeNumber, data);
    return data;
}
