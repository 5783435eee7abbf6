// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations_loader.h"

#include <filesystem>
#include <system_error>

#include "data/languages.h"

namespace app {

std::string_view gettextCode(int localeNumber) {
    // English has no po file: its texts are the message ids.
    if (localeNumber <= 0 || localeNumber >= Translations::kLocales) return "";
    return data::gettextCode(data::LanguageId{localeNumber});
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
