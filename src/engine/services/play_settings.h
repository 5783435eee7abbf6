// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a parent or a teacher has chosen for a run: sound, spoken names, the
// globe's spin, calmer motion, the language and whether it may change, links
// out and ads. The app resolves them from its command line, the system-wide
// settings file and the user's stored choices; the scripts only read them.
// The defaults are the app as it always behaved.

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

}  // namespace engine
