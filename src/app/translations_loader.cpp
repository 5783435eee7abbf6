// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations_loader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "engine/services/utf8.h"
#include "engine/text/text_runs.h"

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

std::string storedRightToLeft(std::string_view logical) {
    std::string out;
    size_t start = 0;
    while (start <= logical.size()) {
        const size_t end = std::min(logical.find('\n', start), logical.size());
        std::u32string line = engine::utf8::decodeReplacing(logical.substr(start, end - start));
        for (const auto& run : engine::text::findDirectionalRuns(line))
            if (run.reversed) std::reverse(line.begin() + run.begin, line.begin() + run.end);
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
