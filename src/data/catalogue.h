// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the app: the animals, the languages and the name of every animal in every
// language. It is read from the data files built into the program (assets/animals.tsv,
// assets/languages.tsv, assets/animal-names/<code>.tsv), parsed once, and checked whole: a
// broken file is reported with its name, line and key, never turned into a wrong table.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue_counts.h"
#include "data/ids.h"
#include "engine/services/system_language.h"

namespace data {

struct Animal {
    AnimalId id;
    std::string key;  // stable and unique: what the names files are keyed by
};

struct Language {
    LanguageId id;               // the stored localeNumber
    std::string englishName;     // "German"
    std::string folderPrefix;    // "de/"; "" for English (its files lie at the top)
    std::string code;            // the po file's and the names file's code: "de", "he", "zh_CN"
    std::string speechVoice;     // the name the speech service lists; empty = none
    bool namesRecorded = false;  // the pack carries recorded names in this language
    bool rightToLeft = false;    // written right to left: stored reversed for the GUI
    std::string dictionary;      // the spelling dictionary the names are checked with; empty = none
    int boxColumn = 0;           // the language box's cell: 0 left, 1 right
    int boxRow = 0;              // 1 at the top
    std::string ownName;         // the language's own name, in reading order
    std::string boxHeader;       // the language box's header in that language
    std::vector<engine::SystemLanguage> systemLanguages;  // device languages that select it
    std::vector<std::string> names;                       // by animal index, in reading order
    int boxOrder = 0;  // the row's place in languages.tsv: the language box draws in that order
};

struct Catalogue {
    std::vector<Animal> animals;      // by index
    std::vector<Language> languages;  // by number

    const Animal& animal(AnimalId id) const;        // throws std::out_of_range
    const Language& language(LanguageId id) const;  // throws std::out_of_range
    std::optional<AnimalId> animalByKey(std::string_view key) const;
    // The name in reading order; throws std::out_of_range for an id outside the catalogue.
    std::string_view name(LanguageId language, AnimalId animal) const;
};

// One data file: its path inside the source tree (for messages) and its bytes.
struct CatalogueFile {
    std::string_view path;
    std::string_view text;
};

// The language box's grid has two columns of this many rows, enough for every language.
inline constexpr int kLanguageBoxColumns = 2;
inline constexpr int kLanguageBoxRows = (kLocaleCount + kLanguageBoxColumns - 1) / kLanguageBoxColumns;

// Reads a catalogue from its files: the one ending "animals.tsv", the one ending
// "languages.tsv" and one names file per language, "<dir>/<code>.tsv". Every fault found is
// appended to faults as "path:line: what (key)" and the result is then empty.
std::optional<Catalogue> parseCatalogue(std::span<const CatalogueFile> files,
                                        std::vector<std::string>& faults);

// The files built into the program.
std::span<const CatalogueFile> builtInCatalogueFiles();

// The built-in catalogue, parsed on first use. A fault in it throws std::runtime_error with
// every message (the catalogue test reports them the same way).
const Catalogue& catalogue();

}  // namespace data
