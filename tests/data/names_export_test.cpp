// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the built-in names as names files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/languages.h"
#include "data/names_table.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so dir_ names a folder held by that test's
// own TempDir, and files written by one test don't show up in the counts of another.
class NamesExport : public ::testing::Test {
protected:
    void SetUp() override { dir_ = temp_.path(); }

    // Binary mode keeps the bytes exactly as they lie on disk, with no line-end translation. A
    // file that can't be opened reads as an empty string, so callers check that it exists first.
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Walks the subfolders as well. is_regular_file() adds 1 or 0, so the locale folders
    // themselves don't count, but a stray temporary file at any depth does.
    static int countFiles(const fs::path& dir) {
        int count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) count += entry.is_regular_file();
        return count;
    }

    testutil::TempDir temp_;
    fs::path dir_;
};

TEST_F(NamesExport, WritesOneFileOfStoredNamesPerFolderPrefix) {
    std::string error;
    int written = -1;
    ASSERT_TRUE(data::writeNamesFiles(dir_, &error, &written)) << error;
    EXPECT_EQ(written, data::kLocaleCount);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(countFiles(dir_), data::kLocaleCount) << "expected the names files and nothing else";

    const std::vector<std::string> stored = data::buildStoredNamesTable();
    for (const data::LocaleInfo& info : data::localeTable()) {
        const fs::path path = dir_ / (std::string(info.folderPrefix) + "animals_list.xml");
        SCOPED_TRACE(path.string());
        ASSERT_TRUE(fs::is_regular_file(path));
        const std::string text = readFile(path);
        EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.substr(0, 60);

        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
        ASSERT_TRUE(parsed) << parsed.description();
        const pugi::xpath_node_set items = doc.select_nodes("//item");
        ASSERT_EQ(items.size(), static_cast<std::size_t>(data::kAnimalCount));
        for (int animal = 0; animal < data::kAnimalCount; ++animal) {
            const pugi::xml_node item = items[static_cast<std::size_t>(animal)].node();
            EXPECT_STREQ(item.text().get(),
                         stored[static_cast<std::size_t>(info.number * data::kAnimalCount + animal)].c_str())
                << "item " << animal;
        }
    }
}

TEST_F(NamesExport, EnglishLiesAtTheTopAndRightToLeftRowsAreWrittenReversed) {
    // Both result pointers may be null; the export has to succeed without them.
    ASSERT_TRUE(data::writeNamesFiles(dir_, nullptr, nullptr));
    // Items count from 0. The Hebrew and Arabic texts are in stored form, last letter first, so
    // the two Arabic words of item 18 are also swapped.
    const struct {
        const char* file;
        int item;
        const char* name;
    } cases[] = {
        {"animals_list.xml", 0, "Camel"},          {"animals_list.xml", 100, "Elephant"},
        {"de/animals_list.xml", 100, "Elefant"},   {"iw/animals_list.xml", 0, "למג"},
        {"ar/animals_list.xml", 18, "رحبلا ذفنق"}, {"hi/animals_list.xml", 56, "झाऊ चूहा"},
        {"zh-TW/animals_list.xml", 84, "郊狼"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((dir_ / c.file).c_str())) << c.file;
        const pugi::xpath_node_set items = doc.select_nodes("//item");
        // Guards the index on the next line.
        ASSERT_GT(items.size(), static_cast<std::size_t>(c.item)) << c.file;
        EXPECT_STREQ(items[static_cast<std::size_t>(c.item)].node().text().get(), c.name)
            << c.file << " item " << c.item;
    }
}

TEST_F(NamesExport, ReplacesFilesThatAreAlreadyThere) {
    fs::create_directories(dir_ / "de");
    std::ofstream(dir_ / "de/animals_list.xml") << "<old><item>Alt</item></old>";
    ASSERT_TRUE(data::writeNamesFiles(dir_, nullptr, nullptr));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir_ / "de/animals_list.xml").c_str()));
    EXPECT_STREQ(doc.select_node("//item").node().text().get(), "Kamel");
    EXPECT_EQ(countFiles(dir_), data::kLocaleCount);
}

TEST_F(NamesExport, FolderThatCannotBeCreatedFailsWithItsPath) {
    std::ofstream(dir_ / "blocker") << "a file where the folder should be";
    // No folder can be created below a regular file, so this target fails before a single names
    // file is written.
    const fs::path target = dir_ / "blocker" / "out";
    std::string error;
    int written = -1;
    EXPECT_FALSE(data::writeNamesFiles(target, &error, &written));
    // The count has to be set to 0 on failure too, not left at -1.
    EXPECT_EQ(written, 0);
    EXPECT_NE(error.find((dir_ / "blocker").string()), std::string::npos) << "error: " << error;
}

TEST_F(NamesExport, FileThatCannotBeWrittenStopsWithItsPathAndKeepsTheFilesBefore) {
    // English is written first; German's file name is taken by a folder.
    fs::create_directories(dir_ / "de" / "animals_list.xml");
    std::string error;
    int written = -1;
    EXPECT_FALSE(data::writeNamesFiles(dir_, &error, &written));
    // The English file counts as written, and the export stops at German instead of going on with
    // the other locales.
    EXPECT_EQ(written, 1);
    EXPECT_NE(error.find("de/animals_list.xml"), std::string::npos) << "error: " << error;
    EXPECT_TRUE(fs::is_regular_file(dir_ / "animals_list.xml"));
    EXPECT_FALSE(fs::exists(dir_ / "de" / "animals_list.xml.tmp")) << "temporary file left behind";
}

}  // namespace
