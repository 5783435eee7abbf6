// SPDX-License-Identifier: GPL-3.0-or-later
// The current language: from the device, then from the stored choice; stored when
// the user chooses one; matched against the speech service's languages.

#include "data/languages.h"
#include "data/names_table.h"
#include "engine/engine.h"
#include "engine/services/preferences.h"
#include "game/game_controller.h"

namespace {
constexpr const char* kLocaleNumberKey = "localeNumber";
constexpr const char* kLocaleKey = "locale";

}  // namespace

void GameController::takeSystemLanguage() {
    locale = "";
    const int n = data::localeForSystemLanguage(engine().systemLanguage());
    if (n >= 0) {
        locale = std::string(data::localeTable()[static_cast<size_t>(n)].folderPrefix);
        localeNumber = n;
    }
}

void GameController::loadLanguage() {
    engine::PreferenceStore* prefs = engine().services().preferences;
    // A language the command line or a school's locked setting gives wins over
    // the stored choice; a school's default only stands in for a missing one.
    const engine::PlaySettings& settings = engine().services().settings;
    if (settings.language >= 0 && settings.language < data::kLocaleCount &&
        (settings.languageOverridesStore || !prefs || !prefs->hasKey(kLocaleNumberKey))) {
        localeNumber = settings.language;
        locale = std::string(data::localeTable()[static_cast<size_t>(localeNumber)].folderPrefix);
        return;
    }
    if (!prefs || !prefs->hasKey(kLocaleNumberKey)) return;
    // A damaged value would break every later GUI pass: keep the device's language.
    if (!prefs->hasInt(kLocaleNumberKey)) {
        engine().log().error("Stored localeNumber \"" + prefs->getString(kLocaleNumberKey) +
                             "\" is not a number; keeping the device language");
        return;
    }
    const int stored = prefs->getInt(kLocaleNumberKey);
    if (stored < 0 || stored >= data::kLocaleCount) {
        engine().log().error("Stored localeNumber " + std::to_string(stored) +
                             " is outside 0..31; keeping the device language");
        return;
    }
    localeNumber = stored;
    if (!prefs->hasKey(kLocaleKey)) return;
    // Both keys are saved together, so a prefix that is not the number's is a
    // damaged store: the number wins and brings its own prefix.
    const std::string numbersPrefix(data::localeTable()[static_cast<size_t>(stored)].folderPrefix);
    if (prefs->hasString(kLocaleKey) && prefs->getString(kLocaleKey) == numbersPrefix) {
        locale = numbersPrefix;
        return;
    }
    const std::string storedLocale = prefs->hasString(kLocaleKey)
                                         ? "\"" + prefs->getString(kLocaleKey) + "\""
                                         : std::to_string(prefs->getInt(kLocaleKey)) + " (a number)";
    engine().log().error("Stored locale " + storedLocale + " does not belong to the stored localeNumber " +
                         std::to_string(stored) + "; taking \"" + numbersPrefix + "\" with the number");
    locale = numbersPrefix;
}

void GameController::saveLanguage() {
    engine::PreferenceStore* prefs = engine().services().preferences;
    if (!prefs) {
        engine().log().error("No preference store: the language choice is not kept");
        return;
    }
    // One commit: a crash leaves the old pair or the new one, never half of each.
    prefs->setValues({{kLocaleNumberKey, localeNumber}, {kLocaleKey, locale}});
}

std::int32_t GameController::selectLocale() const {
    switch (localeNumber) {
        case 0:
        case 1:
        case 2:
        case 6:
        case 7:
            return -1;
        default:
            break;
    }
    if (localeNumber < 0 || localeNumber >= data::kLocaleCount) return -1;
    const std::string_view name = data::localeTable()[static_cast<size_t>(localeNumber)].speechName;
    if (name.empty()) return -1;
    for (size_t i = 0; i < _localeStrings.size(); ++i)
        if (_localeStrings[i] == name) return static_cast<std::int32_t>(i);
    return -1;
}
