// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/catalogue.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/services/utf8.h"

namespace data {
namespace {

// One row of a tab-separated file, with its line number.
struct Row {
    int line = 0;
    std::vector<std::string> cells;
};

std::vector<std::string> splitTabs(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells.emplace_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

// The rows of a file after its header; blank lines and lines starting with '#' are comments.
// A header that does not begin with the expected columns, or a row with fewer cells, is a fault.
std::vector<Row> readTable(const CatalogueFile& file, const std::vector<std::string_view>& header,
                           std::vector<std::string>& faults) {
    std::vector<Row> rows;
    bool headerSeen = false;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < file.text.size()) {
        std::size_t end = file.text.find('\n', start);
        if (end == std::string_view::npos) end = file.text.size();
        std::string_view line = file.text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::string where = std::string(file.path) + ":" + std::to_string(lineNumber) + ": ";
        std::vector<std::string> cells = splitTabs(line);
        if (!headerSeen) {
            headerSeen = true;
            // The animals' file carries columns for the pack tool too: only its first ones are read.
            const bool matches =
                cells.size() >= header.size() && std::equal(header.begin(), header.end(), cells.begin());
            if (!matches) {
                std::string wanted;
                for (const std::string_view name : header)
                    wanted += (wanted.empty() ? "" : " ") + std::string(name);
                faults.push_back(where + "the header does not begin with the columns " + wanted);
                return {};
            }
            continue;
        }
        if (cells.size() < header.size()) {
            faults.push_back(where + std::to_string(cells.size()) + " cells, expected at least " +
                             std::to_string(header.size()));
            continue;
        }
        rows.push_back({lineNumber, std::move(cells)});
    }
    if (!headerSeen) faults.push_back(std::string(file.path) + ": empty file, no header");
    return rows;
}

bool wholeNumber(const std::string& text, int* value) {
    if (text.empty() || text.size() > 6) return false;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    *value = n;
    return true;
}

// "-" stands for an empty cell, so that every column of the file shows something.
std::string orNone(const std::string& cell) {
    return cell == "-" ? std::string() : cell;
}

std::string_view fileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Why a name cannot stand in a names file or on a card, or empty when it can.
std::string nameFault(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.front() == ' ' || name.back() == ' ') return "a blank before or after the name";
    const auto codePoints = engine::utf8::decode(name);
    if (!codePoints) return "the name is not well-formed UTF-8";
    for (const char32_t c : *codePoints) {
        if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029) return "a control character in the name";
        // A names file treats braces as format markers; quotation marks and backslashes
        // would need escaping in every file format the names are written to.
        if (c == '{' || c == '}' || c == '"' || c == '\\')
            return "a brace, quotation mark or backslash in the name";
    }
    return {};
}

// A code names a file: letters, digits and '_' only, so that no row can point outside its folder.
bool safeCode(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::vector<Animal> readAnimals(const CatalogueFile& file, std::vector<std::string>& faults) {
    std::vector<Animal> animals;
    std::set<std::string> keys;
    for (const Row& row : readTable(file, {"index", "key"}, faults)) {
        const std::string where = std::string(file.path) + ":" + std::to_string(row.line) + ": ";
        int index = -1;
        if (!wholeNumber(row.cells[0], &index) || index != static_cast<int>(animals.size())) {
            faults.push_back(where + "index '" + row.cells[0] + "' is not " + std::to_string(animals.size()) +
                             ": the rows are numbered from 0 in order");
        }
        const std::string& key = row.cells[1];
        if (!nameFault(key).empty()) faults.push_back(where + "key '" + key + "': " + nameFault(key));
        if (!keys.insert(key).second) faults.push_back(where + "key '" + key + "' is on an earlier row too");
        animals.push_back({AnimalId{static_cast<int>(animals.size())}, key});
    }
    return animals;
}

bool yesNo(const std::string& cell, bool* value) {
    if (cell != "yes" && cell != "no") return false;
    *value = cell == "yes";
    return true;
}

std::vector<Language> readLanguages(const CatalogueFile& file, std::vector<std::string>& faults) {
    static const std::vector<std::string_view> kHeader = {
        "number",         "english_name",  "folder_prefix",   "code",       "speech_voice",
        "names_recorded", "right_to_left", "dictionary",      "box_column", "box_row",
        "own_name",       "box_header",    "system_languages"};
    const std::vector<Row> rows = readTable(file, kHeader, faults);
    const int boxRows = (static_cast<int>(rows.size()) + kLanguageBoxColumns - 1) / kLanguageBoxColumns;
    std::vector<Language> languages;
    std::map<std::string, int> seen;  // "what:value" -> line, for the columns that must be unique
    auto unique = [&](const std::string& where, const std::string& what, const std::string& value, int line) {
        const auto [found, inserted] = seen.emplace(what + ":" + value, line);
        if (!inserted)
            faults.push_back(where + what + " '" + value + "' is on line " + std::to_string(found->second) +
                             " too");
    };
    for (const Row& row : rows) {
        const std::vector<std::string>& c = row.cells;
        const std::string where = std::string(file.path) + ":" + std::to_string(row.line) + ": ";
        auto fault = [&](const std::string& what) { faults.push_back(where + what + " (" + c[1] + ")"); };
        Language l;
        int number = -1;
        if (!wholeNumber(c[0], &number) || number >= static_cast<int>(rows.size()))
            fault("number '" + c[0] + "' is outside 0.." + std::to_string(rows.size() - 1));
        unique(where, "number", c[0], row.line);
        l.id = LanguageId{number};
        l.boxOrder = static_cast<int>(languages.size());
        l.englishName = c[1];
        if (l.englishName.empty()) fault("empty English name");
        unique(where, "English name", l.englishName, row.line);
        l.folderPrefix = orNone(c[2]);
        // A prefix is a folder of the pack and of the names files: one plain part ending in '/'.
        const std::string folder =
            l.folderPrefix.empty() ? "" : l.folderPrefix.substr(0, l.folderPrefix.size() - 1);
        if (!l.folderPrefix.empty() && (l.folderPrefix.back() != '/' || folder.empty() || folder == "." ||
                                        folder == ".." || folder.find_first_of("/\\") != std::string::npos))
            fault("folder prefix '" + c[2] + "' is not '-' or one folder name followed by '/'");
        unique(where, "folder prefix", c[2], row.line);
        l.code = c[3];
        if (!safeCode(l.code)) fault("code '" + l.code + "' is not letters, digits and '_'");
        unique(where, "code", l.code, row.line);
        l.speechVoice = orNone(c[4]);
        if (!yesNo(c[5], &l.namesRecorded)) fault("names_recorded '" + c[5] + "' is not yes or no");
        if (!yesNo(c[6], &l.rightToLeft)) fault("right_to_left '" + c[6] + "' is not yes or no");
        l.dictionary = orNone(c[7]);
        if (c[8] == "left" || c[8] == "right")
            l.boxColumn = c[8] == "left" ? 0 : 1;
        else
            fault("box_column '" + c[8] + "' is not left or right");
        if (!wholeNumber(c[9], &l.boxRow) || l.boxRow < 1 || l.boxRow > boxRows)
            fault("box_row '" + c[9] + "' is outside 1.." + std::to_string(boxRows));
        unique(where, "language box cell", c[8] + " " + c[9], row.line);
        l.ownName = c[10];
        l.boxHeader = c[11];
        if (!nameFault(l.ownName).empty()) fault("own_name: " + nameFault(l.ownName));
        if (!nameFault(l.boxHeader).empty()) fault("box_header: " + nameFault(l.boxHeader));
        if (c[12] != "-") {
            std::size_t start = 0;
            while (start <= c[12].size()) {
                const std::size_t comma = std::min(c[12].find(',', start), c[12].size());
                const std::string name = c[12].substr(start, comma - start);
                start = comma + 1;
                const auto system = engine::systemLanguageFromName(name);
                if (!system || *system == engine::SystemLanguage::Unknown) {
                    fault("system language '" + name + "' is not one the platform reports");
                    continue;
                }
                unique(where, "system language", name, row.line);
                l.systemLanguages.push_back(*system);
            }
        }
        languages.push_back(std::move(l));
    }
    // The numbers are unique and below the count, so they are 0..count-1: index by them.
    std::sort(languages.begin(), languages.end(),
              [](const Language& a, const Language& b) { return a.id < b.id; });
    return languages;
}

// Fills language.names from its names file: every animal's key once, no other key.
void readNames(const CatalogueFile& file, const std::vector<Animal>& animals, Language& language,
               std::vector<std::string>& faults) {
    std::map<std::string_view, AnimalId> byKey;
    for (const Animal& a : animals) byKey.emplace(a.key, a.id);
    std::vector<int> lineOf(animals.size(), 0);
    language.names.assign(animals.size(), std::string());
    for (const Row& row : readTable(file, {"key", "name"}, faults)) {
        const std::string where = std::string(file.path) + ":" + std::to_string(row.line) + ": ";
        const std::string& key = row.cells[0];
        if (row.cells.size() != 2) {
            faults.push_back(where + "more than a key and a name (" + key + ")");
            continue;
        }
        const auto found = byKey.find(key);
        if (found == byKey.end()) {
            faults.push_back(where + "key '" + key + "' is no animal of assets/animals.tsv");
            continue;
        }
        const auto at = static_cast<std::size_t>(found->second.index);
        if (lineOf[at]) {
            faults.push_back(where + "key '" + key + "' has a name on line " + std::to_string(lineOf[at]) +
                             " already");
            continue;
        }
        lineOf[at] = row.line;
        const std::string& name = row.cells[1];
        if (const std::string why = nameFault(name); !why.empty())
            faults.push_back(where + why + " (" + key + ")");
        language.names[at] = name;
    }
    for (const Animal& a : animals) {
        if (!lineOf[static_cast<std::size_t>(a.id.index)])
            faults.push_back(std::string(file.path) + ": no name for key '" + a.key + "' (animal " +
                             std::to_string(a.id.index) + ")");
    }
}

}  // namespace

const Animal& Catalogue::animal(AnimalId id) const {
    if (id.index < 0 || id.index >= static_cast<int>(animals.size()))
        throw std::out_of_range("the catalogue has no animal " + std::to_string(id.index));
    return animals[static_cast<std::size_t>(id.index)];
}

const Language& Catalogue::language(LanguageId id) const {
    if (id.number < 0 || id.number >= static_cast<int>(languages.size()))
        throw std::out_of_range("the catalogue has no language " + std::to_string(id.number));
    return languages[static_cast<std::size_t>(id.number)];
}

std::optional<AnimalId> Catalogue::animalByKey(std::string_view key) const {
    for (const Animal& a : animals)
        if (a.key == key) return a.id;
    return std::nullopt;
}

std::string_view Catalogue::name(LanguageId language, AnimalId animal) const {
    const Language& l = this->language(language);
    this->animal(animal);
    return l.names[static_cast<std::size_t>(animal.index)];
}

std::optional<Catalogue> parseCatalogue(std::span<const CatalogueFile> files,
                                        std::vector<std::string>& faults) {
    const std::size_t faultsBefore = faults.size();
    const CatalogueFile* animalsFile = nullptr;
    const CatalogueFile* languagesFile = nullptr;
    std::map<std::string, const CatalogueFile*> namesFiles;  // by code
    for (const CatalogueFile& file : files) {
        const std::string_view name = fileName(file.path);
        if (name == "animals.tsv") {
            animalsFile = &file;
        } else if (name == "languages.tsv") {
            languagesFile = &file;
        } else if (name.size() > 4 && name.substr(name.size() - 4) == ".tsv") {
            namesFiles.emplace(std::string(name.substr(0, name.size() - 4)), &file);
        } else {
            faults.push_back(std::string(file.path) + ": not a catalogue file (a names file is <code>.tsv)");
        }
    }
    if (!animalsFile || !languagesFile) {
        faults.push_back("the catalogue lacks animals.tsv or languages.tsv");
        return std::nullopt;
    }
    Catalogue c;
    c.animals = readAnimals(*animalsFile, faults);
    c.languages = readLanguages(*languagesFile, faults);
    if (c.animals.empty()) faults.push_back(std::string(animalsFile->path) + ": no animal");
    if (c.languages.empty()) faults.push_back(std::string(languagesFile->path) + ": no language");
    for (Language& language : c.languages) {
        const auto found = namesFiles.find(language.code);
        if (found == namesFiles.end()) {
            faults.push_back(std::string(languagesFile->path) + ": no names file " + language.code +
                             ".tsv for " + language.englishName);
            continue;
        }
        readNames(*found->second, c.animals, language, faults);
        namesFiles.erase(found);
    }
    for (const auto& [code, file] : namesFiles)
        faults.push_back(std::string(file->path) + ": no language of " + std::string(languagesFile->path) +
                         " has the code '" + code + "'");
    if (faults.size() != faultsBefore) return std::nullopt;
    return c;
}

const Catalogue& catalogue() {
    static const Catalogue built = [] {
        std::vector<std::string> faults;
        std::optional<Catalogue> parsed = parseCatalogue(builtInCatalogueFiles(), faults);
        if (parsed && (static_cast<int>(parsed->animals.size()) != kAnimalCount ||
                       static_cast<int>(parsed->languages.size()) != kLocaleCount))
            faults.push_back("the build counted " + std::to_string(kAnimalCount) + " animals and " +
                             std::to_string(kLocaleCount) + " languages, the files hold " +
                             std::to_string(parsed->animals.size()) + " and " +
                             std::to_string(parsed->languages.size()));
        if (!faults.empty()) {
            std::string all = "the built-in catalogue is broken:";
            for (const std::string& fault : faults) all += "\n  " + fault;
            throw std::runtime_error(all);
        }
        return std::move(*parsed);
    }();
    return built;
}

}  // namespace data
