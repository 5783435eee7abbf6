// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations_loader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "engine/services/utf8.h"
#include "engine/text/text_runs.h"
#include "engine/text/unicode_class.h"

namespace app {

namespace {

constexpr std::array<std::string_view, Translations::kLocales> kCodes = {
    "",   "de", "fr", "es", "pt", "it", "ru", "he", "bg", "cs", "ja", "ko", "nl", "pl", "uk", "zh_CN",
    "hi", "vi", "ar", "tr", "ro", "sk", "sr", "sl", "be", "sv", "da", "th", "fi", "hu", "id", "zh_TW"};

bool isRightToLeft(int localeNumber) {
    return localeNumber == 7 || localeNumber == 18;  // Hebrew, Arabic
}

}  // namespace

std::string_view gettextCode(int localeNumber) {
    if (localeNumber < 0 || localeNumber >= Translations::kLocales) return "";
    return kCodes[static_cast<size_t>(localeNumber)];
}

namespace {

bool isLeftToRightLetter(char32_t cp) {
    return !engine::text::isStoredReversed(cp) && !engine::text::isNeutralScript(engine::text::scriptOf(cp));
}

// A line whose first letter is Hebrew or Arabic reads from the right as a whole:
// it is stored reversed entire, so that its neutrals go with it (a sentence's
// final "." or "!" ends up at its left end, where the reading ends), and then
// every stretch of Latin letters in it is turned back to read left to right.
void storeRightToLeftLine(std::u32string& line) {
    std::reverse(line.begin(), line.end());
    const size_t n = line.size();
    for (size_t i = 0; i < n;) {
        if (!isLeftToRightLetter(line[i])) {
            ++i;
            continue;
        }
        size_t last = i;
        size_t k = i + 1;
        for (; k < n && !engine::text::isStoredReversed(line[k]); ++k)
            if (isLeftToRightLetter(line[k])) last = k;
        std::reverse(line.begin() + static_cast<std::ptrdiff_t>(i),
                     line.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        i = last + 1;
    }
}

bool startsRightToLeft(const std::u32string& line) {
    for (const char32_t cp : line) {
        if (engine::text::isStoredReversed(cp)) return true;
        if (isLeftToRightLetter(cp)) return false;
    }
    return false;
}

}  // namespace

std::string storedRightToLeft(std::string_view logical) {
    std::string out;
    size_t start = 0;
    while (start <= logical.size()) {
        const size_t end = std::min(logical.find('\n', start), logical.size());
        std::u32string line = engine::utf8::decodeReplacing(logical.substr(start, end - start));
        if (startsRightToLeft(line)) {
            storeRightToLeftLine(line);
        } else {
            // A line that starts in Latin keeps Latin and the neutrals at the
            // edges of each Hebrew or Arabic stretch where they stand.
            for (const auto& run : engine::text::findDirectionalRuns(line))
                if (run.reversed) std::reverse(line.begin() + run.begin, line.begin() + run.end);
        }
        out += engine::utf8::encode(line);
        if (end < logical.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

std::shared_ptr<const Translations> loadTranslations(const std::string& localeFolder, engine::Log& log) {
    auto translations = std::make_shared<Translations>();
    if (localeFolder.empty()) {
        log.debug("No translations found: the app's own words stay English");
        return translations;
    }
    int loaded = 0;
    for (int n = 1; n < Translations::kLocales; ++n) {
        const std::filesystem::path file = std::filesystem::path(localeFolder) / std::string(gettextCode(n)) /
                                           "LC_MESSAGES" / (std::string(kMessageDomain) + ".mo");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        std::string error;
        auto catalog = engine::MessageCatalog::load(file.string(), &error);
        if (!catalog) {
            log.error("Translation not used: " + error);
            continue;
        }
        if (isRightToLeft(n)) catalog->transform([](const std::string& t) { return storedRightToLeft(t); });
        translations->set(n, std::move(*catalog), isRightToLeft(n));
        ++loaded;
    }
    log.debug("Translations of " + std::to_string(loaded) + " languages from " + localeFolder);
    return translations;
}

}  // namespace app
