// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/device.h"

#include "engine/services/file_read.h"

#include <sys/utsname.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {
namespace {

using Code = std::pair<std::string_view, SystemLanguage>;

// Scanned from the top by systemLanguageFromLocaleName, which compares against a lower-cased code,
// so an entry with capitals would never match. Several codes may share one language, as "he" and
// "iw" do. "zh" is absent because chineseForm handles it before the scan.
constexpr std::array kLanguageCodes = {
    Code{"af", SystemLanguage::Afrikaans},     Code{"ar", SystemLanguage::Arabic},
    Code{"eu", SystemLanguage::Basque},        Code{"be", SystemLanguage::Belarusian},
    Code{"bg", SystemLanguage::Bulgarian},     Code{"ca", SystemLanguage::Catalan},
    Code{"cs", SystemLanguage::Czech},         Code{"da", SystemLanguage::Danish},
    Code{"nl", SystemLanguage::Dutch},         Code{"en", SystemLanguage::English},
    Code{"et", SystemLanguage::Estonian},      Code{"fo", SystemLanguage::Faroese},
    Code{"fi", SystemLanguage::Finnish},       Code{"fr", SystemLanguage::French},
    Code{"de", SystemLanguage::German},        Code{"el", SystemLanguage::Greek},
    Code{"he", SystemLanguage::Hebrew},        Code{"iw", SystemLanguage::Hebrew},
    Code{"hu", SystemLanguage::Hungarian},     Code{"is", SystemLanguage::Icelandic},
    Code{"id", SystemLanguage::Indonesian},    Code{"in", SystemLanguage::Indonesian},
    Code{"it", SystemLanguage::Italian},       Code{"ja", SystemLanguage::Japanese},
    Code{"ko", SystemLanguage::Korean},        Code{"lv", SystemLanguage::Latvian},
    Code{"lt", SystemLanguage::Lithuanian},    Code{"nb", SystemLanguage::Norwegian},
    Code{"nn", SystemLanguage::Norwegian},     Code{"no", SystemLanguage::Norwegian},
    Code{"pl", SystemLanguage::Polish},        Code{"pt", SystemLanguage::Portuguese},
    Code{"ro", SystemLanguage::Romanian},      Code{"ru", SystemLanguage::Russian},
    Code{"sr", SystemLanguage::SerboCroatian}, Code{"hr", SystemLanguage::SerboCroatian},
    Code{"bs", SystemLanguage::SerboCroatian}, Code{"sh", SystemLanguage::SerboCroatian},
    Code{"sk", SystemLanguage::Slovak},        Code{"sl", SystemLanguage::Slovenian},
    Code{"es", SystemLanguage::Spanish},       Code{"sv", SystemLanguage::Swedish},
    Code{"th", SystemLanguage::Thai},          Code{"tr", SystemLanguage::Turkish},
    Code{"uk", SystemLanguage::Ukrainian},     Code{"vi", SystemLanguage::Vietnamese},
    Code{"hi", SystemLanguage::Hindi},
};

// Changes ASCII letters only and does not consult the C locale, so the result is the same under
// any locale setting.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

// True for empty text, so splitLocaleName also checks the subtag's length.
bool allOf(std::string_view text, bool (*test)(char)) {
    for (const char c : text) {
        if (!test(c)) return false;
    }
    return true;
}

// language[_territory][.codeset][@modifier], with '-' accepted for '_', and a
// four-letter script subtag ("zh_Hant_TW", "zh-Hans").
struct LocaleParts {
    std::string language;  // lower case
    std::string script;    // lower case
    // Two letters or three digits, such as "tw" or "419"; empty when the name has none.
    std::string region;    // lower case
    std::string modifier;  // lower case
};

// Cuts the modifier and the codeset off the end, then sorts the remaining subtags by shape.
// "zh_Hant_TW.UTF-8" gives language "zh", script "hant" and region "tw". A later subtag of the
// same shape replaces an earlier one, and subtags of other shapes are dropped.
LocaleParts splitLocaleName(std::string_view name) {
    LocaleParts parts;
    // The modifier has to be taken before the codeset: in "sr_RS.UTF-8@latin" the cut at the dot
    // would throw "@latin" away too.
    if (const std::size_t at = name.find('@'); at != std::string_view::npos) {
        parts.modifier = lowered(name.substr(at + 1));
        name = name.substr(0, at);
    }
    // Without a dot, find gives npos and substr keeps the whole name.
    name = name.substr(0, name.find('.'));
    bool first = true;
    while (true) {
        const std::size_t end = name.find_first_of("_-");
        const std::string_view subtag = name.substr(0, end);
        // The first subtag is the language whatever its shape; otherwise the two letters of "zh"
        // would count as a region.
        if (first) {
            parts.language = lowered(subtag);
            first = false;
        } else if (subtag.size() == 4 && allOf(subtag, isLetter)) {
            parts.script = lowered(subtag);
        } else if ((subtag.size() == 2 && allOf(subtag, isLetter)) ||
                   (subtag.size() == 3 && allOf(subtag, isDigit))) {
            parts.region = lowered(subtag);
        }
        // This test must come before the cut: npos + 1 wraps to 0, which would leave the name
        // unchanged and loop forever.
        if (end == std::string_view::npos) break;
        name = name.substr(end + 1);
    }
    return parts;
}

// An explicit script or modifier outranks the region, so "zh_Hans_TW" is simplified although
// "zh_TW" is traditional. A bare "zh" or a region not listed here gives the general Chinese value.
SystemLanguage chineseForm(const LocaleParts& parts) {
    if (parts.script == "hans" || parts.modifier == "hans") return SystemLanguage::ChineseSimplified;
    if (parts.script == "hant" || parts.modifier == "hant") return SystemLanguage::ChineseTraditional;
    if (parts.region == "cn" || parts.region == "sg") return SystemLanguage::ChineseSimplified;
    if (parts.region == "tw" || parts.region == "hk" || parts.region == "mo")
        return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

// "C", "POSIX" and their codeset forms such as "C.UTF-8" name no language.
bool isCLocale(std::string_view name) {
    // "C.UTF-8" becomes "C", and ".UTF-8" becomes empty, which counts as the C locale as well. The
    // comparison is case-sensitive.
    name = name.substr(0, name.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX";
}

// Unset and empty variables both come back as an empty view. The view points into the string that
// getenv returned and is valid only as long as that string.
std::string_view fromEnv(const GetEnvFunction& getenv, const char* name) {
    const char* value = getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

std::string readSmallFile(const char* path) {
    std::string content;
    if (!readRegularFile(path, 64 * 1024, content, nullptr)) return {};
    return content;
}

}  // namespace

// The region matters only for Chinese: "pt-BR" and "pt_PT" both give Portuguese. A code that is
// not in the table gives Unknown.
SystemLanguage systemLanguageFromLocaleName(std::string_view localeName) {
    if (isCLocale(localeName)) return SystemLanguage::Unknown;
    const LocaleParts parts = splitLocaleName(localeName);
    if (parts.language == "zh") return chineseForm(parts);
    for (const auto& [code, language] : kLanguageCodes) {
        if (code == parts.language) return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage systemLanguageFromLocale(const GetEnvFunction& getenv) {
    std::string_view effective;
    // The first non-empty variable wins; an LC_ALL that is set but empty falls through to
    // LC_MESSAGES.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        effective = fromEnv(getenv, name);
        if (!effective.empty()) break;
    }
    // This comes before LANGUAGE is read, so LC_ALL=C with LANGUAGE=de gives Unknown. With all
    // three variables empty the result is Unknown too, even if LANGUAGE is set.
    if (isCLocale(effective)) return SystemLanguage::Unknown;

    std::string_view languageList = fromEnv(getenv, "LANGUAGE");
    while (!languageList.empty()) {
        const std::size_t colon = languageList.find(':');
        const std::string_view entry = languageList.substr(0, colon);
        // Only the first non-empty entry counts: ":de:fr" gives German, while "xx:de" gives
        // Unknown because later entries are not tried.
        if (!entry.empty()) return systemLanguageFromLocaleName(entry);
        if (colon == std::string_view::npos) break;
        languageList.remove_prefix(colon + 1);
    }
    return systemLanguageFromLocaleName(effective);
}

SystemLanguage systemLanguageFromEnvironment() {
    return systemLanguageFromLocale([](const char* name) -> const char* { return std::getenv(name); });
}

// The first line that begins with the key decides the result, even if its value turns out empty;
// later ones are not looked at.
std::string prettyNameFromOsRelease(std::string_view osRelease) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    while (!osRelease.empty()) {
        const std::size_t eol = osRelease.find('\n');
        std::string_view line = osRelease.substr(0, eol);
        // The text moves on before the line is tested, so the continue below cannot meet the same
        // line again.
        osRelease = eol == std::string_view::npos ? std::string_view() : osRelease.substr(eol + 1);
        if (!line.starts_with(kKey)) continue;
        // The end is trimmed before the quotes are examined; a carriage return left after the
        // closing quote would otherwise hide it.
        line.remove_prefix(kKey.size());
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);

        std::string value;
        const char quote =
            !line.empty() && (line.front() == '"' || line.front() == '\'') ? line.front() : '\0';
        if (quote != '\0') {
            line.remove_prefix(1);
            // The emptiness check covers a value that is just one quote mark. A value without its
            // closing quote keeps all of its text.
            if (!line.empty() && line.back() == quote) line.remove_suffix(1);
        }
        // Within double quotes, a \"b\" becomes a "b". A backslash that ends the value has nothing
        // to escape and is kept.
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Inside double quotes a backslash escapes the next character.
            if (quote == '"' && line[i] == '\\' && i + 1 < line.size()) ++i;
            // The byte must be unsigned: where char is signed, UTF-8 bytes from 0x80 up would be
            // negative and dropped as control characters.
            const auto byte = static_cast<unsigned char>(line[i]);
            if (byte >= 0x20 && byte != 0x7f) value += line[i];
        }
        return value;
    }
    return {};
}

std::string operatingSystemDescription() {
    std::string description;
    utsname names{};
    if (::uname(&names) == 0) {
        description =
            std::string(names.sysname) + " " + names.release + " " + names.version + " " + names.machine;
    } else {
        description = "unknown system";
    }
    std::string osRelease = readSmallFile("/etc/os-release");
    // Also reached when the first file exists but is empty.
    if (osRelease.empty()) osRelease = readSmallFile("/usr/lib/os-release");
    if (const std::string pretty = prettyNameFromOsRelease(osRelease); !pretty.empty()) {
        description += " (" + pretty + ")";
    }
    return description;
}

}  // namespace engine
