// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names table the scene shows and says: for each language a row of the
// animals' names, the built-in ones at first. A language's names file (in the
// user's names folder, else the data folder, a folder or a URL) replaces its
// row whole or not at all, and only the row of its own folder prefix.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ids.h"
#include "engine/routine.h"

namespace engine {
class Engine;
class Log;
}  // namespace engine

namespace game {

class AnimalNames {
public:
    // The built-in table (rows as stored: Hebrew and Arabic reversed).
    AnimalNames();

    // The name as stored; throws std::out_of_range for a language or an animal outside the table.
    const std::string& name(data::AnimalId animal, data::LanguageId language) const;
    // The same name in reading order, as the text layer takes it: the table
    // keeps its Hebrew and Arabic rows reversed, so they are turned back here.
    std::string shownName(data::AnimalId animal, data::LanguageId language) const;
    // The whole table, row after row (for tests and the names files' export).
    std::vector<std::string>& table() { return table_; }
    const std::vector<std::string>& table() const { return table_; }

    // Reads the language's names file into its row. A file behind a URL is
    // fetched by the returned routine, which the caller runs.
    std::optional<engine::Routine> load(engine::Engine& engine, data::LanguageId language);
    // Fetches still running.
    int fetchesRunning() const { return *fetchesRunning_; }

private:
    engine::Routine fetch(engine::Engine& engine, std::string url, int row);
    void apply(engine::Log& log, const std::string& source, int row, std::string_view bytes);

    std::vector<std::string> table_;
    std::shared_ptr<int> fetchesRunning_ = std::make_shared<int>(0);
};

}  // namespace game
