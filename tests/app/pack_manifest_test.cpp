// SPDX-License-Identifier: GPL-3.0-or-later
// The pack's animals.tsv as the app reads it: every fault names the file and the row.

#include "app/pack_manifest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kHeader = "index\tkey\tlatitude\tlongitude\tcredit_page\n";

// Latitude and longitude are strings so that a case can pass text that is no number, such as "nan"
// or "12x".
std::string row(int index, const std::string& lat = "10.5", const std::string& lon = "-20") {
    return std::to_string(index) + "\tkey\t" + lat + "\t" + lon + "\thttps://example.org/" +
           std::to_string(index) + "\n";
}

// Header, then rows 0..100 with `replace` standing for the row of `at`.
std::string manifest(int at = -1, const std::string& replace = "") {
    std::string text = kHeader;
    // The replacement carries its own line breaks: an empty one removes the row, and a longer one
    // can put extra lines before it.
    for (int i = 0; i < app::kAnimals; ++i) text += i == at ? replace : row(i);
    return text;
}

TEST(PackManifest, ReadsEveryAnimalsPlaceAndCreditPage) {
    app::SceneContent c;
    std::string error;
    // The values -90 and 180 sit exactly on the edge of their ranges and must be accepted.
    const std::string text = manifest(7, "# a comment line stands before row 7\n\n" + row(7, "-90", "180"));
    ASSERT_TRUE(app::parsePackManifest(text, "animals.tsv", c, &error)) << error;
    ASSERT_EQ(c.places.size(), 101u);
    EXPECT_FLOAT_EQ(c.places[0].latitude, 10.5f);
    EXPECT_FLOAT_EQ(c.places[0].longitude, -20.0f);
    EXPECT_FLOAT_EQ(c.places[7].latitude, -90.0f);
    EXPECT_FLOAT_EQ(c.places[7].longitude, 180.0f);
    EXPECT_EQ(c.creditPages[100], "https://example.org/100");
}

TEST(PackManifest, RefusesAManifestThatWouldMisplaceACardAndNamesTheRow) {
    // Each message is only a part of the expected error. Some cases hold two faults: row 4 in
    // place of row 5 also leaves animal 5 without a row, yet the repeat is what gets reported.
    // With only the header, ten animals are named and 91 counted, which makes 101.
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"latitude nan", manifest(5, row(5, "nan")), "animals.tsv line 7: latitude \"nan\""},
        {"latitude garbage", manifest(5, row(5, "garbage")), "line 7: latitude \"garbage\""},
        {"latitude with trailing text", manifest(5, row(5, "12x")), "line 7: latitude \"12x\""},
        {"latitude past the pole", manifest(5, row(5, "90.5")), "line 7: latitude \"90.5\""},
        {"longitude inf", manifest(5, row(5, "1", "inf")), "line 7: longitude \"inf\""},
        {"empty longitude", manifest(5, row(5, "1", "")), "line 7: longitude \"\""},
        {"duplicated row", manifest(5, row(4)), "line 7: animal 4 has a second row (the first is on line 6)"},
        {"missing row", manifest(5, ""), "animals.tsv: no row for animal 5"},
        {"index out of range", manifest(5, row(101)), "line 7: index \"101\""},
        {"index with text", manifest(5, "5x\tkey\t1\t2\thttps://example.org/5\n"), "line 7: index \"5x\""},
        {"short row", manifest(5, "5\tkey\t1\n"), "line 7: the row has 3 cells"},
        {"no header", "", "animals.tsv: empty file"},
        {"header without latitude", "index\tkey\tlongitude\tcredit_page\n", "line 1: the header lacks"},
        {"only the header", kHeader, "no row for animals 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 and 91 more"},
    };
    for (const auto& c : cases) {
        app::SceneContent content;
        std::string error;
        EXPECT_FALSE(app::parsePackManifest(c.text, "animals.tsv", content, &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PackManifest, ACreditPageThatNamesADrawingStaysInsideThePacksArtFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"art:tapir.svg", "art/tapir.txt"},
        {"art:sea-urchin_2.svg", "art/sea-urchin_2.txt"},
        {"art:../privacy.svg", ""},
        {"art:sub/tapir.svg", ""},
        {"art:/etc/passwd.svg", ""},
        {"art:.svg", ""},
        {"art:Tapir.svg", ""},
        {"art:tapir.png", ""},
        {"https://example.org/art:tapir.svg", ""},
    };
    // An empty result means that the page names no drawing of the pack. This holds for web
    // addresses as well as for names with a slash, a capital letter or another extension.
    for (const auto& [page, file] : cases) EXPECT_EQ(app::drawingCreditFile(page), file) << page;

    app::SceneContent c;
    std::string error;
    const auto drawn = [](int index, const std::string& page) {
        return std::to_string(index) + "\tkey\t1\t2\t" + page + "\n";
    };
    ASSERT_TRUE(app::parsePackManifest(manifest(5, drawn(5, "art:tapir.svg")), "animals.tsv", c, &error))
        << error;
    EXPECT_EQ(c.creditPages[5], "art:tapir.svg");
    // The manifest parser refuses a bad drawing name outright, so it does not reach the content as
    // a credit page.
    EXPECT_FALSE(app::parsePackManifest(manifest(5, drawn(5, "art:../../x.svg")), "animals.tsv", c, &error));
    EXPECT_NE(error.find("line 7: credit page \"art:../../x.svg\" is not a drawing of the pack"),
              std::string::npos)
        << error;
}

TEST(NameIndex, ListsEachRecordedLanguageByItsLocaleAndLeavesOutBadRows) {
    const std::string text =
        "locale\tfolder\tsource\n"
        "0\ten\tespeak-ng:en-gb\n"
        "# a comment\n"
        "15\tzh-CN\tespeak-ng:cmn-latn-pinyin\r\n"
        "32\tzz\tespeak-ng:zz\n"  // no such locale
        "3\t..\tespeak-ng:es\n"   // climbs out of names/
        "4\tpt/../../x\tespeak-ng:pt\n"
        "x\tnl\tespeak-ng:nl\n"
        "5\n";
    std::vector<std::string> problems;
    const auto names = app::parseNameIndex(text, "index.tsv", &problems);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names.at(0).folder, "en");
    EXPECT_EQ(names.at(15).folder, "zh-CN");
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0].rfind("index.tsv line 5: ", 0), 0u) << problems[0];

    problems.clear();
    EXPECT_TRUE(app::parseNameIndex("folder\tsource\nen\tx\n", "index.tsv", &problems).empty());
    EXPECT_EQ(problems.size(), 1u);

    // Cut mid-row: the row cut short ("zh" of "zh-CN") is left out, and said.
    problems.clear();
    const auto cut = app::parseNameIndex("locale\tfolder\n0\ten\n15\tzh", "index.tsv", &problems);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut.at(0).folder, "en");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("line 3: cut off"), std::string::npos) << problems[0];
}

}  // namespace
