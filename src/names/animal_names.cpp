// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing one language's row of the names table from its names file: looked
// for first in the user's names folder, then in the data folder (a folder or a
// URL), at <folder prefix>animals_list.xml.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "data/languages.h"
#include "data/names_table.h"
#include "engine/engine.h"
#include "engine/services/data_folder.h"
#include "engine/services/file_read.h"
#include "engine/services/url_fetch.h"
#include "names/animal_names.h"
#include "names/names_import.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNamesFileName = "animals_list.xml";

std::string languageName(int row) {
    return std::string(data::localeTable().at(static_cast<size_t>(row)).englishName);
}

// Counts a routine as running for as long as this lives in its frame.
class RunCounter {
public:
    explicit RunCounter(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    ~RunCounter() { --*count_; }
    RunCounter(const RunCounter&) = delete;
    RunCounter& operator=(const RunCounter&) = delete;

private:
    std::shared_ptr<int> count_;
};

bool liesInside(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

struct LocalNamesFile {
    bool exists = false;
    std::string bytes;
    std::string refusal;  // why an existing file is not read; empty when it was read
};

// Reads the names file at `path` in `folder`. A file whose real place lies
// outside the folder (through a link), that is no regular file, or that is too
// large is refused unread.
LocalNamesFile readLocalNamesFile(const std::string& folder, const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    LocalNamesFile file;
    if (ec || !fs::exists(status)) return file;
    file.exists = true;
    std::error_code folderError;
    const fs::path real = fs::canonical(path, ec);
    const fs::path root = fs::canonical(folder, folderError);
    if (ec || folderError || !liesInside(real, root)) {
        file.refusal = "leads outside its folder " + folder + "; not read";
    } else if (!fs::is_regular_file(status)) {
        file.refusal = "is not a regular file; not read";
    } else if (fs::file_size(real, ec) > kMaxNamesFileBytes || ec) {
        file.refusal = "is larger than " + std::to_string(kMaxNamesFileBytes / 1024) + " KiB; not read";
    } else {
        // Opened without blocking and checked again: the file may have been
        // replaced by a FIFO since it was looked at.
        std::string why;
        if (!engine::readRegularFile(real.string(), kMaxNamesFileBytes, file.bytes, &why))
            file.refusal = "cannot be read (" + why + ")";
    }
    return file;
}

}  // namespace

AnimalNames::AnimalNames() : table_(data::buildStoredNamesTable()) {}

const std::string& AnimalNames::name(data::AnimalId animal, data::LanguageId language) const {
    if (language.number < 0 || language.number >= data::kLocaleCount)
        throw std::out_of_range("locale number " + std::to_string(language.number) + " outside 0.." +
                                std::to_string(data::kLocaleCount - 1));
    if (animal.index < 0 || animal.index >= data::kAnimalCount)
        throw std::out_of_range("animal index " + std::to_string(animal.index) + " outside 0.." +
                                std::to_string(data::kAnimalCount - 1));
    return table_.at(static_cast<size_t>(language.number) * data::kAnimalCount +
                     static_cast<size_t>(animal.index));
}

std::string AnimalNames::shownName(data::AnimalId animal, data::LanguageId language) const {
    const std::string& stored = name(animal, language);
    return data::isRightToLeftStoredRow(language.number) ? data::reverseCodePoints(stored) : stored;
}

// Parses the bytes of the names file at `source` and, when the whole file is
// sound, stores its names in row `row` from column 0 on; otherwise writes one
// error line that names the file and its first fault, and changes nothing.
void AnimalNames::apply(engine::Log& log, const std::string& source, int row, std::string_view bytes) {
    const NamesFileParse parse = parseNamesFile(bytes);
    if (!parse.ok()) {
        log.error("Names file " + source + ": " + parse.fault->describe() + "; the " + languageName(row) +
                  " names stay as they were");
        return;
    }
    const auto first = table_.begin() + static_cast<std::ptrdiff_t>(row) * data::kAnimalCount;
    std::copy(parse.names.begin(), parse.names.end(), first);
    log.debug("Names file " + source + ": " + std::to_string(parse.names.size()) + " " + languageName(row) +
              " names loaded");
}

std::optional<engine::Routine> AnimalNames::load(engine::Engine& engine, data::LanguageId language) {
    engine::Log& log = engine.log();
    const int row = language.number;
    if (row < 0 || row >= data::kLocaleCount) {
        log.error("No names file for locale number " + std::to_string(row));
        return std::nullopt;
    }
    // The row's own prefix: a file of another folder never fills this row.
    const std::string relative =
        std::string(data::localeTable()[static_cast<size_t>(row)].folderPrefix) + std::string(kNamesFileName);
    const engine::Services& services = engine.services();
    for (const engine::DataFolder* folder : {services.namesFolder, services.dataFolder}) {
        if (!folder) continue;
        const std::string path = engine::DataFolder::join(folder->path(), relative);
        if (engine::DataFolder::isUrl(path)) return fetch(engine, path, row);
        const LocalNamesFile file = readLocalNamesFile(folder->path(), path);
        if (!file.exists) {
            log.debug("File: " + path + " does not exists");
            continue;
        }
        if (!file.refusal.empty()) {
            log.error("Names file " + path + " " + file.refusal + "; the " + languageName(row) +
                      " names stay as they were");
            return std::nullopt;
        }
        apply(log, path, row, file.bytes);
        return std::nullopt;
    }
    return std::nullopt;
}

engine::Routine AnimalNames::fetch(engine::Engine& engine, std::string filepath, int row) {
    const RunCounter running(fetchesRunning_);
    engine::UrlFetcher* fetcher = engine.services().fetcher;
    if (!fetcher) {
        engine.log().error("Names file " + filepath + ": no URL fetch on this device");
        co_return;
    }
    auto request = fetcher->fetch(filepath);
    co_await engine::waitFor(request);
    // A file URL that cannot be read and an HTTP "not found" both mean there is no file.
    const bool missing = request->status() == 404 || request->status() == 410 ||
                         (request->status() == 0 && filepath.starts_with("file://"));
    if (!request->ok() && missing) {
        engine.log().debug("File: " + filepath + " does not exists");
    } else if (!request->ok()) {
        engine.log().error("Names file " + filepath + " could not be fetched (" + request->error() +
                           "); the " + languageName(row) + " names stay as they were");
    } else {
        apply(engine.log(), filepath, row, request->text());
    }
}

}  // namespace game
