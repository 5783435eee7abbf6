// SPDX-License-Identifier: GPL-3.0-or-later
// The asset manifests: assets/animals.tsv (one row per animal) and
// assets/sources.tsv (every other file of the pack). Both are tab-separated
// with a header row; the readers check each row and report every fault with
// its line number instead of stopping at the first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue_counts.h"

namespace pack {

inline constexpr int kAnimalCount = data::kAnimalCount;

// Card frame colours follow the animal's habitat.
enum class Habitat { Desert, Sea, Polar, Farm, Forest, Jungle, Savanna };
std::optional<Habitat> parseHabitat(const std::string& name);

// Adjustments made to a source picture before it goes on its card.
struct Touch {
    std::optional<std::string> tint;   // "#RRGGBB": recoloured, light and shade kept
    std::optional<std::string> spots;  // "#RRGGBB": dots sprinkled over the body
    bool mirror = false;               // faces the other way
};
// "-" (none) or comma-separated items: tint=#RRGGBB, spots=#RRGGBB, mirror.
std::optional<Touch> parseTouch(const std::string& text, std::string* error);

struct AnimalRow {
    int line = 0;  // in the file, for messages
    int index = 0;
    std::string key;
    Habitat habitat = Habitat::Farm;
    // "emoji:<code points>", "iconify:<set>/<name>", "art:<file>.svg" or an absolute path of a PNG
    std::string picture;
    Touch touch;
    std::string picturePackage, pictureLicence;
    std::string call;  // an absolute path of an .ogg or .wav, or "made:<kind>"
    std::string callPackage, callLicence;
    double latitude = 0, longitude = 0;  // degrees north, east
    std::string creditPage;
};

// One file (or, for a path ending in '/', one folder) of the pack that is not
// an animal's picture or call.
struct SourceRow {
    int line = 0;
    std::string file;    // path inside the pack
    std::string source;  // absolute path, "made:<kind>" or "espeak-ng:<voice>"
    std::string package, licence;
    std::string use;  // texture, ui, font:regular, font:bold, font:both, names
};

// Rows read from the file; each fault found is appended to `errors` as
// "file:line: what is wrong".
std::vector<AnimalRow> readAnimals(const std::filesystem::path& file, std::vector<std::string>& errors);
std::vector<SourceRow> readSources(const std::filesystem::path& file, std::vector<std::string>& errors);

// The same checks on text already in memory (the name is used in messages).
std::vector<AnimalRow> parseAnimals(const std::string& text, const std::string& name,
                                    std::vector<std::string>& errors);
std::vector<SourceRow> parseSources(const std::string& text, const std::string& name,
                                    std::vector<std::string>& errors);

// The names of the made sounds the pack builder can synthesise.
const std::vector<std::string>& madeCallKinds();

// Great-circle distance between two places, in degrees of arc.
double arcDegrees(double lat1, double lon1, double lat2, double lon2);

}  // namespace pack
