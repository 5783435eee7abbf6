// SPDX-License-Identifier: GPL-3.0-or-later
// Shaping through the chain: bidirectional text in visual order, marks that
// compose, and faces chosen per script.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "text_test_support.h"

namespace engine::text {
namespace {

using testing::appChain;
using testing::asReference;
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

// The line's characters in the order its glyphs stand, left to right: each
// cluster once, its characters read in its own direction.
std::u32string visualCharacters(const TextLine& line) {
    const std::u32string text = toUtf32(line.text);
    std::vector<int> starts;
    for (const PositionedGlyph& g : line.glyphs)
        if (starts.empty() || starts.back() != g.cluster) starts.push_back(g.cluster);
    std::vector<int> sorted = starts;
    std::sort(sorted.begin(), sorted.end());
    std::u32string out;
    for (const int start : starts) {
        const auto next = std::upper_bound(sorted.begin(), sorted.end(), start);
        const int end = next == sorted.end() ? static_cast<int>(text.size()) : *next;
        out += text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }
    return out;
}

struct BidiCase {
    const char* name;
    const char* logical;  // as stored and read
    const char* visual;   // its characters as they stand on the line, left to right
    bool rightToLeft;     // the paragraph's direction
};

void PrintTo(const BidiCase& c, std::ostream* out) {
    *out << c.name;
}

class Bidi : public ::testing::TestWithParam<BidiCase> {};

TEST_P(Bidi, LaysTheLogicalTextOutInVisualOrder) {
    const BidiCase& c = GetParam();
    const TextLine line = onlyLine(layoutText(appChain(), c.logical, kSize, 0));
    EXPECT_EQ(line.text, c.logical) << "the line keeps its logical text";
    EXPECT_EQ(line.rightToLeft, c.rightToLeft);
    EXPECT_EQ(testing::toUtf8(visualCharacters(line)), c.visual);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Bidi,
    ::testing::Values(
        BidiCase{"PureHebrew", "קיפוד ים", "םי דופיק", true},
        BidiCase{"PureArabic", "قنفذ البحر", "رحبلا ذفنق", true},
        // A number and a Latin name keep their own order inside the right-to-left sentence.
        BidiCase{"HebrewWithNumberAndName", "57 ציורים של Tux Paint", "Tux Paint לש םירויצ 57", true},
        BidiCase{"ArabicWithNumber", "أصوات الحيوانات: 57 من Tux Paint", "Tux Paint نم 57 :تاناويحلا تاوصأ",
                 true},
        // The final punctuation of a right-to-left sentence ends at its left.
        BidiCase{"HebrewFullStop", "גלובוס החיות.", ".תויחה סובולג", true},
        BidiCase{"ArabicExclamation", "شكرا لكم!", "!مكل اركش", true},
        // Brackets read right to left here: their characters swap sides and
        // their glyphs are mirrored (see below), so the pair still shows as "(MIT)".
        BidiCase{"HebrewBrackets", "תמונות (MIT)", ")MIT( תונומת", true},
        // A Latin paragraph keeps its direction with a Hebrew word inside.
        BidiCase{"LatinWithHebrew", "Languages: English and עברית.", "Languages: English and תירבע.", false},
        BidiCase{"NumbersOnly", "2027", "2027", false}),
    [](const ::testing::TestParamInfo<BidiCase>& test) { return std::string(test.param.name); });

TEST(Bidi, BracketsInARightToLeftRunShowMirrored) {
    const TextLine line = onlyLine(layoutText(appChain(), "תמונות (MIT)", kSize, 0));
    const TextLine open = onlyLine(layoutText(appChain(), "(", kSize, 0));
    ASSERT_FALSE(line.glyphs.empty());
    EXPECT_EQ(line.glyphs.front().glyphId, open.glyphs.front().glyphId)
        << "the leftmost glyph is an opening bracket";
}

TEST(Bidi, ArabicLettersJoinAndHebrewLettersKeepTheirForms) {
    for (const char* text : {"اختر اللغة", "العربية", "كَتَب", "בחירת שפה"}) {
        const TextLine line = onlyLine(layoutText(appChain(), text, kSize, 0));
        ASSERT_EQ(facesOf(line).size(), 1u) << "one face for " << text;
        const std::string& file = appChain().faceFile(line.glyphs.front().face);
        EXPECT_TRUE(sameGlyphs(shapeDirectly(file, text, kSize, HB_DIRECTION_RTL), asReference(line)))
            << text;
    }
}

TEST(Bidi, LineBrokenInsideAnEmbeddedRunIsOrderedLineByLine) {
    // A Latin run inside Hebrew broken across two lines: each line is reordered
    // on its own, so the top line holds the words read first, at its right.
    const std::string text = "תודה ל Noto Sans CJK ול eSpeak";
    const float maxWidth = measureWidth(appChain(), "תודה ל Noto Sans", kSize) + 1;
    const TextBlock block = layoutText(appChain(), text, kSize, maxWidth);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.lines[0].text, "תודה ל Noto Sans");
    EXPECT_EQ(block.lines[1].text, "CJK ול eSpeak");
    EXPECT_EQ(testing::toUtf8(visualCharacters(block.lines[0])), "Noto Sans ל הדות");
    EXPECT_EQ(testing::toUtf8(visualCharacters(block.lines[1])), "eSpeak לו CJK");
    EXPECT_TRUE(block.lines[0].rightToLeft && block.lines[1].rightToLeft);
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
