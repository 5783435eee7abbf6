// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include "app/ad_services.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "data/catalogue_counts.h"

namespace app {

namespace {

// Turns the command line into an Options value, and produces the help and version texts and the
// default names folder. parseOptions walks the arguments once and gives each value to a strict
// parser that accepts the whole text or nothing; the first problem ends the walk with an error
// message. The help text comes from a separate table, so a new option needs both a row there and a
// branch in parseOptions. Nothing here opens a file or acts on an option; that is left to the
// caller.
template <class T>
bool parseNumber(const std::string& text, T* out) {
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars stops at the first character it cannot use, so ptr == e refuses "60fps". Overflow
    // shows up in ec, and for an unsigned T a minus sign is no number at all.
    auto [ptr, ec] = std::from_chars(b, e, *out);
    return ec == std::errc() && ptr == e && !text.empty();
}

// Seconds: finite and not negative ("nan" would never end a run, "inf" never a clip).
bool parseSeconds(const std::string& text, double* out) {
    // The order matters: *out is looked at only once parsing has succeeded.
    return parseNumber(text, out) && std::isfinite(*out) && *out >= 0;
}

bool parseSize(const std::string& text, engine::Vec2* out) {
    // Splits at the first x: "1280x800" gives 1280 and 800, while "12x3x4" leaves "3x4" for the
    // height, which parseNumber refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), &w) || !parseNumber(text.substr(x + 1), &h)) return false;
    // Both limits are inclusive, and whole numbers in this range convert to float exactly.
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    *out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

bool parsePreference(const std::string& text, PresetPreference* out) {
    // The first = ends the key, so the value may hold more of them: "a=text:b=c" stores "b=c"
    // under "a". An empty key is refused.
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    out->key = text.substr(0, eq);
    const std::string rest = text.substr(eq + 1);
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    if (rest.rfind("int:", 0) == 0) {
        out->isInt = true;
        return parseNumber(rest.substr(4), &out->intValue);
    }
    if (rest.rfind("text:", 0) == 0) {
        out->isInt = false;
        // Skips the five characters of "text:". What remains may be empty, so "KEY=text:" stores
        // an empty text.
        out->textValue = rest.substr(5);
        return true;
    }
    return false;
}

}  // namespace

const std::vector<OptionHelp>& optionHelp() {
    // The options a user or a teacher sets, then those of scripted runs and
    // tests. --ads exists only where the build has the stand-ins it selects.
    static const std::vector<OptionHelp> kOptions = [] {
        std::vector<OptionHelp> options = {
            {"--help", "", "", "show this help and exit", false},
            {"--version", "", "", "show the version and exit", false},
            {"--fullscreen", "", "", "fill the screen (F11 switches)", false},
            {"--size", "WxH", "540x1170", "the window size in pixels (default 1280x800)", false},
            {"--windowed", "", "", "use a window, also where the settings file says fullscreen", false},
            {"--no-quit", "", "",
             "classroom mode: Escape and closing the window do not end the app (Shift+Ctrl+Escape held 2 s "
             "does)",
             false},
            {"--mute", "", "", "no calls and no spoken names", false},
            {"--no-spin", "", "", "the globe does not turn by itself (dragging still turns it)", false},
            {"--reduced-motion", "", "", "no spin, and cards move at once instead of flying", false},
            {"--language", "CODE", "de", "start in this language: en, de, fr, zh-CN, ...", false},
            {"--lock-language", "", "", "the language box offers only the current language", false},
            {"--no-links", "", "", "never open a web page (Credits and privacy still show their text)",
             false},
            {"--data", "FOLDER|URL", "/tmp", "the asset pack (default: the installed one)", false},
            {"--names", "FOLDER", "/tmp/names",
             "your names files, looked in before --data (default: XDG data)", false},
            {"--prefs", "FOLDER", "/tmp", "the folder of the stored language choice (default: XDG config)",
             false},
            {"--speech", "MODE", "none",
             "real, or none for no spoken names (tests: fail, or a list of voices)", false},
            {"--export-names", "FOLDER", "/tmp/names", "write the built-in names as names files and exit",
             false},
            {"--headless", "", "", "no window and no sound device; simulated clock, audio and speech", true},
            {"--fps", "N", "30",
             "frames per second of the simulated clock; on the window, a fixed frame time", true},
            {"--frames", "N", "10", "stop after N frames", true},
            {"--seconds", "S", "2.5", "stop after S seconds of the engine clock", true},
            {"--input", "FILE|-", "-", "replay an input script", true},
            {"--trace", "FILE|-", "-", "write a trace of the run as JSON Lines", true},
            {"--trace-gui", "", "", "also trace every repaint pass's draw list", true},
            {"--trace-draw", "", "", "also trace what each frame draws of the scene, when it changes", true},
            {"--screenshot", "FILE", "shot.png", "write the last frame as a PNG (window only)", true},
            {"--system-language", "NAME", "German",
             "pretend the system language is NAME (e.g. German, Unknown)", true},
            {"--os-description", "TEXT", "Debian", "pretend the operating system is TEXT", true},
            {"--seed", "N", "7", "seed of the random numbers", true},
            {"--clip-seconds", "S", "1", "every sound clip lasts S seconds (headless)", true},
            {"--set-pref", "KEY=int:N|KEY=text:S", "locale=text:de/", "store a preference before the start",
             true},
        };
        if (adsBuiltIn())
            options.push_back({"--ads", "MODE", "off", "test (the test-mode stand-ins) or off", true});
        return options;
    }();
    return kOptions;
}

std::string versionText() {
    return std::string("animal-globe ") + kVersion + "\n";
}

std::string usageText() {
    std::string text =
        "usage: animal-globe [OPTION]...\n"
        "A spinning globe of " +
        std::to_string(data::kAnimalCount) + " animals: tap one to hear its name and its call.\n";
    size_t width = 0;
    for (const OptionHelp& o : optionHelp())
        width = std::max(width, std::strlen(o.name) + 1 + std::strlen(o.value));
    for (const bool testing : {false, true}) {
        text +=
            testing ? "\nScripted runs and tests (see the man page's TESTING section):\n" : "\nOptions:\n";
        for (const OptionHelp& o : optionHelp()) {
            if (o.testing != testing) continue;
            std::string left = std::string(o.name) + (*o.value ? " " : "") + o.value;
            left.resize(width, ' ');
            text += "  " + left + "  " + o.description + "\n";
        }
    }
    text += "\nExit status: 0 normal end, 1 failure to start, 2 bad command line or input script.\n";
    return text;
}

// The environment comes in as a function, so a caller can supply its own variables. XDG_DATA_HOME
// is tried first, then HOME.
std::filesystem::path defaultNamesFolder(const GetEnv& getenv) {
    const std::filesystem::path app = std::filesystem::path("animal-globe") / "names";
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = getenv("XDG_DATA_HOME");
    // An empty variable fails this test too, since its first character is the terminating zero.
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / app;
    const char* home = getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / app;
    // With neither variable usable the result is relative to the current folder.
    return std::filesystem::path(".local") / "share" / app;
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    if (!adsBuiltIn()) o.adsMode = "off";
    auto fail = [&](const std::string& message) {
        r.error = message;
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) return false;
            *out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
            o.settings.fullscreen = true;
        } else if (a == "--windowed") {
            o.fullscreen = false;
            o.settings.fullscreen = false;
        } else if (a == "--mute") {
            o.settings.sound = false;
        } else if (a == "--no-spin") {
            o.settings.spin = false;
        } else if (a == "--reduced-motion") {
            o.settings.reducedMotion = true;
        } else if (a == "--lock-language") {
            o.settings.languageLocked = true;
        } else if (a == "--no-links") {
            o.settings.links = false;
        } else if (a == "--language") {
            if (!value(&v)) return fail("--language wants a language code, e.g. en, de or zh-CN");
            const auto locale = localeForCode(v);
            if (!locale) return fail("--language: unknown language code \"" + v + "\" (e.g. en, de, zh-CN)");
            o.settings.language = *locale;
        } else if (a == "--trace-gui") {
            o.traceGui = true;
        } else if (a == "--trace-draw") {
            o.traceDraw = true;
        } else if (a == "--help" || a == "-h") {
            o.showHelp = true;
        } else if (a == "--version") {
            o.showVersion = true;
        } else if (a == "--no-quit") {
            o.noQuit = true;
        } else if (a == "--size") {
            if (!value(&v) || !parseSize(v, &o.size)) return fail("--size wants WIDTHxHEIGHT, e.g. 1280x800");
        } else if (a == "--fps") {
            if (!value(&v) || !parseNumber(v, &o.fps) || o.fps < 1 || o.fps > 1000)
                return fail("--fps wants a whole number from 1 to 1000");
            o.fpsGiven = true;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(&v) || !parseNumber(v, &n) || n < 0) return fail("--frames wants a whole number >= 0");
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(&v) || !parseSeconds(v, &s)) return fail("--seconds wants a finite number >= 0");
            o.seconds = s;
        } else if (a == "--input") {
            if (!value(&o.inputFile)) return fail("--input wants a file name or -");
        } else if (a == "--trace") {
            if (!value(&o.traceFile)) return fail("--trace wants a file name or -");
        } else if (a == "--screenshot") {
            if (!value(&o.screenshotFile)) return fail("--screenshot wants a file name");
        } else if (a == "--prefs") {
            if (!value(&o.prefsDir) || o.prefsDir.empty()) return fail("--prefs wants a folder");
        } else if (a == "--data") {
            if (!value(&o.dataPath) || o.dataPath.empty()) return fail("--data wants a path or a URL");
        } else if (a == "--names") {
            if (!value(&o.namesDir) || o.namesDir.empty()) return fail("--names wants a folder");
        } else if (a == "--system-language") {
            if (!value(&v)) return fail("--system-language wants a language name");
            auto lang = engine::systemLanguageFromName(v);
            if (!lang)
                return fail("--system-language: unknown language \"" + v +
                            "\" (e.g. German, ChineseSimplified, Unknown)");
            o.systemLanguage = *lang;
        } else if (a == "--os-description") {
            if (!value(&v)) return fail("--os-description wants a text");
            o.osDescription = v;
        } else if (a == "--seed") {
            unsigned s = 0;
            if (!value(&v) || !parseNumber(v, &s)) return fail("--seed wants a whole number");
            o.seed = s;
        } else if (a == "--speech") {
            if (!value(&o.speechMode) || o.speechMode.empty())
                return fail("--speech wants real, none, fail or a list of languages");
        } else if (a == "--ads") {
            if (!value(&o.adsMode) || (o.adsMode != "test" && o.adsMode != "off"))
                return fail("--ads wants test or off");
            if (o.adsMode == "test" && !adsBuiltIn())
                return fail("--ads test: this build has no ads (GLOBE_ADS=OFF)");
            if (o.adsMode == "off") o.settings.ads = false;
        } else if (a == "--clip-seconds") {
            double s = 0;
            if (!value(&v) || !parseSeconds(v, &s)) return fail("--clip-seconds wants a finite number >= 0");
            o.clipSeconds = s;
        } else if (a == "--set-pref") {
            PresetPreference p;
            if (!value(&v) || !parsePreference(v, &p))
                return fail("--set-pref wants KEY=int:N or KEY=text:S");
            o.presetPreferences.push_back(std::move(p));
        } else if (a == "--export-names") {
            if (!value(&o.exportNamesDir) || o.exportNamesDir.empty())
                return fail("--export-names wants a folder");
        } else {
            return fail("unknown option \"" + a + "\"");
        }
    }
    if (o.frames && o.seconds) return fail("give either --frames or --seconds, not both");
    return r;
}

}  // namespace app
