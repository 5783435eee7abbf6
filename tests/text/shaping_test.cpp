// SPDX-License-Identifier: GPL-3.0-or-later
// Shaping through the chain: stored-reversed Hebrew and Arabic, marks that
// compose, and faces chosen per script.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "text_test_support.h"

namespace engine::text {
namespace {

using testing::appChain;
using testing::asReference;
using testing::reversedCodepoints;
using testing::sameGlyphs;
using testing::shapeDirectly;
using testing::toUtf32;
using testing::unshaped;

// Lays text out through the app's font chain and compares the resulting glyphs with what HarfBuzz
// gives for the same font file. Most tests take the face from the laid-out line, look up its file,
// and shape the expected reading of the text directly with that file, so the reference always uses
// the font the layout chose. Separate expectations check that this choice was the right one for
// the script. An unshaped layout serves as a contrast, showing whether shaping changed the glyphs.
// The size below is shared by layout and reference, since positions only agree at equal sizes.
constexpr int kSize = 48;

// Faces of the glyphs of a line, with their file names, for failure messages.
std::set<int> facesOf(const TextLine& line) {
    // A face index is kept once however many glyphs use it, so a size of 1 means one face
    // throughout. A line without glyphs gives 0, which also fails the callers' check for 1 and
    // protects their later front() call.
    std::set<int> faces;
    for (const PositionedGlyph& g : line.glyphs) faces.insert(g.face);
    return faces;
}

TextLine onlyLine(const TextBlock& block) {
    // This is an EXPECT because an ASSERT returns without a value and cannot be used in a function
    // that returns one. An empty block therefore still needs the fallback line below. The line is
    // returned by value, since callers pass a temporary block.
    EXPECT_EQ(block.lines.size(), 1u);
    return block.lines.empty() ? TextLine{} : block.lines.front();
}

struct ReversedCase {
    const char* stored;   // as the app keeps it
    const char* reading;  // the same text in reading order
    const char* faceName;
    bool joins;  // Arabic letters take joined forms; Hebrew ones stay as they are
};

void PrintTo(const ReversedCase& c, std::ostream* out) {
    *out << c.stored;
}

class StoredReversedText : public ::testing::TestWithParam<ReversedCase> {};

TEST_P(StoredReversedText, ShowsTheReadingOrderTextShapedRightToLeft) {
    const ReversedCase& c = GetParam();
    // The mirroring is by code point, so this stops a mistyped table row before it can look like a
    // shaping failure.
    ASSERT_EQ(reversedCodepoints(c.stored), c.reading) << "the table's two forms must mirror each other";

    const TextLine line = onlyLine(layoutText(appChain(), c.stored, kSize, 0));
    ASSERT_EQ(facesOf(line).size(), 1u) << "one face for the whole text";
    const std::string& file = appChain().faceFile(line.glyphs.front().face);
    EXPECT_NE(file.find(c.faceName), std::string::npos) << "face " << file;

    // For right-to-left text HarfBuzz returns glyphs in visual order, leftmost first. That is also
    // the order of the line's glyphs, so the two lists compare index by index.
    EXPECT_TRUE(sameGlyphs(shapeDirectly(file, c.reading, kSize, HB_DIRECTION_RTL), asReference(line)));

    // A left-to-right layout of the stored text without shaping: the isolated forms.
    const auto isolated = unshaped(file, c.stored, kSize);
    // Only glyph ids are compared here, so differences in spacing between shaped and unshaped text
    // play no part.
    std::vector<std::uint32_t> isolatedIds, ids;
    for (const auto& g : isolated) isolatedIds.push_back(g.glyphId);
    for (const auto& g : line.glyphs) ids.push_back(g.glyphId);
    if (c.joins) {
        EXPECT_NE(ids, isolatedIds) << "Arabic letters should take their joined forms";
    } else {
        // Stored order is already left-to-right visual order, so letters that keep their forms
        // give the same ids in the same sequence with or without shaping.
        EXPECT_EQ(ids, isolatedIds) << "Hebrew letters keep their forms and their stored visual order";
    }
}

// The last row shows why order matters for marks: read as kaf, fatha, ta, fatha, ba, it is stored
// as ba, fatha, ta, fatha, kaf. In storage a mark follows the wrong letter, and only reversing
// before shaping attaches it to its own.
INSTANTIATE_TEST_SUITE_P(HebrewAndArabic, StoredReversedText,
                         ::testing::Values(ReversedCase{"הפש תריחב", "בחירת שפה", "Hebrew", false},
                                           ReversedCase{"םי דופיק", "קיפוד ים", "Hebrew", false},
                                           ReversedCase{"ةغللا رتخا", "اختر اللغة", "Arabic", true},
                                           ReversedCase{"لمجلا", "الجمل", "Arabic", true},
                                           ReversedCase{"رحبلا ذفنق", "قنفذ البحر", "Arabic", true},
                                           ReversedCase{"ةيبرعلا", "العربية", "Arabic", true},
                                           // Vowel marks, stored before their letters.
                                           ReversedCase{"بَتَك", "كَتَب", "Arabic", true}));

TEST(StoredReversedText, RunInsideLatinTextKeepsTheLatinAroundItInPlace) {
    const TextLine line = onlyLine(layoutText(appChain(), "abc םולש def", kSize, 0));
    std::vector<PositionedGlyph> hebrew;
    std::string latinOrder;
    for (const PositionedGlyph& g : line.glyphs) {
        if (appChain().faceFile(g.face).find("Hebrew") != std::string::npos) {
            hebrew.push_back(g);
        } else {
            // The letter records whether any Hebrew glyph has been seen yet: L before the run, R
            // after it. Spaces count as Latin here only if they were not drawn from the Hebrew
            // face.
            latinOrder += hebrew.empty() ? 'L' : 'R';
        }
    }
    // "abc " before the run, " def" after it; the spaces at its edges are not part of it.
    EXPECT_EQ(latinOrder, "LLLLRRRR");
    ASSERT_EQ(hebrew.size(), 4u);
    TextLine run;
    // The loop takes a copy of each glyph on purpose. Shifting the elements in place would set the
    // front x to 0 on the first pass and leave the rest unshifted. After the shift the run starts
    // at 0, like the reference's pen.
    for (PositionedGlyph g : hebrew) {
        g.x -= hebrew.front().x;
        run.glyphs.push_back(g);
    }
    const std::string& file = appChain().faceFile(hebrew.front().face);
    EXPECT_TRUE(sameGlyphs(shapeDirectly(file, "שלום", kSize, HB_DIRECTION_RTL), asReference(run)));
}

TEST(StoredReversedText, WrapsInReadingOrderWithEachLineShapedRightToLeft) {
    // "قنفذ البحر" stored reversed: read right to left, the top line holds the first word read.
    const std::string stored = "رحبلا ذفنق";
    const float wordWidth =
        std::max(measureWidth(appChain(), "رحبلا", kSize), measureWidth(appChain(), "ذفنق", kSize));
    // The limit is the wider word plus one pixel, so either word fits alone but the two with their
    // space do not, which forces exactly one break.
    const TextBlock block = layoutText(appChain(), stored, kSize, wordWidth + 1);
    ASSERT_EQ(block.lines.size(), 2u);
    // Each line's text stays in stored order even though the lines are in reading order. The space
    // at the break belongs to neither line.
    EXPECT_EQ(block.lines[0].text, "ذفنق");
    EXPECT_EQ(block.lines[1].text, "رحبلا");
    const std::string& file = appChain().faceFile(block.lines[0].glyphs.front().face);
    EXPECT_TRUE(
        sameGlyphs(shapeDirectly(file, "قنفذ", kSize, HB_DIRECTION_RTL), asReference(block.lines[0])));
    EXPECT_TRUE(
        sameGlyphs(shapeDirectly(file, "البحر", kSize, HB_DIRECTION_RTL), asReference(block.lines[1])));
}

// These scripts run left to right, so one string serves both as the stored text and as the
// reference's input.
struct ComplexCase {
    const char* text;
    const char* faceName;
};

void PrintTo(const ComplexCase& c, std::ostream* out) {
    *out << c.text;
}

class ComplexScript : public ::testing::TestWithParam<ComplexCase> {};

TEST_P(ComplexScript, MarksComposeAsHarfBuzzShapesThem) {
    const ComplexCase& c = GetParam();
    const TextLine line = onlyLine(layoutText(appChain(), c.text, kSize, 0));
    ASSERT_EQ(facesOf(line).size(), 1u);
    const std::string& file = appChain().faceFile(line.glyphs.front().face);
    EXPECT_NE(file.find(c.faceName), std::string::npos) << "face " << file;

    const auto shaped = shapeDirectly(file, c.text, kSize, HB_DIRECTION_LTR);
    EXPECT_TRUE(sameGlyphs(shaped, asReference(line)));
    // The case is only worth its name when shaping changes something.
    const auto plain = unshaped(file, c.text, kSize);
    // Positions count as well as ids, so a mark that is merely moved is enough to make the shaped
    // result differ.
    EXPECT_FALSE(sameGlyphs(plain, shaped))
        << "shaping left " << c.text << " as one plain glyph per code point";
    // Composition can lower the glyph count: the accented Latin case has 6 code points, and its e
    // with two marks can become one letter, leaving 4 glyphs.
    EXPECT_LE(line.glyphs.size(), toUtf32(c.text).size());
}

INSTANTIATE_TEST_SUITE_P(DevanagariAndThai, ComplexScript,
                         ::testing::Values(ComplexCase{"ऊँट", "Devanagari"},
                                           ComplexCase{"हिन्दी", "Devanagari"},
                                           ComplexCase{"बिल्ली", "Devanagari"},
                                           ComplexCase{"เลือกภาษา", "Thai"}, ComplexCase{"ช้าง", "Thai"},
                                           // Decomposed accents compose into the face's own letters.
                                           ComplexCase{"Vie\u0323\u0302t", "NotoSans-"}));

TEST(ComplexScript, DevanagariVowelSignIsDrawnBeforeItsConsonant) {
    // हि: the i-sign follows ह in the text but stands to its left.
    const TextLine line = onlyLine(layoutText(appChain(), "हि", kSize, 0));
    ASSERT_EQ(line.glyphs.size(), 2u);
    const auto plain = unshaped(appChain().faceFile(line.glyphs[0].face), "हि", kSize);
    // The unshaped list keeps text order, so plain[0] is the consonant. The sign is only checked
    // to be a different glyph, because shaping may pick a variant of it.
    EXPECT_EQ(line.glyphs[1].glyphId, plain[0].glyphId) << "ह second";
    EXPECT_NE(line.glyphs[0].glyphId, plain[0].glyphId) << "the i-sign first";
}

struct FaceCase {
    const char* text;
    const char* faceName;
};

void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << c.text;
}

class FaceChoice : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceChoice, TakesEveryLetterFromOneFaceThatHasThem) {
    const FaceCase& c = GetParam();
    const TextLine line = onlyLine(layoutText(appChain(), c.text, kSize, 0));
    ASSERT_FALSE(line.glyphs.empty());
    // Glyph 0 is the font's "missing character" glyph. This loop runs before the single-face check
    // so that a failure names the face that lacked the letter.
    for (const PositionedGlyph& g : line.glyphs) {
        EXPECT_NE(g.glyphId, 0u) << c.text << ": a .notdef glyph from " << appChain().faceFile(g.face);
    }
    ASSERT_EQ(facesOf(line).size(), 1u) << c.text << " mixes faces";
    const std::string& file = appChain().faceFile(line.glyphs.front().face);
    EXPECT_NE(file.find(c.faceName), std::string::npos) << c.text << " came from " << file;
}

// The hyphen in "NotoSans-" is needed: "NotoSans" alone would also match a CJK file name, and the
// Cyrillic and Czech rows would prove nothing.
INSTANTIATE_TEST_SUITE_P(Scripts, FaceChoice,
                         ::testing::Values(FaceCase{"駱駝", "NotoSansCJK"}, FaceCase{"日本人", "NotoSansCJK"},
                                           FaceCase{"中國簡體", "NotoSansCJK"},
                                           FaceCase{"낙타", "NotoSansCJK"}, FaceCase{"한국의", "NotoSansCJK"},
                                           FaceCase{"言語の選択", "NotoSansCJK"},
                                           FaceCase{"Белый медведь", "NotoSans-"},
                                           FaceCase{"čeština", "NotoSans-"}));

TEST(FaceChoice, UnknownCharacterFallsBackToTheFirstFaceNotdef) {
    const TextLine line = onlyLine(layoutText(appChain(), "\U0010FFFD", kSize, 0));
    ASSERT_EQ(line.glyphs.size(), 1u);
    // Face 0 is the first in the chain.
    EXPECT_EQ(line.glyphs[0].face, 0);
}

TEST(BadText, MalformedUtf8StillLaysOutAndKeepsItsBytes) {
    // The literal is split because a hex escape takes every hex digit after it, and "\xffb" would
    // be read as one escape. The stray byte gets one glyph of its own, giving 3 in all, while the
    // line's text keeps the original byte.
    const TextBlock block = layoutText(appChain(),
                                       "a\xff"
                                       "b",
                                       kSize, 0);
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_EQ(block.lines[0].glyphs.size(), 3u);
    EXPECT_EQ(block.lines[0].text,
              "a\xff"
              "b");
}

TEST(BadText, UnusableSizeGivesAnEmptyBlock) {
    // Zero, a negative size and a far too large one must all return normally with no lines. The
    // EXPECT checks let the loop go on to the remaining sizes after a failure.
    for (const int size : {0, -5, 100000}) {
        const TextBlock block = layoutText(appChain(), "abc", size, 0);
        EXPECT_TRUE(block.lines.empty()) << "size " << size;
        EXPECT_EQ(block.width, 0.0f) << "size " << size;
    }
}

}  // namespace
}  // namespace engine::text
