// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/data_folder.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

using engine::DataFolder;

TEST(DataFolder, JoinPutsExactlyOneSlashBetweenTheParts) {
    const struct {
        const char* a;
        const char* b;
        const char* expected;
    } cases[] = {
        {"/data", "animals_list.xml", "/data/animals_list.xml"},
        {"/data/", "de/animals_list.xml", "/data/de/animals_list.xml"},
        {"/data", "/de/animals_list.xml", "/data/de/animals_list.xml"},
        {"/data//", "//de/animals_list.xml", "/data/de/animals_list.xml"},
        {"http://host/app/", "zh-CN/animals_list.xml", "http://host/app/zh-CN/animals_list.xml"},
        {"/", "x", "/x"},
        {"", "animals_list.xml", "animals_list.xml"},
        {"/data/", "", "/data/"},
        {"", "", ""},
        {"relative", "de/", "relative/de/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::join(c.a, c.b), c.expected) << "join(\"" << c.a << "\", \"" << c.b << "\")";
    }
}

TEST(DataFolder, FileExistsOnlyForLocalRegularFiles) {
    const testutil::TempDir temp;
    const auto file = temp.path() / "animals_list.xml";
    testutil::writeFile(file, "<list/>");
    const DataFolder folder(temp.path().string());

    EXPECT_EQ(folder.path(), temp.path().string());
    EXPECT_TRUE(folder.fileExists(file.string()));
    EXPECT_FALSE(folder.fileExists((temp.path() / "missing.xml").string()));
    EXPECT_FALSE(folder.fileExists(temp.path().string())) << "a folder is not a file";
    EXPECT_FALSE(folder.fileExists("file://" + file.string())) << "URLs are fetched, never tested";
}

// The three characters "://" decide. "c:/data" has a colon and one slash, so it counts as a path.
TEST(DataFolder, AUrlIsAnythingWithASchemeSeparator) {
    EXPECT_TRUE(DataFolder::isUrl("http://host/data"));
    EXPECT_TRUE(DataFolder::isUrl("file:///usr/share/data"));
    EXPECT_TRUE(DataFolder::isUrl("jar:file:///app.apk!/assets://x"));
    EXPECT_FALSE(DataFolder::isUrl("/usr/share/data"));
    EXPECT_FALSE(DataFolder::isUrl("c:/data"));
}

}  // namespace
