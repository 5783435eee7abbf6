// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a run's play settings come from (engine::PlaySettings says what they
// do). Each key is taken from the first of these that gives it:
//   1. the command line (--mute, --no-spin, --reduced-motion, --language, ...);
//   2. a key the system-wide file locks;
//   3. the user's choices in the preference store;
//   4. the system-wide file's other keys (defaults a school or a distribution sets);
//   5. the built-in defaults (the app as it always behaved).
//
// The system-wide file is animal-globe/settings.conf in the first folder of
// XDG_CONFIG_DIRS (default /etc/xdg) that holds one. It has "key = value" lines,
// blank lines and # comments, and one optional "locked = key, key" line:
//
//   sound = yes            # calls and names heard (yes/no)
//   volume = 60            # 0..100
//   names = yes            # an opened card says its name
//   spin = no              # the globe turns by itself
//   reduced_motion = no    # no spin, and cards move at once instead of flying
//   language = de          # the language to start in (en, de, fr, zh-CN, ...)
//   language_locked = yes  # the language box offers only the current language
//   links = no             # pages may open in the browser
//   ads = no               # ads may be shown
//   fullscreen = yes       # the window fills the screen
//   locked = sound, volume, language
//
// A bad value or an unknown key is one error line naming the file, the line and
// the key; that key keeps its default. Locking "language" also locks the box.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/log.h"
#include "engine/services/play_settings.h"

namespace engine {
class PreferenceStore;
}

namespace app {

// The settings the command line gives; an empty one leaves the key to the others.
struct SettingsOverrides {
    std::optional<bool> sound;
    std::optional<bool> spin;
    std::optional<bool> reducedMotion;
    std::optional<int> language;  // a locale number
    std::optional<bool> languageLocked;
    std::optional<bool> links;
    std::optional<bool> ads;
    std::optional<bool> fullscreen;
};

// The system-wide file, checked: every value is valid (bools 0/1, the volume
// 0..100, the language a locale number).
struct SystemSettings {
    std::string path;  // "" when no file was found
    std::map<std::string, int, std::less<>> values;
    std::set<std::string, std::less<>> locked;
};

// The keys of the file, in the order the documentation lists them.
const std::vector<std::string_view>& settingKeys();

// The locale number of a language code ("en", "de", "zh-CN": the pack's names
// folder of the language); none for an unknown code.
std::optional<int> localeForCode(std::string_view code);

using SettingsGetEnv = std::function<const char*(const char*)>;
// The system-wide file's path: the first XDG_CONFIG_DIRS folder (default
// /etc/xdg) whose animal-globe/settings.conf exists; "" when none does.
std::filesystem::path findSystemSettings(const SettingsGetEnv& getenv);

// Reads and checks the file; a missing or unreadable file is no settings (an
// unreadable one is an error line).
SystemSettings readSystemSettings(const std::filesystem::path& path, engine::Log& log);
SystemSettings parseSystemSettings(std::string_view text, const std::string& path, engine::Log& log);

// The store's keys of the user's choices, kept beside the language pair.
inline constexpr std::string_view kStoredSound = "sound";
inline constexpr std::string_view kStoredVolume = "volume";
inline constexpr std::string_view kStoredNames = "namesSpoken";
inline constexpr std::string_view kStoredSpin = "spin";
inline constexpr std::string_view kStoredReducedMotion = "reducedMotion";
inline constexpr std::string_view kStoredLanguageLocked = "languageLocked";
inline constexpr std::string_view kStoredLinks = "links";
inline constexpr std::string_view kStoredAds = "ads";

// The run's settings from all layers, as the header's list orders them. A
// stored value of the wrong type or range is one error line and is passed over.
engine::PlaySettings resolvePlaySettings(const SystemSettings& system, const engine::PreferenceStore* store,
                                         const SettingsOverrides& commandLine, engine::Log& log);
// Whether the window fills the screen: --fullscreen/--windowed, else the file.
bool resolveFullscreen(const SystemSettings& system, const SettingsOverrides& commandLine);

// Stores the user's choices in one commit, beside the language pair: after a
// crash the store holds all of the new choices or none of them.
void saveUserChoices(engine::PreferenceStore& store, const engine::PlaySettings& choices);
// The same for the listed settings only (the others keep what the store holds).
void saveUserChoices(engine::PreferenceStore& store, const engine::PlaySettings& choices,
                     const std::vector<engine::PlaySetting>& settings);

// Takes the parents' page's changes: each one changes the run's settings at
// once and is stored with the user's other choices in one commit. A setting
// that the school's file locks cannot change; one given on the command line
// holds for the run, and its stored choice is left as it was, until the page
// changes it. Only the choices the store already held and those the page made
// are written, so a school's later change of its defaults still reaches the
// settings the user never touched.
class UserChoiceKeeper final : public engine::PlaySettingsKeeper {
public:
    // `live` is the run's settings (the engine's); `store` may be null (nothing is kept).
    UserChoiceKeeper(engine::PlaySettings& live, engine::PreferenceStore* store, const SystemSettings& system,
                     const SettingsOverrides& commandLine);

    engine::SettingHold hold(engine::PlaySetting setting) const override;
    bool choose(engine::PlaySetting setting, int value) override;

    // Called after each change, with the run's settings changed (the app
    // switches the ads' services with it).
    void setChangeListener(std::function<void(engine::PlaySetting)> listener) {
        changed_ = std::move(listener);
    }

private:
    engine::PlaySettings& live_;
    engine::PreferenceStore* store_;
    engine::PlaySettings choices_;               // the user's choices, defaults where the store holds none
    std::set<engine::PlaySetting> stored_;       // the choices the store holds or the page made
    std::set<engine::PlaySetting> school_;       // locked by the system-wide file
    std::set<engine::PlaySetting> commandLine_;  // given on the command line and not changed since
    std::function<void(engine::PlaySetting)> changed_;
};

}  // namespace app
