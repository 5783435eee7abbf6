// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of animal-globe (see docs in README.md, "Scripted runs").

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/play_settings.h"
#include "engine/math.h"
#include "engine/services/system_language.h"

namespace app {

struct PresetPreference {
    std::string key;
    bool isInt = true;
    int intValue = 0;
    std::string textValue;
};

struct Options {
    bool headless = false;
    engine::Vec2 size{1280, 800};
    bool fullscreen = false;
    int fps = 60;
    bool fpsGiven = false;  // --fps on the window fixes its frame time too
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string inputFile;  // "" none, "-" standard input
    std::string traceFile;  // "" none, "-" standard output
    bool traceGui = false;
    bool traceDraw = false;  // a `draw` record whenever what a frame draws of the scene changes
    std::string screenshotFile;
    std::string prefsDir;  // "" the user's XDG configuration folder
    std::string dataPath;  // "" the installed data folder
    std::string namesDir;  // "" the user's names folder (defaultNamesFolder)
    std::optional<engine::SystemLanguage> systemLanguage;
    std::optional<std::string> osDescription;
    std::optional<unsigned> seed;
    std::string speechMode;  // "" default for the backend
    std::string adsMode = "test";
    std::optional<double> clipSeconds;
    std::vector<PresetPreference> presetPreferences;
    std::string exportNamesDir;
    bool showHelp = false;
    bool showVersion = false;
    bool noQuit = false;  // Escape and the window's close do not end the run
    // --mute, --no-spin, --reduced-motion, --language, --lock-language,
    // --no-links, --fullscreen and --windowed: the first layer of the settings.
    SettingsOverrides settings;
};

// One line of --help. sample is a valid value, for the tests; testing marks the
// options of scripted runs and tests, listed apart from the user's.
struct OptionHelp {
    const char* name;
    const char* value;
    const char* sample;
    const char* description;
    bool testing;
};

inline constexpr const char* kVersion = GLOBE_VERSION;

struct ParseResult {
    Options options;
    std::string error;  // non-empty: a bad command line
};

ParseResult parseOptions(const std::vector<std::string>& args);
// --help: one line per option.
std::string usageText();
const std::vector<OptionHelp>& optionHelp();
std::string versionText();

// The user's folder of names files: $XDG_DATA_HOME/animal-globe/names, or
// ~/.local/share/animal-globe/names when XDG_DATA_HOME is unset or relative.
using GetEnv = std::function<const char*(const char*)>;
std::filesystem::path defaultNamesFolder(const GetEnv& getenv);

}  // namespace app
