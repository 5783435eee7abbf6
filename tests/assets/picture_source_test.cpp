// SPDX-License-Identifier: GPL-3.0-or-later
// The animals' picture sources: every picture the committed manifest names
// resolves and draws, every drawing of assets/art is one of them, and the SVG
// path reads and reports like the others.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "emoji.h"
#include "icon_sets.h"
#include "manifest.h"
#include "picture_source.h"
#include "support/temp_dir.h"
#include "svg.h"

namespace {

namespace fs = std::filesystem;

// Loads and draws every picture the committed animals table names, from the emoji font, the icon
// sets or the art folder, and then walks the art folder for drawings no animal uses. Two further
// tests work on small made-up inputs: one measures where an SVG lands in its square and in which
// colours, the other checks the errors for icons and SVG text that cannot be used. The icon sets
// are loaded when IconSets is built, so the set names must be collected from the table first.
const fs::path kAssets = GLOBE_ASSETS_DIR;

TEST(PictureSources, EveryAnimalsPictureResolvesAndDraws) {
    std::vector<std::string> errors;
    const auto animals = pack::readAnimals(kAssets / "animals.tsv", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::vector<std::string> sets;
    for (const auto& a : animals) {
        // Pictures that are not icons give no value here and add nothing. A set may be listed once
        // for each animal that uses it.
        if (const auto icon = pack::parseIconName(a.picture)) sets.push_back(icon->set);
    }
    const pack::EmojiFont emoji("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    const pack::IconSets icons(GLOBE_ICON_SETS_DIR, sets);
    const pack::PictureSources sources{emoji, icons, GLOBE_ART_DIR};
    std::set<std::string> drawings;
    for (const auto& a : animals) {
        // The name is empty for a picture that is no drawing. Otherwise it must keep its .svg
        // ending, because it is matched against whole file names below.
        if (const std::string art = pack::artFileName(a.picture); !art.empty()) drawings.insert(art);
        std::string error;
        const pack::Image picture = pack::loadPicture(a.picture, sources, &error);
        ASSERT_FALSE(picture.empty()) << a.index << " " << a.key << ": " << error;
        // Something of the animal shows: at least a tenth of the picture is opaque.
        const pack::Rect ink = pack::opaqueBounds(picture, 0.5f);
        // Measures the box around the opaque pixels, not the pixels themselves, so a thin outline
        // can pass. In a 100 x 100 picture the box must exceed or equal 1000 pixels: 32 x 32 =
        // 1024 passes, 31 x 31 = 961 does not.
        EXPECT_GT(static_cast<double>(ink.w) * ink.h, 0.1 * picture.width() * picture.height())
            << a.index << " " << a.key << " (" << a.picture << ") draws almost nothing";
    }
    // A drawing that no animal uses is a leftover (or a typo in the manifest).
    for (const auto& entry : fs::directory_iterator(GLOBE_ART_DIR)) {
        if (entry.path().extension() != ".svg") continue;
        EXPECT_EQ(drawings.count(entry.path().filename().string()), 1u)
            << entry.path().filename() << " in assets/art is no animal's picture";
    }
}

TEST(PictureSources, SvgDrawsToFitTheSquareWithItsColours) {
    // A 20 x 10 document: drawn 100 px wide, 50 px high, centred.
    const std::string document =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
        R"(<rect width="10" height="10" fill="#ff0000"/><rect x="10" width="10" height="10" fill="#0000ff" )"
        R"(fill-opacity="0.5"/></svg>)";
    std::string error;
    // The width decides the scale: 100 / 20 = 5, so the height becomes 10 x 5 = 50 and the
    // remaining 50 rows are split into 25 above and 25 below.
    const pack::Image image = pack::renderSvg(document, 100, &error);
    ASSERT_EQ(image.width(), 100) << error;
    // The threshold has to stay below the 0.5 alpha of the blue half, or the box could lose its
    // right side.
    const pack::Rect ink = pack::opaqueBounds(image, 0.2f);
    EXPECT_EQ(ink.x, 0);
    EXPECT_EQ(ink.y, 25);
    EXPECT_EQ(ink.w, 100);
    EXPECT_EQ(ink.h, 50);
    // Taken from the middle of each half, well away from edges where smoothing could mix the
    // colours.
    const pack::Pixel red = image.at(25, 50), blue = image.at(75, 50);
    EXPECT_NEAR(red.r, 1.0f, 0.01f);
    EXPECT_NEAR(red.a, 1.0f, 0.01f);
    // Premultiplied: half-covered blue.
    EXPECT_NEAR(blue.b, 0.5f, 0.01f);
    EXPECT_NEAR(blue.a, 0.5f, 0.01f);
    // Row 5 lies in the empty band above the drawing, which must stay fully transparent.
    EXPECT_NEAR(image.at(50, 5).a, 0.0f, 1e-6f);
}

TEST(PictureSources, ReportWhatIsMissingOrBroken) {
    const testutil::TempDir temp;
    const fs::path& dir = temp.path();
    fs::create_directories(dir / "good");
    fs::create_directories(dir / "broken");
    {
        // The unnamed stream closes at the end of its statement, so the file is complete before
        // IconSets reads it.
        std::ofstream(dir / "good" / "icons.json")
            << R"({"prefix":"good","width":32,"height":24,"icons":{"cat":{"body":"<path d='M0 0h32v24H0z'/>"},)"
               R"("tall":{"body":"<path/>","height":48}},"aliases":{"kitty":{"parent":"cat"}}})";
        std::ofstream(dir / "broken" / "icons.json") << "{ not json";
    }
    // Building the sets does not fail on the broken or the absent one; the fault comes out when an
    // icon of that set is asked for.
    const pack::IconSets icons(dir, {"good", "broken", "absent"});
    std::string error;
    // kitty is an alias with no body of its own, so this must reach the body of cat and the size
    // given for the whole set.
    const auto cat = icons.svg({"good", "kitty"}, &error);
    ASSERT_TRUE(cat) << error;
    EXPECT_NE(cat->find(R"(viewBox="0 0 32 24")"), std::string::npos) << *cat;
    // An icon's own height of 48 replaces the set's 24, while the width of 32 still comes from the
    // set.
    EXPECT_NE(icons.svg({"good", "tall"}, &error)->find(R"(viewBox="0 0 32 48")"), std::string::npos);
    struct Case {
        pack::IconName icon;
        const char* message;
    };
    // Four separate causes, each with its own message: a good set without that icon, a file that
    // is not JSON, a set whose folder does not exist, and a set that was not in the list given to
    // IconSets.
    for (const Case& c :
         {Case{{"good", "dog"}, "has no icon dog"}, Case{{"broken", "cat"}, "is not an icon set"},
          Case{{"absent", "cat"}, "install-deps"}, Case{{"other", "cat"}, "was not loaded"}}) {
        error.clear();
        EXPECT_FALSE(icons.svg(c.icon, &error)) << c.icon.set << "/" << c.icon.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    error.clear();
    // SVG text that breaks off gives an empty image and an error, the same way of failing that
    // callers of loadPicture check for.
    EXPECT_TRUE(pack::renderSvg("<svg", 64, &error).empty());
    EXPECT_NE(error.find("SVG"), std::string::npos) << error;
}

}  // namespace
