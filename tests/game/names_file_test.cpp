// Replacing the current language's names from its names file, read from the file
// system or fetched from a URL (a file:// folder or a local HTTP server).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "data/names_table.h"
#include "game_world.h"
#include "local_http_server.h"

namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;
using gametest::GameWorld;
using gametest::NamesTableGuard;
using gametest::WorldOptions;

// A names file whose item i holds "<stem> i", with some items replaced.
std::string namesFile(int items, const std::string& stem, const std::map<int, std::string>& replaced = {}) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n  <string-array name=\"animals\">\n";
    for (int i = 0; i < items; ++i) {
        const auto it = replaced.find(i);
        xml +=
            "    <item>" + (it != replaced.end() ? it->second : stem + " " + std::to_string(i)) + "</item>\n";
    }
    return xml + "  </string-array>\n</resources>\n";
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const std::string& cell(int locale, int animal) {
    return GameController::animalName.at(static_cast<size_t>(locale * data::kAnimalCount + animal));
}

// Every row but `row` still holds the built-in names.
void expectOtherRowsUnchanged(const std::vector<std::string>& before, int row) {
    for (int r = 0; r < data::kLocaleCount; ++r) {
        if (r == row) continue;
        for (int a = 0; a < data::kAnimalCount; ++a)
            ASSERT_EQ(cell(r, a), before[static_cast<size_t>(r * data::kAnimalCount + a)]) << "row " << r;
    }
}

class NamesFile : public ::testing::Test {
protected:
    NamesTableGuard guard_;
    const std::vector<std::string> before_ = GameController::animalName;
};

TEST_F(NamesFile, FromTheFileSystemFillsTheCurrentRowOnly) {
    GameWorld w;  // German: "de/", 1
    w.start();
    writeFile(
        w.dir.path() / "data/de/animals_list.xml",
        namesFile(101, "Tier",
                  {{3, "Fuchs {{rot}}"}, {7, "x }} y"}, {96, "Polar <b>bear</b>"}, {97, "  Panda\n "}}));
    w.controller().readXml();
    EXPECT_EQ(cell(1, 0), "Tier 0");
    EXPECT_EQ(cell(1, 3), "Fuchs {rot}");
    EXPECT_EQ(cell(1, 7), "x } y");
    EXPECT_EQ(cell(1, 96), "Polar bear");
    EXPECT_EQ(cell(1, 97), "  Panda\n ") << "blanks and line breaks are kept";
    EXPECT_EQ(cell(1, 100), "Tier 100");
    EXPECT_EQ(w.controller().getAnimalName(3), "Fuchs {rot}")
        << "the overlay's lookup sees the new row at once";
    expectOtherRowsUnchanged(before_, 1);
}

TEST_F(NamesFile, EnglishReadsTheFileAtTheTopOfTheFolder) {
    WorldOptions o;
    o.language = SystemLanguage::English;
    GameWorld w(o);
    w.start();
    writeFile(w.dir.path() / "data/animals_list.xml", namesFile(100, "Animal"));
    w.controller().readXml();
    EXPECT_EQ(cell(0, 99), "Animal 99");
    EXPECT_EQ(cell(0, 100), "Elephant") << "a file of 100 items leaves index 100 alone";
    expectOtherRowsUnchanged(before_, 0);
}

TEST_F(NamesFile, APlaceholderIsAFormatErrorAfterTheEarlierItemsAreStored) {
    GameWorld w;
    w.start();
    writeFile(w.dir.path() / "data/de/animals_list.xml", namesFile(101, "Tier", {{5, "Fuchs {0}"}}));
    EXPECT_THROW(w.controller().readXml(), std::invalid_argument);
    EXPECT_EQ(cell(1, 4), "Tier 4");
    EXPECT_EQ(cell(1, 5), before_[1 * 101 + 5]);
    EXPECT_EQ(cell(1, 6), before_[1 * 101 + 6]);
}

TEST_F(NamesFile, ALoneBraceIsAFormatError) {
    GameWorld w;
    w.start();
    for (const char* text : {"Fuchs {", "Fuchs }", "{{{", "a}b"}) {
        writeFile(w.dir.path() / "data/de/animals_list.xml", namesFile(2, "Tier", {{1, text}}));
        EXPECT_THROW(w.controller().readXml(), std::invalid_argument) << text;
    }
}

TEST_F(NamesFile, MoreThan101ItemsStore101AndThenFail) {
    GameWorld w;
    w.start();
    writeFile(w.dir.path() / "data/de/animals_list.xml", namesFile(102, "Tier"));
    EXPECT_THROW(w.controller().readXml(), std::out_of_range);
    EXPECT_EQ(cell(1, 100), "Tier 100");
    expectOtherRowsUnchanged(before_, 1);
}

TEST_F(NamesFile, AMissingFileLogsOneLineAndChangesNothing) {
    GameWorld w;
    w.start();
    w.clearRecords();
    w.controller().readXml();
    const std::string path = (w.dir.path() / "data/de/animals_list.xml").string();
    std::vector<std::string> lines;
    for (const auto& l : w.log.lines) lines.push_back(l.text);
    EXPECT_EQ(lines, std::vector<std::string>{"File: " + path + " does not exists"});
    EXPECT_EQ(GameController::animalName, before_);
}

TEST_F(NamesFile, AMalformedFileChangesNothing) {
    GameWorld w;
    w.start();
    writeFile(w.dir.path() / "data/de/animals_list.xml", "<resources><item>Tier</item>");
    EXPECT_ANY_THROW(w.controller().readXml());
    EXPECT_EQ(GameController::animalName, before_);
}

// Runs frames until the controller's fetch routine has ended (or a generous limit).
void awaitFetch(GameWorld& w, int* requests = nullptr) {
    for (int i = 0; i < 5000; ++i) {
        w.frame();
        if (w.view().namesFetchesRunning == 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "the fetch did not finish" << (requests ? " after " + std::to_string(*requests) : "");
}

TEST_F(NamesFile, FromAFileUrlTheTextsAreStoredUnchanged) {
    GameWorld w;
    w.start();
    writeFile(w.dir.path() / "data/de/animals_list.xml",
              namesFile(101, "Tier", {{3, "Fuchs {{rot}}"}, {5, "Fuchs {0}"}, {96, "Polar <b>bear</b>"}}));
    w.setDataFolder("file://" + (w.dir.path() / "data").string());
    w.controller().readXml();
    EXPECT_EQ(cell(1, 3), before_[1 * 101 + 3]) << "the URL way waits for its fetch";
    awaitFetch(w);
    EXPECT_EQ(cell(1, 3), "Fuchs {{rot}}");
    EXPECT_EQ(cell(1, 5), "Fuchs {0}");
    EXPECT_EQ(cell(1, 96), "Polar bear");
    EXPECT_EQ(cell(1, 100), "Tier 100");
    expectOtherRowsUnchanged(before_, 1);
    EXPECT_TRUE(w.withEv("error").empty()) << w.withEv("error")[0].fields.dump();
}

TEST_F(NamesFile, FromAnHttpServer) {
    gametest::LocalHttpServer server({{"/pack/it/animals_list.xml", namesFile(101, "Animale")}});
    ASSERT_TRUE(server.running());
    WorldOptions o;
    o.language = SystemLanguage::Italian;
    GameWorld w(o);
    w.start();
    w.setDataFolder(server.url() + "/pack/");
    w.controller().readXml();
    awaitFetch(w);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(cell(5, 0), "Animale 0");
    EXPECT_EQ(cell(5, 100), "Animale 100");
    expectOtherRowsUnchanged(before_, 5);
}

TEST_F(NamesFile, AFailedFetchEndsWithAnErrorAndLeavesTheTable) {
    gametest::LocalHttpServer server({});
    ASSERT_TRUE(server.running());
    GameWorld w;
    w.start();
    for (const std::string& folder :
         {server.url() + "/missing", "file://" + (w.dir.path() / "no-such-folder").string()}) {
        w.clearRecords();
        w.setDataFolder(folder);
        w.controller().readXml();
        awaitFetch(w);
        EXPECT_EQ(GameController::animalName, before_) << folder;
        EXPECT_EQ(w.withEv("error").size(), 1u) << folder << ": the load ends with the parse error";
    }
}

TEST_F(NamesFile, TheUrlWayStoresIntoTheLanguageCurrentWhenTheFetchEnds) {
    gametest::LocalHttpServer server({{"/de/animals_list.xml", namesFile(101, "Name")}});
    ASSERT_TRUE(server.running());
    GameWorld w;  // German
    w.start();
    w.setDataFolder(server.url());
    server.hold();
    w.controller().readXml();
    // Russian is chosen while the fetch is under way.
    w.click({0.95f * 1920, 0.985f * 1080});
    w.click({0.7f * 1920, 0.175f * 1080});
    ASSERT_EQ(w.view().localeNumber, 6);
    server.release();
    awaitFetch(w);
    EXPECT_EQ(cell(6, 0), "Name 0");
    expectOtherRowsUnchanged(before_, 6);
}

}  // namespace
