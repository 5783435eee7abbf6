// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/play_settings.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "data/languages.h"
#include "engine/services/preferences.h"

namespace app {

namespace {

constexpr std::string_view kSound = "sound";
constexpr std::string_view kVolume = "volume";
constexpr std::string_view kNames = "names";
constexpr std::string_view kSpin = "spin";
constexpr std::string_view kReducedMotion = "reduced_motion";
constexpr std::string_view kLanguage = "language";
constexpr std::string_view kLanguageLocked = "language_locked";
constexpr std::string_view kLinks = "links";
constexpr std::string_view kAds = "ads";
constexpr std::string_view kFullscreen = "fullscreen";
constexpr std::string_view kLocked = "locked";

std::string_view trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::optional<int> parseBool(std::string_view text) {
    const std::string v = lower(text);
    if (v == "yes" || v == "true" || v == "on" || v == "1") return 1;
    if (v == "no" || v == "false" || v == "off" || v == "0") return 0;
    return std::nullopt;
}

std::optional<int> parseVolume(std::string_view text) {
    int n = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || n < 0 || n > 100)
        return std::nullopt;
    return n;
}

bool known(std::string_view key) {
    for (std::string_view k : settingKeys())
        if (k == key) return true;
    return false;
}

// A key's value from the first layer that holds it: command line, locked
// system key, the user's store, the system file, the built-in default.
struct Layers {
    const SystemSettings& system;
    const engine::PreferenceStore* store;
    engine::Log& log;

    int pick(std::optional<int> commandLine, std::string_view fileKey, std::string_view storedKey, int low,
             int high, int builtIn) const {
        if (commandLine) return *commandLine;
        const auto inFile = system.values.find(fileKey);
        if (system.locked.count(fileKey)) return inFile != system.values.end() ? inFile->second : builtIn;
        if (auto stored = storedValue(storedKey, low, high)) return *stored;
        if (inFile != system.values.end()) return inFile->second;
        return builtIn;
    }

    std::optional<int> storedValue(std::string_view key, int low, int high) const {
        if (!store || key.empty() || !store->hasKey(key)) return std::nullopt;
        if (store->hasInt(key)) {
            const int v = store->getInt(key);
            if (v >= low && v <= high) return v;
        }
        log.error(store->filePath().string() + ": stored " + std::string(key) + " is not a number from " +
                  std::to_string(low) + " to " + std::to_string(high) + "; it is passed over");
        return std::nullopt;
    }
};

std::optional<int> asInt(std::optional<bool> b) {
    return b ? std::optional<int>(*b ? 1 : 0) : std::nullopt;
}

}  // namespace

const std::vector<std::string_view>& settingKeys() {
    static const std::vector<std::string_view> kKeys = {kSound,         kVolume,    kNames,          kSpin,
                                                        kReducedMotion, kLanguage,  kLanguageLocked, kLinks,
                                                        kAds,           kFullscreen};
    return kKeys;
}

std::optional<int> localeForCode(std::string_view code) {
    for (const data::LocaleInfo& info : data::localeTable()) {
        std::string_view folder = info.folderPrefix;
        if (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
        if (folder.empty()) folder = "en";
        if (lower(folder) == lower(code)) return info.number;
    }
    return std::nullopt;
}

std::filesystem::path findSystemSettings(const SettingsGetEnv& getenv) {
    const char* dirs = getenv("XDG_CONFIG_DIRS");
    const std::string list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/etc/xdg";
    std::string_view rest = list;
    while (true) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        // The XDG rules ignore relative folders.
        if (!dir.empty() && dir[0] == '/') {
            const std::filesystem::path file = std::filesystem::path(dir) / "animal-globe" / "settings.conf";
            std::error_code ec;
            if (std::filesystem::exists(file, ec)) return file;
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

SystemSettings readSystemSettings(const std::filesystem::path& path, engine::Log& log) {
    if (path.empty()) return {};
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        log.error("The settings file " + path.string() + " is a folder: the built-in settings hold");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log.error("Cannot read the settings file " + path.string() + ": the built-in settings hold");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseSystemSettings(text.str(), path.string(), log);
}

SystemSettings parseSystemSettings(std::string_view text, const std::string& path, engine::Log& log) {
    SystemSettings s;
    s.path = path;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        ++lineNo;
        // A # starts a comment anywhere on the line: no value holds one.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        const std::string where = path + " line " + std::to_string(lineNo) + ": ";
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            log.error(where + "not a \"key = value\" line");
            continue;
        }
        const std::string key = lower(trim(line.substr(0, eq)));
        const std::string_view value = trim(line.substr(eq + 1));
        if (key == kLocked) {
            std::string_view names = value;
            while (!names.empty()) {
                const size_t comma = names.find(',');
                const std::string name = lower(trim(names.substr(0, comma)));
                names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
                if (name.empty()) continue;
                if (known(name)) {
                    s.locked.insert(name);
                } else {
                    log.error(where + "locked: unknown setting \"" + name + "\"");
                }
            }
            continue;
        }
        if (!known(key)) {
            log.error(where + "unknown setting \"" + key + "\"");
            continue;
        }
        std::optional<int> parsed;
        std::string wanted;
        if (key == kVolume) {
            parsed = parseVolume(value);
            wanted = "a whole number from 0 to 100";
        } else if (key == kLanguage) {
            parsed = localeForCode(value);
            wanted = "a language code such as en, de or zh-CN";
        } else {
            parsed = parseBool(value);
            wanted = "yes or no";
        }
        if (!parsed) {
            log.error(where + key + ": \"" + std::string(value) + "\" is not " + wanted +
                      "; the default holds");
            s.values.erase(key);
            continue;
        }
        s.values[key] = *parsed;
    }
    return s;
}

engine::PlaySettings resolvePlaySettings(const SystemSettings& system, const engine::PreferenceStore* store,
                                         const SettingsOverrides& cl, engine::Log& log) {
    const Layers layers{system, store, log};
    const engine::PlaySettings builtIn;
    engine::PlaySettings s;
    s.sound = layers.pick(asInt(cl.sound), kSound, kStoredSound, 0, 1, builtIn.sound) != 0;
    s.volume = layers.pick(std::nullopt, kVolume, kStoredVolume, 0, 100, builtIn.volume);
    s.namesSpoken = layers.pick(std::nullopt, kNames, kStoredNames, 0, 1, builtIn.namesSpoken) != 0;
    s.spin = layers.pick(asInt(cl.spin), kSpin, kStoredSpin, 0, 1, builtIn.spin) != 0;
    s.reducedMotion = layers.pick(asInt(cl.reducedMotion), kReducedMotion, kStoredReducedMotion, 0, 1,
                                  builtIn.reducedMotion) != 0;
    s.links = layers.pick(asInt(cl.links), kLinks, kStoredLinks, 0, 1, builtIn.links) != 0;
    s.ads = layers.pick(asInt(cl.ads), kAds, kStoredAds, 0, 1, builtIn.ads) != 0;
    s.languageLocked = layers.pick(asInt(cl.languageLocked), kLanguageLocked, kStoredLanguageLocked, 0, 1,
                                   builtIn.languageLocked) != 0;

    // The language itself is the user's stored pair, which the controller reads;
    // here only what comes before or after it in the order.
    const auto inFile = system.values.find(kLanguage);
    if (cl.language) {
        s.language = *cl.language;
        s.languageOverridesStore = true;
    } else if (inFile != system.values.end()) {
        s.language = inFile->second;
        s.languageOverridesStore = system.locked.count(kLanguage) > 0;
    }
    if (system.locked.count(kLanguage)) s.languageLocked = true;  // a fixed language cannot change
    return s;
}

bool resolveFullscreen(const SystemSettings& system, const SettingsOverrides& cl) {
    if (cl.fullscreen) return *cl.fullscreen;
    const auto inFile = system.values.find(kFullscreen);
    return inFile != system.values.end() && inFile->second != 0;
}

void saveUserChoices(engine::PreferenceStore& store, const engine::PlaySettings& choices) {
    saveUserChoices(store, choices, {std::begin(engine::kPlaySettings), std::end(engine::kPlaySettings)});
}

void saveUserChoices(engine::PreferenceStore& store, const engine::PlaySettings& choices,
                     const std::vector<engine::PlaySetting>& settings) {
    std::vector<std::pair<std::string, engine::PreferenceValue>> values;
    for (engine::PlaySetting setting : engine::kPlaySettings) {
        if (std::find(settings.begin(), settings.end(), setting) == settings.end()) continue;
        values.emplace_back(std::string(engine::settingName(setting)),
                            engine::PreferenceValue(engine::settingValue(choices, setting)));
    }
    if (!values.empty()) store.setValues(values);
}

namespace {

// The system-wide file's key of a setting.
std::string_view fileKey(engine::PlaySetting setting) {
    switch (setting) {
        case engine::PlaySetting::Sound:
            return kSound;
        case engine::PlaySetting::Volume:
            return kVolume;
        case engine::PlaySetting::NamesSpoken:
            return kNames;
        case engine::PlaySetting::Spin:
            return kSpin;
        case engine::PlaySetting::ReducedMotion:
            return kReducedMotion;
        case engine::PlaySetting::LanguageLocked:
            return kLanguageLocked;
        case engine::PlaySetting::Links:
            return kLinks;
        case engine::PlaySetting::Ads:
            return kAds;
    }
    return "";
}

std::optional<bool> commandLineValue(const SettingsOverrides& cl, engine::PlaySetting setting) {
    switch (setting) {
        case engine::PlaySetting::Sound:
            return cl.sound;
        case engine::PlaySetting::Spin:
            return cl.spin;
        case engine::PlaySetting::ReducedMotion:
            return cl.reducedMotion;
        case engine::PlaySetting::LanguageLocked:
            return cl.languageLocked;
        case engine::PlaySetting::Links:
            return cl.links;
        case engine::PlaySetting::Ads:
            return cl.ads;
        case engine::PlaySetting::Volume:
        case engine::PlaySetting::NamesSpoken:
            break;
    }
    return std::nullopt;
}

}  // namespace

UserChoiceKeeper::UserChoiceKeeper(engine::PlaySettings& live, engine::PreferenceStore* store,
                                   const SystemSettings& system, const SettingsOverrides& commandLine)
    : live_(live), store_(store) {
    // The choices start as the run would have them without the command line,
    // and as the store holds them where it holds a valid one (resolvePlaySettings
    // has already reported the others).
    choices_ = live;
    for (engine::PlaySetting setting : engine::kPlaySettings) {
        const std::string_view key = fileKey(setting);
        if (system.locked.count(key)) school_.insert(setting);
        if (commandLineValue(commandLine, setting)) commandLine_.insert(setting);
        const std::string_view stored = engine::settingName(setting);
        const int high = setting == engine::PlaySetting::Volume ? 100 : 1;
        if (store && store->hasInt(stored) && store->getInt(stored) >= 0 && store->getInt(stored) <= high) {
            engine::setSettingValue(choices_, setting, store->getInt(stored));
            stored_.insert(setting);
        } else if (commandLine_.count(setting)) {
            // What the run would have without the command line: the file's value, else the built-in one.
            const auto inFile = system.values.find(key);
            engine::setSettingValue(choices_, setting,
                                    inFile != system.values.end()
                                        ? inFile->second
                                        : engine::settingValue(engine::PlaySettings{}, setting));
        }
    }
    // A fixed language also fixes the box.
    if (system.locked.count(kLanguage)) school_.insert(engine::PlaySetting::LanguageLocked);
}

engine::SettingHold UserChoiceKeeper::hold(engine::PlaySetting setting) const {
    if (school_.count(setting)) return engine::SettingHold::School;
    if (commandLine_.count(setting)) return engine::SettingHold::CommandLine;
    return engine::SettingHold::User;
}

bool UserChoiceKeeper::choose(engine::PlaySetting setting, int value) {
    if (school_.count(setting)) return false;
    engine::setSettingValue(live_, setting, value);
    engine::setSettingValue(choices_, setting, value);
    commandLine_.erase(setting);
    stored_.insert(setting);
    if (store_) saveUserChoices(*store_, choices_, {stored_.begin(), stored_.end()});
    if (changed_) changed_(setting);
    return true;
}

}  // namespace app
