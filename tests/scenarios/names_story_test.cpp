// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted runs around the names and the languages: a translator's names file in
// the user's names folder or in the data folder shows on the card, a broken one
// leaves the names as they were with one error line, and Thai chosen from the
// language box comes back at the next start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "data/names_table.h"
#include "scripted_run.h"

namespace {

namespace fs = std::filesystem;
using NamesStory = scenario::ScriptedRun;

std::string namesFile(int items, const std::string& stem) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animals>\n";
    for (int i = 0; i < items; ++i) xml += "  <item>" + stem + " " + std::to_string(i) + "</item>\n";
    return xml + "</animals>\n";
}

// Counts lines, not occurrences: a line holding the needle twice adds one.
int count(const std::vector<std::string>& lines, const std::string& needle) {
    int n = 0;
    for (const auto& line : lines) n += line.find(needle) != std::string::npos;
    return n;
}

// The centre of the traced control that shows `text` in the last repaint pass that drew it.
std::pair<int, int> controlCentre(const std::vector<std::string>& lines, const std::string& text) {
    // Searching from the end finds the latest repaint first. The closing quote in the pattern
    // demands the whole text, not just its beginning.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const auto at = line->find("\"text\":\"" + text + "\"");
        if (line->find("\"ev\":\"gui\"") == std::string::npos || at == std::string::npos) continue;
        // Looks backwards from the text, so the rectangle taken is the nearest one before it and
        // not that of a later control in the same line.
        const auto rect = line->rfind("\"rect\":[", at);
        std::smatch m;
        // The match results point into the searched string, so it needs a name that outlives the
        // search.
        const std::string tail = line->substr(rect);
        if (!std::regex_search(tail, m,
                               std::regex(R"re(\[([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\])re")))
            break;
        // The rectangle is x, y, width, height: [100,40,60,20] gives the centre 130, 50.
        return {static_cast<int>(std::stod(m[1]) + std::stod(m[3]) / 2),
                static_cast<int>(std::stod(m[2]) + std::stod(m[4]) / 2)};
    }
    // ADD_FAILURE can be used in a function that returns a value, where ASSERT cannot. The test is
    // marked failed and the caller carries on with 0, 0.
    ADD_FAILURE() << "no traced control shows " << text;
    return {0, 0};
}

// Adds a folder name as parameter to the scripted-run fixture, so one test body covers both
// folders.
class NamesFileStory : public NamesStory, public ::testing::WithParamInterface<const char*> {};

TEST_P(NamesFileStory, AGermanFileThereShowsItsNameOnTheCard) {
    fs::create_directories(dir_ / GetParam() / "de");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the app starts. With 101 items it is the longest list accepted; the test below uses
    // one more.
    std::ofstream(dir_ / GetParam() / "de/animals_list.xml") << namesFile(101, "Tier");
    auto first = run({"--seconds", "1"}, "", "German");
    ASSERT_EQ(status_, 0) << err_;
    const auto [n, pixel] = centralCard(first[static_cast<size_t>(indexOf(first, "\"ev\":\"state\""))]);
    ASSERT_GE(n, 0) << "no card is visible";

    // The second run repeats the start of the first and taps at 1 s, the length of the first, so
    // the pixel read there still meets the card.
    auto lines =
        run({"--seconds", "3", "--trace-gui"},
            "at 1 tap " + std::to_string(pixel.first) + " " + std::to_string(pixel.second) + "\n", "German");
    ASSERT_EQ(status_, 0) << err_;
    // Card n shows the item numbered n, counted from 0. The closing quote keeps "Tier 1" from
    // matching "Tier 10".
    EXPECT_GT(count(lines, "\"text\":\"Tier " + std::to_string(n) + "\""), 0)
        << "the card shows the file's name";
    EXPECT_EQ(count(lines, "\"level\":\"error\""), 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, NamesFileStory, ::testing::Values("names", "no-pack"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                             // Test names may hold only letters, digits and underscores, so
                             // "no-pack" cannot serve as one.
                             return std::string(test.param) == "names" ? "UserNamesFolder" : "DataFolder";
                         });

TEST_F(NamesStory, ABrokenFileLeavesTheNamesAsTheyWereWithOneErrorLine) {
    fs::create_directories(dir_ / "names/de");
    std::ofstream(dir_ / "names/de/animals_list.xml") << namesFile(102, "Tier");
    auto first = run({"--seconds", "1"}, "", "German");
    ASSERT_EQ(status_, 0) << err_;
    const auto [n, pixel] = centralCard(first[static_cast<size_t>(indexOf(first, "\"ev\":\"state\""))]);
    ASSERT_GE(n, 0) << "no card is visible";

    auto lines =
        run({"--seconds", "3", "--trace-gui"},
            "at 1 tap " + std::to_string(pixel.first) + " " + std::to_string(pixel.second) + "\n", "German");
    ASSERT_EQ(status_, 0) << err_;
    // Fatal, because the next statement uses the position of that line.
    ASSERT_EQ(count(lines, "\"level\":\"error\""), 1);
    const std::string& error = lines[static_cast<size_t>(indexOf(lines, "\"level\":\"error\""))];
    EXPECT_NE(error.find((dir_ / "names/de/animals_list.xml").string() +
                         ": line 104, item 102: more than 101 items"),
              std::string::npos)
        << error;
    // Without a number or closing quote this rules out every name of the file, not just that of
    // card n.
    EXPECT_EQ(count(lines, "\"text\":\"Tier "), 0);
    EXPECT_GT(count(lines, "\"text\":\"" + std::string(data::readingOrderName(1, n)) + "\""), 0)
        << "the card shows the built-in name";
}

TEST_F(NamesStory, ThaiChosenFromTheLanguageBoxIsRestoredAtTheNextStart) {
    // Each run starts with the box closed, so both scripts open it first: the traced run to find
    // where the Thai entry lies, the next one to click there.
    const std::string openBox = "at 0.5 click 1200 788\n";  // the language button, bottom right
    auto box = run({"--seconds", "1", "--trace-gui"}, openBox);
    ASSERT_EQ(status_, 0) << err_;
    const auto [x, y] = controlCentre(box, "ไทย");

    auto lines =
        run({"--seconds", "2"}, openBox + "at 1 click " + std::to_string(x) + " " + std::to_string(y) + "\n");
    ASSERT_EQ(status_, 0) << err_;
    // The choice is stored under two keys, a number and a text, and the restart below must report
    // both.
    EXPECT_GE(indexOf(lines, R"("ev":"prefs","op":"set-int","key":"localeNumber","value":"27")"), 0);
    EXPECT_GE(indexOf(lines, R"("ev":"prefs","op":"set-string","key":"locale","value":"tl/")"), 0);

    // The next start keeps Thai over the device's English.
    auto next = run({"--frames", "2"}, "");
    ASSERT_EQ(status_, 0) << err_;
    EXPECT_GE(indexOf(next, R"("localeNumber":27,"locale":"tl/")"), 0);
}

}  // namespace
