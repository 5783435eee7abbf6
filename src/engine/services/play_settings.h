// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a parent or a teacher has chosen for a run: sound, spoken names, the
// globe's spin, calmer motion, the language and whether it may change, links
// out and ads. The app resolves them from its command line, the system-wide
// settings file and the user's stored choices; the scripts only read them.
// The defaults are the app as it always behaved.

#include <string_view>

namespace engine {

struct PlaySettings {
    bool sound = true;                    // calls and names are heard
    int volume = 100;                     // 0..100, of every clip and spoken name
    bool namesSpoken = true;              // an opened card says its name before its call
    bool spin = true;                     // the globe turns by itself
    bool reducedMotion = false;           // no spin, and cards move at once instead of flying
    int language = -1;                    // a locale number to start in; -1 none
    bool languageOverridesStore = false;  // language wins over the user's stored choice
    bool languageLocked = false;          // the language box offers only the current language
    bool links = true;                    // pages may be opened in the browser
    bool ads = true;                      // ads may be shown

    // The globe turns by itself only when neither choice forbids it.
    bool globeSpins() const { return spin && !reducedMotion; }
};

// The settings a parent can change on the parents' page, in the page's order.
enum class PlaySetting { Sound, Volume, NamesSpoken, Spin, ReducedMotion, LanguageLocked, Links, Ads };

inline constexpr PlaySetting kPlaySettings[] = {
    PlaySetting::Sound,         PlaySetting::Volume,         PlaySetting::NamesSpoken, PlaySetting::Spin,
    PlaySetting::ReducedMotion, PlaySetting::LanguageLocked, PlaySetting::Links,       PlaySetting::Ads};

// The setting's name in the preference store and in a trace.
constexpr std::string_view settingName(PlaySetting setting) {
    switch (setting) {
        case PlaySetting::Sound:
            return "sound";
        case PlaySetting::Volume:
            return "volume";
        case PlaySetting::NamesSpoken:
            return "namesSpoken";
        case PlaySetting::Spin:
            return "spin";
        case PlaySetting::ReducedMotion:
            return "reducedMotion";
        case PlaySetting::LanguageLocked:
            return "languageLocked";
        case PlaySetting::Links:
            return "links";
        case PlaySetting::Ads:
            return "ads";
    }
    return "";
}

// The setting's value as a whole number: 0 or 1, the volume 0..100.
inline int settingValue(const PlaySettings& s, PlaySetting setting) {
    switch (setting) {
        case PlaySetting::Sound:
            return s.sound ? 1 : 0;
        case PlaySetting::Volume:
            return s.volume;
        case PlaySetting::NamesSpoken:
            return s.namesSpoken ? 1 : 0;
        case PlaySetting::Spin:
            return s.spin ? 1 : 0;
        case PlaySetting::ReducedMotion:
            return s.reducedMotion ? 1 : 0;
        case PlaySetting::LanguageLocked:
            return s.languageLocked ? 1 : 0;
        case PlaySetting::Links:
            return s.links ? 1 : 0;
        case PlaySetting::Ads:
            return s.ads ? 1 : 0;
    }
    return 0;
}

// Sets the setting; a volume outside 0..100 is clamped, any other non-zero value is on.
inline void setSettingValue(PlaySettings& s, PlaySetting setting, int value) {
    const bool on = value != 0;
    switch (setting) {
        case PlaySetting::Sound:
            s.sound = on;
            break;
        case PlaySetting::Volume:
            s.volume = value < 0 ? 0 : value > 100 ? 100 : value;
            break;
        case PlaySetting::NamesSpoken:
            s.namesSpoken = on;
            break;
        case PlaySetting::Spin:
            s.spin = on;
            break;
        case PlaySetting::ReducedMotion:
            s.reducedMotion = on;
            break;
        case PlaySetting::LanguageLocked:
            s.languageLocked = on;
            break;
        case PlaySetting::Links:
            s.links = on;
            break;
        case PlaySetting::Ads:
            s.ads = on;
            break;
    }
}

// Who holds a setting in this run.
enum class SettingHold {
    User,         // the user's own choice or a default: the parents' page may change it
    CommandLine,  // given when the app was started: it holds for this run until the page changes it
    School,       // locked by the system-wide file: shown, not changeable
};

// Where the parents' page takes a choice: the run's settings change at once and
// the choice is kept with the user's others. The app provides it; without one a
// change holds for the run only.
class PlaySettingsKeeper {
public:
    virtual ~PlaySettingsKeeper() = default;
    virtual SettingHold hold(PlaySetting setting) const = 0;
    // Applies the choice to the run's settings and stores it; false, with
    // nothing changed, for a setting the school has locked.
    virtual bool choose(PlaySetting setting, int value) = 0;
};

}  // namespace engine
