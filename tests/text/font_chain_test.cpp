// SPDX-License-Identifier: GPL-3.0-or-later
// Loading chains (missing and bad files) and rasterising glyphs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "text_test_support.h"

namespace engine::text {
namespace {

using testing::appChain;

// Gives FontChain lists of good and bad font files and reads back the face count and the error
// text, then follows glyphs from shaping to pixels. For the latter, glyphOf lays out a short text
// with appChain, and rasterizeGlyph turns the resulting glyph id into a bitmap at a given pixel
// size. A glyph id has meaning only within its own face, which is why glyphOf returns both. The
// tests need the fonts they name to be installed on the machine.
const std::string kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
const std::string kWqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::string junkFontFile() {
    // Static, so the folder lasts until the program ends; a plain local would delete the file
    // before the caller could use the path.
    static const testutil::TempDir dir;
    const std::string path = dir.file("not-a-font.ttf");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the path is returned.
    std::ofstream(path) << "this is not a font";
    return path;
}

struct LoadCase {
    const char* name;
    std::vector<FaceFile> faces;
    int loadedFaces;  // 0: the load fails
    // Empty with loadedFaces above 0 means the error must stay empty; with 0 faces an error is
    // still required, but no particular text in it.
    std::vector<std::string> errorMentions;
};

TEST(FontChainLoad, SkipsFilesThatDoNotLoadAndSaysWhich) {
    const std::string junk = junkFontFile();
    const std::vector<LoadCase> cases = {
        {"all good", {{kNotoSans, 0}, {kWqy, 0}}, 2, {}},
        {"missing file skipped", {{"/no/such/font.ttf", 0}, {kNotoSans, 0}}, 1, {"/no/such/font.ttf"}},
        {"not a font", {{junk, 0}, {kNotoSans, 0}}, 1, {junk}},
        {"a directory", {{"/usr/share/fonts", 0}, {kNotoSans, 0}}, 1, {"/usr/share/fonts"}},
        {"second face of a collection", {{kWqy, 1}}, 1, {}},
        {"face index past the collection", {{kNotoSans, 3}}, 0, {kNotoSans}},
        {"nothing loads", {{"/no/a.ttf", 0}, {"/no/b.otf", 0}}, 0, {"/no/a.ttf", "/no/b.otf"}},
        {"no files", {}, 0, {}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // A chain and an error can come together: with one missing file and one good one, the
        // chain has one face and the error names the missing file.
        const auto chain = FontChain::loadFaces(c.faces, &error);
        if (c.loadedFaces == 0) {
            EXPECT_EQ(chain, nullptr);
            EXPECT_FALSE(error.empty()) << "a failed load says why";
        } else {
            ASSERT_NE(chain, nullptr) << error;
            EXPECT_EQ(chain->faceCount(), c.loadedFaces);
        }
        for (const std::string& mention : c.errorMentions) {
            EXPECT_NE(error.find(mention), std::string::npos)
                << "error \"" << error << "\" should name " << mention;
        }
        if (c.errorMentions.empty() && c.loadedFaces > 0) {
            EXPECT_EQ(error, "");
        }
    }
}

TEST(FontChainLoad, PathsLoadAsTheFirstFaceOfEachFile) {
    std::string error;
    const auto chain = FontChain::load(std::vector<std::string>{kWqy}, &error);
    ASSERT_NE(chain, nullptr) << error;
    EXPECT_EQ(chain->faceFile(0), kWqy);
    // Face 0 is the proportional design: an 'i' is narrower than an 'M'.
    EXPECT_LT(measureWidth(*chain, "i", 40), measureWidth(*chain, "M", 40));
}

TEST(DefaultFaces, CoverEveryScriptSlotOnThisMachine) {
    for (const bool bold : {false, true}) {
        const auto files = defaultFaceFiles(bold);
        ASSERT_EQ(files.size(), 6u) << "Latin, Hebrew, Arabic, Devanagari, Thai, and Han, kana and Hangul";
        EXPECT_NE(files[0].find(bold ? "NotoSans-Bold" : "NotoSans-Regular"), std::string::npos) << files[0];
        // Chinese, Japanese and Korean have a bold weight beside bold Latin.
        EXPECT_NE(files[5].find(bold ? "NotoSansCJK-Bold" : "NotoSansCJK-Regular"), std::string::npos)
            << files[5];
        std::string error;
        const auto chain = FontChain::load(files, &error);
        ASSERT_NE(chain, nullptr) << error;
        // Loading skips bad files and still succeeds, so only the full count shows that each
        // default file was usable.
        EXPECT_EQ(chain->faceCount(), 6) << error;
    }
}

// The glyph a text shapes to, with its face.
PositionedGlyph glyphOf(const char* text) {
    // A width of 0 turns wrapping off.
    const TextBlock block = layoutText(appChain(), text, 40, 0);
    EXPECT_EQ(block.lines.size(), 1u);
    EXPECT_FALSE(block.lines.empty() || block.lines[0].glyphs.empty());
    // The checks above do not stop the function, so emptiness is tested again before indexing; a
    // glyph of zeros lets the caller go on.
    return block.lines.empty() || block.lines[0].glyphs.empty() ? PositionedGlyph{0, 0, 0, 0}
                                                                : block.lines[0].glyphs[0];
}

int maxCoverage(const GlyphBitmap& bitmap) {
    // For an empty range max_element returns the end iterator, which must not be dereferenced.
    return bitmap.alpha.empty() ? 0 : *std::max_element(bitmap.alpha.begin(), bitmap.alpha.end());
}

TEST(Rasterize, LargeGlyphsOfEachKindOfFaceHaveInk) {
    for (const char* text : {"A", "ש", "ج", "ट", "ก", "駱", "낙"}) {
        SCOPED_TRACE(text);
        const PositionedGlyph g = glyphOf(text);
        const GlyphBitmap big = rasterizeGlyph(appChain(), g.face, g.glyphId, 140);
        ASSERT_GT(big.width, 20);
        ASSERT_GT(big.height, 20);
        EXPECT_LE(big.height, 2 * 140);
        // One alpha value per pixel, with no padding between rows.
        EXPECT_EQ(big.alpha.size(),
                  static_cast<std::size_t>(big.width) * static_cast<std::size_t>(big.height));
        EXPECT_EQ(maxCoverage(big), 255) << "a large glyph has fully covered pixels";
        EXPECT_GT(big.top, 0) << "the glyph stands on the baseline";
    }
}

TEST(Rasterize, CapitalScalesWithSizeAndSitsOnTheBaseline) {
    const PositionedGlyph a = glyphOf("H");
    const GlyphBitmap small = rasterizeGlyph(appChain(), a.face, a.glyphId, 70);
    const GlyphBitmap big = rasterizeGlyph(appChain(), a.face, a.glyphId, 140);
    // Bitmaps have whole-pixel heights, so doubling the size may miss an exact double by a pixel
    // or two.
    EXPECT_NEAR(big.height, 2 * small.height, 2);
    // top is measured up from the baseline, so it equals the height when nothing hangs below.
    EXPECT_NEAR(big.top, big.height, 1) << "H has no descender";
    EXPECT_NEAR(big.height, 0.714 * 140, 3) << "Noto Sans cap height is 0.714 em";
}

TEST(Rasterize, BlankOrUnknownGlyphGivesAnEmptyBitmap) {
    const PositionedGlyph space = glyphOf(" ");
    // A blank glyph, an id beyond the 16-bit range of TrueType glyph ids, and sizes of zero and
    // below must all give an empty bitmap and not an error.
    const std::vector<std::pair<std::uint32_t, int>> cases = {
        {space.glyphId, 40}, {0xFFFFFFu, 40}, {glyphOf("A").glyphId, 0}, {glyphOf("A").glyphId, -3}};
    for (const auto& [glyph, size] : cases) {
        const GlyphBitmap bitmap = rasterizeGlyph(appChain(), 0, glyph, size);
        EXPECT_EQ(bitmap.width, 0) << "glyph " << glyph << " size " << size;
        EXPECT_EQ(bitmap.height, 0) << "glyph " << glyph << " size " << size;
        EXPECT_TRUE(bitmap.alpha.empty());
    }
}

}  // namespace
}  // namespace engine::text
