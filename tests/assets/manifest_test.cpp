// SPDX-License-Identifier: GPL-3.0-or-later
// The manifests as committed: well-formed, in step with the names table,
// pointing at files this machine has, and with every animal in its own place.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "credits.h"
#include "data/names_table.h"
#include "manifest.h"

namespace {

namespace fs = std::filesystem;

// Tests the manifest code from two sides. The fixture tests load the committed animals.tsv and
// sources.tsv once and compare their rows with the names table, the file system, some known places
// and each other. The remaining tests build small tables in memory and hand them to the parsers,
// or call the credit and distance functions directly. Faulty animal rows all run through one
// parameterized test, which looks at the first error for the line number and a telling part of the
// message.
const fs::path kAssets = GLOBE_ASSETS_DIR;

// Turns a list of faults into a failure message with one fault per line; an empty list gives an
// empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Both tables and their faults live in statics, so the tests share one reading of the files and
// none of them changes it.
class CommittedManifest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Both readers append to the same errors_, so a
    // fault in either table fails ReadsWithoutFaults.
    static void SetUpTestSuite() {
        animals_ = pack::readAnimals(kAssets / "animals.tsv", errors_);
        sources_ = pack::readSources(kAssets / "sources.tsv", errors_);
    }
    static inline std::vector<std::string> errors_;
    static inline std::vector<pack::AnimalRow> animals_;
    static inline std::vector<pack::SourceRow> sources_;
};

TEST_F(CommittedManifest, ReadsWithoutFaults) {
    EXPECT_TRUE(errors_.empty()) << joined(errors_);
    // The other tests loop over animals_ and would pass on an empty table without checking
    // anything; this count is what rules that out.
    EXPECT_EQ(animals_.size(), static_cast<size_t>(pack::kAnimalCount));
}

TEST_F(CommittedManifest, KeysFollowTheNamesTable) {
    for (const pack::AnimalRow& a : animals_) {
        EXPECT_EQ(a.key, data::animalKey(a.index)) << "row of animal " << a.index;
    }
}

TEST_F(CommittedManifest, CreditPagesAreDistinct) {
    std::set<std::string> seen;
    for (const pack::AnimalRow& a : animals_) {
        // insert() gives false in second when the page is already in the set, so the failure is
        // reported at the later of two rows that share a page.
        EXPECT_TRUE(seen.insert(a.creditPage).second)
            << "animal " << a.index << " (" << a.key << ") shares its credit page " << a.creditPage;
    }
}

// Gathers all the missing files before it fails, so one run shows everything that has to be
// installed.
TEST_F(CommittedManifest, EverySourcePathExists) {
    std::vector<std::string> missing;
    auto check = [&](const std::string& path, const std::string& what) {
        // Only an absolute path names a file on this machine. Sources such as "emoji:1F42A",
        // "art:camel.svg" or "made:plop" have no leading slash and are passed over.
        if (!path.empty() && path[0] == '/' && !fs::is_regular_file(path))
            missing.push_back(what + ": " + path);
    };
    for (const pack::AnimalRow& a : animals_) {
        check(a.picture, "picture of " + a.key);
        check(a.call, "call of " + a.key);
    }
    for (const pack::SourceRow& s : sources_) check(s.source, s.file);
    // Emoji pictures are written as code points, so no animal row leads to the font they are drawn
    // from; it is checked by its own path.
    check("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "emoji font");
    EXPECT_TRUE(missing.empty()) << "missing on this machine (scripts/install-deps installs them):\n"
                                 << joined(missing);
}

// Distance is measured along the sphere because degrees of longitude shrink towards the poles: two
// animals at latitude 60 and 10 degrees of longitude apart are only about 5 degrees of arc apart,
// which is too close here.
TEST_F(CommittedManifest, NoTwoAnimalsStandTooClose) {
    constexpr double kMinArc = 8.0;
    for (size_t i = 0; i < animals_.size(); ++i) {
        // Starting at i + 1 takes each pair once and never compares an animal with itself, which
        // would give an arc of 0.
        for (size_t j = i + 1; j < animals_.size(); ++j) {
            const auto& a = animals_[i];
            const auto& b = animals_[j];
            const double arc = pack::arcDegrees(a.latitude, a.longitude, b.latitude, b.longitude);
            EXPECT_GE(arc, kMinArc) << a.key << " (" << a.index << ") and " << b.key << " (" << b.index
                                    << ")";
        }
    }
}

TEST_F(CommittedManifest, NamedPlacesAreWhereTheAnimalsLive) {
    // A few animals whose home anyone knows: latitude and longitude boxes.
    struct Home {
        int index;
        double latMin, latMax, lonMin, lonMax;
    };
    const Home homes[] = {
        {0, 15, 32, -15, 35},      // camel: Sahara
        {96, 66, 90, -180, 180},   // polar bear: Arctic
        {88, -40, -11, 113, 154},  // kangaroo: Australia
        {31, -56, -4, -82, -68},   // penguin: the Humboldt penguin's coast of Peru and Chile
        {67, -56, 60, -130, -60},  // cougar: the Rockies to the Andes
        {97, 21, 40, 95, 115},     // panda: China
    };
    for (const Home& h : homes) {
        const auto& a = animals_.at(static_cast<size_t>(h.index));
        EXPECT_TRUE(a.latitude >= h.latMin && a.latitude <= h.latMax && a.longitude >= h.lonMin &&
                    a.longitude <= h.lonMax)
            << a.key << " stands at " << a.latitude << ", " << a.longitude;
    }
}

// Faulty rows, each with the part of the message that must name the fault.
struct BadRow {
    // Says what is wrong with the row and also supplies the test's name, so it must stay unique
    // after everything but letters and digits has become an underscore.
    const char* what;
    std::string row;
    // A fragment searched for within the first error, so the wording around it may change freely.
    const char* message;
};

class AnimalRowFaults : public ::testing::TestWithParam<BadRow> {};

// The 13 columns in the order row() fills them; a column added here needs a cell there too, or
// every row built by it has the wrong number of cells.
std::string animalHeader() {
    return "index\tkey\thabitat\tpicture\tpicture_touch\tpicture_package\tpicture_licence\tcall\tcall_"
           "package\t"
           "call_licence\tlatitude\tlongitude\tcredit_page\n";
}

// Builds a full camel row of 13 cells in which the package and licence cells are fixed fillers.
// Index and habitat come last with valid defaults, because only the cases about those two cells
// need to change them.
std::string row(const std::string& picture, const std::string& touch, const std::string& call,
                const std::string& lat, const std::string& lon, const std::string& credit,
                const std::string& index = "0", const std::string& habitat = "farm") {
    return index + "\tCamel\t" + habitat + "\t" + picture + "\t" + touch + "\tpkg\tlic\t" + call +
           "\tpkg\tlic\t" + lat + "\t" + lon + "\t" + credit + "\n";
}

TEST_P(AnimalRowFaults, AreReportedWithTheirLine) {
    std::vector<std::string> errors;
    pack::parseAnimals(animalHeader() + GetParam().row, "animals.tsv", errors);
    // Has to stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty()) << GetParam().what << " was accepted";
    EXPECT_NE(errors.front().find("animals.tsv:2:"), std::string::npos) << errors.front();
    // Only the first error counts. A table with one row is also short of animals, so the row's own
    // fault must be reported ahead of that.
    EXPECT_NE(errors.front().find(GetParam().message), std::string::npos) << errors.front();
}

const std::string kGood = "https://example.org/p";
// Apart from the row with too few cells, each case takes a camel row and spoils one thing. Index 5
// is out of order because the first row must be 0, latitude 95 lies beyond 90, and 1F42G fails on
// the G, which is no hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Manifest, AnimalRowFaults,
    ::testing::Values(
        BadRow{"too few cells", "0\tCamel\tfarm\n", "3 cells, expected 13"},
        BadRow{"index out of order", row("emoji:1F42A", "-", "made:plop", "1", "2", kGood, "5"),
               "out of order"},
        BadRow{"latitude past the pole", row("emoji:1F42A", "-", "made:plop", "95", "2", kGood), "latitude"},
        BadRow{"longitude not a number", row("emoji:1F42A", "-", "made:plop", "1", "east", kGood),
               "longitude"},
        BadRow{"credit page not http", row("emoji:1F42A", "-", "made:plop", "1", "2", "ftp://example.org/p"),
               "credit page"},
        BadRow{"drawing credited to another drawing",
               row("art:camel.svg", "-", "made:plop", "1", "2", "art:llama.svg"),
               "own drawing (art:camel.svg)"},
        BadRow{"drawing reference for a picture that is no drawing",
               row("emoji:1F42A", "-", "made:plop", "1", "2", "art:camel.svg"), "own drawing"},
        BadRow{"spoken description as a call",
               row("emoji:1F42A", "-", "/usr/share/tuxpaint/stamps/x/camel_desc_fr.ogg", "1", "2", kGood),
               "description"},
        BadRow{"unknown made sound", row("emoji:1F42A", "-", "made:roar", "1", "2", kGood), "made sound"},
        BadRow{"bad code points", row("emoji:1F42G", "-", "made:plop", "1", "2", kGood), "code points"},
        BadRow{"relative picture path", row("camel.png", "-", "made:plop", "1", "2", kGood), "picture"},
        BadRow{"icon without its set", row("iconify:camel", "-", "made:plop", "1", "2", kGood), "icon name"},
        BadRow{"icon name with a path", row("iconify:set/../camel", "-", "made:plop", "1", "2", kGood),
               "icon name"},
        BadRow{"drawing outside the art folder", row("art:../camel.svg", "-", "made:plop", "1", "2", kGood),
               "drawing"},
        BadRow{"drawing that is not an SVG", row("art:camel.png", "-", "made:plop", "1", "2", kGood),
               "drawing"},
        BadRow{"unknown touch", row("emoji:1F42A", "blur=3", "made:plop", "1", "2", kGood), "touch"},
        BadRow{"unknown habitat", row("emoji:1F42A", "-", "made:plop", "1", "2", kGood, "0", "moon"),
               "habitat"}),
    [](const ::testing::TestParamInfo<BadRow>& param) {
        std::string name = param.param.what;
        // GoogleTest takes only letters, digits and underscores in these names, so "too few cells"
        // becomes "too_few_cells". The cast is needed because isalnum() is undefined for negative
        // char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Manifest, AcceptsAGoodRowAndCountsTheAnimals) {
    std::vector<std::string> errors;
    const auto rows = pack::parseAnimals(
        animalHeader() + row("emoji:1F43B+200D+2744+FE0F", "tint=#AABBCC,spots=#112233,mirror", "made:plop",
                             "-12.5", "170", kGood),
        "animals.tsv", errors);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].touch.mirror);
    EXPECT_EQ(rows[0].touch.tint.value_or(""), "#AABBCC");
    EXPECT_DOUBLE_EQ(rows[0].latitude, -12.5);
    // One row is a well-formed row but not a whole manifest.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("1 animals, expected " + std::to_string(pack::kAnimalCount)), std::string::npos)
        << errors[0];
}

TEST(Manifest, ADrawingsCreditSaysWhoDrewItAndUnderWhichLicence) {
    pack::AnimalRow own;
    own.picture = "art:tapir.svg";
    own.picturePackage = "asset_pack_tool";
    own.pictureLicence = "same-as-app";
    std::string error;
    EXPECT_EQ(pack::drawingCredit(own, "<svg/>", &error), "drawn-for-app\tGPL-3.0-or-later\n");

    pack::AnimalRow after = own;
    after.picture = "art:condor.svg";
    after.picturePackage = "@iconify-json/fluent-emoji-flat";
    after.pictureLicence = "MIT";
    const std::string svg =
        "<svg>\n  <!-- Made for this app after the \"eagle\" of Fluent Emoji, Copyright (c) Microsoft "
        "Corporation, MIT License. -->\n</svg>\n";
    const std::string credit = pack::drawingCredit(after, svg, &error);
    EXPECT_EQ(
        credit,
        "drawn-after\tFluent Emoji\tMicrosoft\teagle\tMIT License, Copyright (c) Microsoft Corporation\n");

    // A drawing that does not say what it starts from, or a licence the tool has
    // no words for, gets no credit rather than a wrong one.
    for (const auto& [row, text] :
         {std::pair{after, std::string("<svg><!-- a condor --></svg>")},
          std::pair{after, std::string("Made for this app after the \"\" of Fluent "
                                       "Emoji, Copyright (c) Microsoft Corporation, MIT "
                                       "License.")}}) {
        error.clear();
        EXPECT_EQ(pack::drawingCredit(row, text, &error), "");
        EXPECT_NE(error.find("does not say which Fluent Emoji"), std::string::npos) << error;
    }
    pack::AnimalRow other = own;
    other.pictureLicence = "CC-BY-4.0";
    other.picturePackage = "someone";
    EXPECT_EQ(pack::drawingCredit(other, "<svg/>", &error), "");
    EXPECT_NE(error.find("no credit text is known"), std::string::npos) << error;
}

TEST(Manifest, SourcePathsMustStayInsideThePack) {
    const std::string header = "file\tsource\tpackage\tlicence\tuse\n";
    // Three ways out of the pack: climbing at once, an absolute path, and a path that begins in ui
    // but climbs twice, so that ui/../../x.png ends up one folder above the pack.
    for (const char* file : {"../escape.png", "/etc/passwd", "ui/../../x.png"}) {
        std::vector<std::string> errors;
        pack::parseSources(header + file + "\t/usr/share/x.png\tpkg\tlic\tui\n", "sources.tsv", errors);
        // Exactly one error is expected: unlike the animals table, a sources table with a single
        // row is not faulted for its length.
        ASSERT_EQ(errors.size(), 1u) << file << " was accepted";
        EXPECT_NE(errors[0].find("inside the pack"), std::string::npos) << errors[0];
    }
}

TEST(Manifest, ArcDistanceOnTheSphere) {
    EXPECT_NEAR(pack::arcDegrees(0, 0, 0, 90), 90.0, 1e-9);
    // Each point is 1 degree from the pole, so the short way is 1 + 1 = 2 degrees, although the
    // longitudes differ by 180.
    EXPECT_NEAR(pack::arcDegrees(89, 0, 89, 180), 2.0, 1e-6);  // across the pole
    // From 179 to -179 is 2 degrees across the date line, not 358. At latitude 10 that shrinks to
    // about 2 x 0.985 = 1.97 degrees; the formula is an approximation, hence the wider tolerance.
    EXPECT_NEAR(pack::arcDegrees(10, 179, 10, -179), 2.0 * std::cos(10 * 3.14159265358979 / 180), 1e-3);
}

}  // namespace
