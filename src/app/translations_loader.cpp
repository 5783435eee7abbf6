// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations_loader.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace app {

namespace {

constexpr std::array<std::string_view, Translations::kLocales> kCodes = {
    "",   "de", "fr", "es", "pt", "it", "ru", "he", "bg", "cs", "ja", "ko", "nl", "pl", "uk", "zh_CN",
    "hi", "vi", "ar", "tr", "ro", "sk", "sr", "sl", "be", "sv", "da", "th", "fi", "hu", "id", "zh_TW"};

}  // namespace

std::string_view gettextCode(int localeNumber) {
    if (localeNumber < 0 || localeNumber >= Translations::kLocales) return "";
    return kCodes[static_cast<size_t>(localeNumber)];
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
        translations->set(n, std::move(*catalog));
        ++loaded;
    }
    log.debug("Translations of " + std::to_string(loaded) + " languages from " + localeFolder);
    return translations;
}

}  // namespace app
