// Replacing the current language's names from its names file in the data folder.

#include <stdexcept>

#include "data/names_table.h"
#include "engine/engine.h"
#include "engine/services/data_folder.h"
#include "engine/services/url_fetch.h"
#include "engine/services/xml.h"
#include "game/game_controller.h"
#include "game/names_format.h"

namespace {

void storeName(std::int32_t localeNumber, size_t i, std::string text) {
    if (localeNumber < 0 || localeNumber >= data::kLocaleCount || i >= data::kAnimalCount)
        throw std::out_of_range("names file item " + std::to_string(i) + " outside the names table");
    GameController::animalName.at(static_cast<size_t>(localeNumber) * data::kAnimalCount + i) =
        std::move(text);
}

// Counts a routine as running for as long as this lives in its frame.
class RunCounter {
public:
    explicit RunCounter(int& count) : count_(count) { ++count_; }
    ~RunCounter() { --count_; }
    RunCounter(const RunCounter&) = delete;
    RunCounter& operator=(const RunCounter&) = delete;

private:
    int& count_;
};

}  // namespace

void GameController::readXml() {
    engine::DataFolder* folder = engine().services().dataFolder;
    if (!folder) throw std::runtime_error("no data folder");
    const std::string path = engine::DataFolder::join(folder->path(), locale + "animals_list.xml");
    if (path.find("://") != std::string::npos) {
        startRoutine(extractText(path), "extractText");
        return;
    }
    if (folder->fileExists(path)) {
        const engine::XmlDocument document = engine::XmlDocument::loadFile(path);
        const auto items = document.elementsByName("item");
        for (size_t i = 0; i < items.size(); ++i)
            storeName(localeNumber, i, formatNoArguments(items[i].innerText()));
        return;
    }
    engine().log().debug("File: " + path + " does not exists");
}

engine::Routine GameController::extractText(std::string filepath) {
    const RunCounter running(namesFetchesRunning);
    engine::UrlFetcher* fetcher = engine().services().fetcher;
    if (!fetcher) throw std::runtime_error("no URL fetch on this device");
    auto request = fetcher->fetch(filepath);
    co_await engine::waitFor(request);
    const engine::XmlDocument document = engine::XmlDocument::parse(request->text());
    const auto items = document.elementsByName("item");
    for (size_t i = 0; i < items.size(); ++i) storeName(localeNumber, i, items[i].innerText());
}
