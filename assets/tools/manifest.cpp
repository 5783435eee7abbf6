// SPDX-License-Identifier: GPL-3.0-or-later
#include "manifest.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "emoji.h"
#include "icon_sets.h"
#include "image.h"
#include "picture_source.h"
#include "table_rows.h"

namespace pack {

namespace {

const char* const kAnimalColumns[] = {
    "index",           "key",  "habitat",      "picture",      "picture_touch", "picture_package",
    "picture_licence", "call", "call_package", "call_licence", "latitude",      "longitude",
    "credit_page"};
// Same order as the fields of SourceRow after line, because parseSources fills that struct by
// position.
const char* const kSourceColumns[] = {"file", "source", "package", "licence", "use"};

std::optional<double> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    size_t used = 0;
    try {
        const double v = std::stod(text, &used);
        // std::stod stops quietly at the first character it cannot use: "12km" gives 12 with used
        // = 2 of 4, and is refused here. It also accepts "nan" and "inf", which the finite test
        // turns away.
        if (used != text.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// An empty file gives an empty string; nullopt means that it could not be opened.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isMadeCall(const std::string& call) {
    if (call.rfind("made:", 0) != 0) return false;
    const auto& kinds = madeCallKinds();
    return std::find(kinds.begin(), kinds.end(), call.substr(5)) != kinds.end();
}

bool isHttpAddress(const std::string& text) {
    const bool scheme = text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
    return scheme && text.find_first_of(" \t\"<>") == std::string::npos && text.size() > 10;
}

// Extensions include the dot and are compared with case, so ".PNG" does not match ".png".
bool hasExtension(const std::string& path, std::initializer_list<const char*> extensions) {
    const std::string ext = std::filesystem::path(path).extension().string();
    return std::any_of(extensions.begin(), extensions.end(), [&](const char* e) { return ext == e; });
}

}  // namespace

std::optional<Habitat> parseHabitat(const std::string& name) {
    static const std::pair<const char*, Habitat> kNames[] = {
        {"desert", Habitat::Desert},  {"sea", Habitat::Sea},       {"polar", Habitat::Polar},
        {"farm", Habitat::Farm},      {"forest", Habitat::Forest}, {"jungle", Habitat::Jungle},
        {"savanna", Habitat::Savanna}};
    for (const auto& [n, h] : kNames) {
        if (name == n) return h;
    }
    return std::nullopt;
}

std::optional<Touch> parseTouch(const std::string& text, std::string* error) {
    Touch touch;
    if (text == "-") return touch;
    std::stringstream items(text);
    std::string item;
    // Items are handled from left to right, and a repeated tint or spots replaces the earlier one.
    // An empty item between two commas matches nothing and is reported as unknown. Empty text has
    // no items and gives the same result as "-".
    while (std::getline(items, item, ',')) {
        if (item == "mirror") {
            touch.mirror = true;
            continue;
        }
        const size_t eq = item.find('=');
        // Without '=', eq is npos and substr takes the whole item as the name; the value is then
        // empty and fails the colour test.
        const std::string what = item.substr(0, eq),
                          value = eq == std::string::npos ? "" : item.substr(eq + 1);
        // parseColour also takes "#RRGGBBAA"; the length of 7 limits touches to colours without
        // alpha.
        if ((what == "tint" || what == "spots") && parseColour(value) && value.size() == 7) {
            (what == "tint" ? touch.tint : touch.spots) = value;
            continue;
        }
        if (error != nullptr)
            *error = "unknown picture touch '" + item + "' (tint=#RRGGBB, spots=#RRGGBB, mirror)";
        return std::nullopt;
    }
    return touch;
}

// Built on first use and kept for the whole run, so callers may hold on to the reference.
// isMadeCall checks the animals' made sounds against this list.
const std::vector<std::string>& madeCallKinds() {
    static const std::vector<std::string> kKinds = {
        "bubbles", "boom",  "chirp",   "click",  "cry",    "flutter", "giggle", "hiss",
        "hop",     "howl",  "hum",     "knock",  "peep",   "plop",    "pluck",  "purr",
        "rattle",  "snort", "snuffle", "splash", "squeak", "whistle", "whoosh"};
    return kKinds;
}

double arcDegrees(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kRad = std::numbers::pi / 180.0;
    const double a = lat1 * kRad, b = lat2 * kRad, d = (lon2 - lon1) * kRad;
    const double c = std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b) * std::cos(d);
    // Rounding can push c just past 1 for two equal places, and acos would then give NaN. For (0,
    // 0) and (0, 90) c is about 0, which gives 90 degrees.
    return std::acos(std::clamp(c, -1.0, 1.0)) / kRad;
}

std::vector<AnimalRow> parseAnimals(const std::string& text, const std::string& name,
                                    std::vector<std::string>& errors) {
    std::vector<AnimalRow> rows;
    // The list may already hold faults from another file, so the row count check at the end
    // compares against this number rather than against zero.
    const size_t errorsBefore = errors.size();
    forEachRow(text, name, kAnimalColumns, errors, [&](int line, const std::vector<std::string>& c) {
        const std::string where = name + ":" + std::to_string(line) + ": ";
        auto fault = [&](const std::string& what) { errors.push_back(where + what); };
        AnimalRow r;
        r.line = line;
        const auto index = parseNumber(c[0]);
        // The one fault that drops the row. Since rows then lags by one, each later row is also
        // reported as out of order: if index 5 is unreadable, index 6 is met with 5 expected.
        if (!index || *index != std::floor(*index)) {
            fault("index '" + c[0] + "' is not a whole number");
            return;
        }
        r.index = static_cast<int>(*index);
        if (r.index != static_cast<int>(rows.size())) {
            fault("index " + c[0] + " out of order, expected " + std::to_string(rows.size()));
        }
        r.key = c[1];
        if (r.key.empty()) fault("empty key");
        const auto habitat = parseHabitat(c[2]);
        if (!habitat) fault("unknown habitat '" + c[2] + "'");
        // Farm merely fills the field after a fault has been recorded, so the remaining columns of
        // the row still get checked.
        r.habitat = habitat.value_or(Habitat::Farm);
        r.picture = c[3];
        // The prefix decides which rule applies to the picture; text with none of the three has to
        // be an absolute .png path.
        if (r.picture.rfind("emoji:", 0) == 0) {
            if (!parseCodePoints(r.picture.substr(6))) fault("bad emoji code points '" + r.picture + "'");
        } else if (r.picture.rfind("iconify:", 0) == 0) {
            if (!parseIconName(r.picture)) fault("bad icon name '" + r.picture + "' (iconify:<set>/<name>)");
        } else if (r.picture.rfind("art:", 0) == 0) {
            if (artFileName(r.picture).empty())
                fault("bad drawing name '" + r.picture + "' (art:<file name>.svg)");
        } else if (r.picture.empty() || r.picture[0] != '/' || !hasExtension(r.picture, {".png"})) {
            fault("picture '" + r.picture +
                  "' is none of emoji:<code points>, iconify:<set>/<name>, art:<file>.svg or an absolute "
                  ".png path");
        }
        std::string touchError;
        const auto touch = parseTouch(c[4], &touchError);
        if (!touch) fault(touchError);
        r.touch = touch.value_or(Touch{});
        r.picturePackage = c[5];
        r.pictureLicence = c[6];
        r.call = c[7];
        if (r.call.rfind("made:", 0) == 0) {
            if (!isMadeCall(r.call)) fault("unknown made sound '" + r.call + "'");
        } else if (r.call.empty() || r.call[0] != '/' || !hasExtension(r.call, {".ogg", ".wav"})) {
            // The path is checked by its form here; whether the file exists or can be decoded is
            // not looked at.
            fault("call '" + r.call + "' is neither made:<kind> nor an absolute .ogg or .wav path");
        } else if (r.call.find("_desc") != std::string::npos) {
            fault("call '" + r.call + "' is a spoken description, not an animal's call");
        }
        r.callPackage = c[8];
        r.callLicence = c[9];
        // Each empty cell adds its own fault, so a row lacking all four gives four equal messages.
        for (const auto* s : {&r.picturePackage, &r.pictureLicence, &r.callPackage, &r.callLicence}) {
            if (s->empty()) fault("empty package or licence");
        }
        const auto lat = parseNumber(c[10]), lon = parseNumber(c[11]);
        if (!lat || *lat < -90 || *lat > 90) fault("latitude '" + c[10] + "' is not a number in -90..90");
        if (!lon || *lon < -180 || *lon > 180)
            fault("longitude '" + c[11] + "' is not a number in -180..180");
        // Zero stands in for a missing number; its fault is already in the list.
        r.latitude = lat.value_or(0);
        r.longitude = lon.value_or(0);
        r.creditPage = c[12];
        // A picture drawn for the app has no web page: its credit is the drawing
        // itself, and the pack carries the drawing's credit text.
        const bool ownDrawing = !artFileName(r.picture).empty() && r.creditPage == r.picture;
        if (!isHttpAddress(r.creditPage) && !ownDrawing)
            fault("credit page '" + r.creditPage +
                  "' is neither an http(s) address nor the row's own drawing (" +
                  (artFileName(r.picture).empty() ? "art:<file>.svg" : r.picture) + ")");
        rows.push_back(std::move(r));
    });
    // The total is compared only when this text gave no other fault, since dropped rows would make
    // the count wrong and add a misleading message.
    if (errors.size() == errorsBefore && rows.size() != static_cast<size_t>(kAnimalCount)) {
        errors.push_back(name + ": " + std::to_string(rows.size()) + " animals, expected " +
                         std::to_string(kAnimalCount));
    }
    return rows;
}

std::vector<SourceRow> parseSources(const std::string& text, const std::string& name,
                                    std::vector<std::string>& errors) {
    std::vector<SourceRow> rows;
    forEachRow(text, name, kSourceColumns, errors, [&](int line, const std::vector<std::string>& c) {
        const std::string where = name + ":" + std::to_string(line) + ": ";
        SourceRow r{line, c[0], c[1], c[2], c[3], c[4]};
        // Pack paths stay inside the pack: relative, no "..", no empty parts.
        const std::filesystem::path file(r.file);
        bool inside = !r.file.empty() && file.is_relative();
        for (const auto& part : file) inside = inside && part != "..";
        if (!inside)
            errors.push_back(where + "pack path '" + r.file + "' must be relative and stay inside the pack");
        const bool made = r.source.rfind("made:", 0) == 0 && r.source.size() > 5;
        const bool voice = r.source.rfind("espeak-ng:", 0) == 0 && r.source.size() > 10;
        if (!made && !voice && (r.source.empty() || r.source[0] != '/')) {
            errors.push_back(where + "source '" + r.source +
                             "' is not an absolute path, made:<kind> or espeak-ng:<voice>");
        }
        static const char* const kUses[] = {"texture",   "ui",    "font:regular", "font:bold",
                                            "font:both", "names", "sound"};
        if (std::none_of(std::begin(kUses), std::end(kUses), [&](const char* u) { return r.use == u; })) {
            errors.push_back(where + "unknown use '" + r.use + "'");
        }
        if (r.package.empty() || r.licence.empty()) errors.push_back(where + "empty package or licence");
        rows.push_back(std::move(r));
    });
    return rows;
}

std::vector<AnimalRow> readAnimals(const std::filesystem::path& file, std::vector<std::string>& errors) {
    const auto text = readFile(file);
    // An unreadable file gives one fault without a line number and no rows, and the parser with
    // its count check is not run.
    if (!text) {
        errors.push_back("cannot read " + file.string());
        return {};
    }
    return parseAnimals(*text, file.string(), errors);
}

std::vector<SourceRow> readSources(const std::filesystem::path& file, std::vector<std::string>& errors) {
    const auto text = readFile(file);
    if (!text) {
        errors.push_back("cannot read " + file.string());
        return {};
    }
    return parseSources(*text, file.string(), errors);
}

}  // namespace pack
