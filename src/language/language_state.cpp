// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language_state.h"

#include "data/languages.h"
#include "engine/engine.h"
#include "engine/services/preferences.h"

namespace game {

namespace {
constexpr const char* kLocaleNumberKey = "localeNumber";
constexpr const char* kLocaleKey = "locale";

std::string folderPrefixOf(int number) {
    return std::string(data::localeTable().at(static_cast<size_t>(number)).folderPrefix);
}
}  // namespace

void LanguageState::takeSystemLanguage(engine::Engine& engine) {
    locale_ = "";
    const int n = data::localeForSystemLanguage(engine.systemLanguage());
    if (n >= 0) {
        locale_ = folderPrefixOf(n);
        localeNumber_ = n;
    }
}

void LanguageState::loadStored(engine::Engine& engine) {
    engine::PreferenceStore* prefs = engine.services().preferences;
    // A language the command line or a school's locked setting gives wins over
    // the stored choice; a school's default only stands in for a missing one.
    const engine::PlaySettings& settings = engine.services().settings;
    if (settings.language >= 0 && settings.language < data::kLocaleCount &&
        (settings.languageOverridesStore || !prefs || !prefs->hasKey(kLocaleNumberKey))) {
        localeNumber_ = settings.language;
        locale_ = folderPrefixOf(localeNumber_);
        return;
    }
    if (!prefs || !prefs->hasKey(kLocaleNumberKey)) return;
    // A damaged value would break every later GUI pass: keep the device's language.
    if (!prefs->hasInt(kLocaleNumberKey)) {
        engine.log().error("Stored localeNumber \"" + prefs->getString(kLocaleNumberKey) +
                           "\" is not a number; keeping the device language");
        return;
    }
    const int stored = prefs->getInt(kLocaleNumberKey);
    if (stored < 0 || stored >= data::kLocaleCount) {
        engine.log().error("Stored localeNumber " + std::to_string(stored) + " is outside 0.." +
                           std::to_string(data::kLocaleCount - 1) + "; keeping the device language");
        return;
    }
    localeNumber_ = stored;
    if (!prefs->hasKey(kLocaleKey)) return;
    // Both keys are saved together, so a prefix that is not the number's is a
    // damaged store: the number wins and brings its own prefix.
    const std::string numbersPrefix = folderPrefixOf(stored);
    if (prefs->hasString(kLocaleKey) && prefs->getString(kLocaleKey) == numbersPrefix) {
        locale_ = numbersPrefix;
        return;
    }
    const std::string storedLocale = prefs->hasString(kLocaleKey)
                                         ? "\"" + prefs->getString(kLocaleKey) + "\""
                                         : std::to_string(prefs->getInt(kLocaleKey)) + " (a number)";
    engine.log().error("Stored locale " + storedLocale + " does not belong to the stored localeNumber " +
                       std::to_string(stored) + "; taking \"" + numbersPrefix + "\" with the number");
    locale_ = numbersPrefix;
}

void LanguageState::choose(engine::Engine& engine, data::LanguageId language) {
    locale_ = folderPrefixOf(language.number);
    localeNumber_ = language.number;
    save(engine);
}

void LanguageState::save(engine::Engine& engine) const {
    engine::PreferenceStore* prefs = engine.services().preferences;
    if (!prefs) {
        engine.log().error("No preference store: the language choice is not kept");
        return;
    }
    // One commit: a crash leaves the old pair or the new one, never half of each.
    prefs->setValues({{kLocaleNumberKey, localeNumber_}, {kLocaleKey, locale_}});
}

}  // namespace game
