// SPDX-License-Identifier: GPL-3.0-or-later
// Line breaking and measuring: wrapping inside a width, long words, Chinese and
// Japanese without spaces, explicit newlines.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "text_test_support.h"

namespace engine::text {
namespace {

using testing::appChain;

// Lays out texts with appChain and checks where lines break, what text each line keeps and how
// wide it is. Most wrap widths are measured from a sample phrase, so the expected breaks do not
// hang on exact font metrics. Results are compared through two helpers: split cuts a line into
// words, and lineTexts lists the lines of a block. Right-to-left samples are written in reading
// order, reversed by code point for the layout, and reversed back before they are compared.
constexpr int kSize = 40;
// Pixels by which two float sums of the same widths or heights may differ.
constexpr float kSlack = 0.01f;

// Empty parts are dropped, so "wide   gaps" gives two words, and a text of separators alone gives
// an empty list.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == separator) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// Empty lines stay in the list as empty strings, which the newline cases depend on.
std::vector<std::string> lineTexts(const TextBlock& block) {
    std::vector<std::string> texts;
    for (const TextLine& line : block.lines) texts.push_back(line.text);
    return texts;
}

struct WrapCase {
    const char* text;
    const char* widthOf;  // the width is that of this text, so it does not depend on the font's metrics
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside the
// struct; without it a failing case would be shown as raw bytes.
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.text;
}

class WordWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WordWrap, FillsEachLineGreedilyAndKeepsWordsWhole) {
    const WrapCase& c = GetParam();
    const float maxWidth = measureWidth(appChain(), c.widthOf, kSize);
    const TextBlock block = layoutText(appChain(), c.text, kSize, maxWidth);
    // Without a break the checks on neighbouring lines would have nothing to test and would pass
    // unnoticed.
    ASSERT_GT(block.lines.size(), 1u) << "should wrap at " << maxWidth;

    std::vector<std::string> wordsOnLines;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        EXPECT_LE(line.width, maxWidth + kSlack) << "line " << i << " \"" << line.text << "\"";
        // Measuring the kept text afresh shows that the space dropped at the break is not counted
        // in the width.
        EXPECT_NEAR(line.width, measureWidth(appChain(), line.text, kSize), kSlack) << "line " << i;
        EXPECT_FALSE(line.text.empty() || line.text.front() == ' ' || line.text.back() == ' ')
            << "spaces at a break are dropped: \"" << line.text << "\"";
        if (i + 1 < block.lines.size()) {
            const std::string next = split(block.lines[i + 1].text, ' ').front();
            // This is the greedy half of the rule: the line with the next word added must be too
            // wide, or the break came too early.
            EXPECT_GT(measureWidth(appChain(), line.text + " " + next, kSize), maxWidth)
                << "\"" << next << "\" would still fit on line " << i << " \"" << line.text << "\"";
        }
        for (const std::string& w : split(line.text, ' ')) wordsOnLines.push_back(w);
    }
    EXPECT_EQ(wordsOnLines, split(c.text, ' ')) << "every word once, whole, in order";
    // The first line takes ascent plus descent and each further line adds lineHeight, so three
    // lines are ascent + descent + 2 * lineHeight high.
    EXPECT_NEAR(block.height, block.ascent + block.descent + block.lineHeight * (block.lines.size() - 1),
                kSlack);
}

INSTANTIATE_TEST_SUITE_P(Labels, WordWrap,
                         ::testing::Values(WrapCase{"Tap to see our Privacy Policy", "Tap to see our"},
                                           WrapCase{"The quick brown fox jumps over the lazy dog",
                                                    "brown fox"},
                                           WrapCase{"Белый медведь живёт на севере", "медведь живёт"},
                                           WrapCase{"Chọn ngôn ngữ của bạn ở đây", "ngôn ngữ"},
                                           WrapCase{"हिन्दी भाषा चुनें हिन्दी", "हिन्दी भाषा"},
                                           // Several spaces in a row are one break.
                                           WrapCase{"wide   gaps   between   words", "wide   gaps"}));

struct RightToLeftCase {
    const char* name;
    const char* reading;  // logical order, as stored
    const char* widthOf;  // the top line it should give
};

void PrintTo(const RightToLeftCase& c, std::ostream* out) {
    *out << c.name;
}

class RightToLeftWrap : public ::testing::TestWithParam<RightToLeftCase> {};

TEST_P(RightToLeftWrap, TopLineHoldsTheWordsReadFirst) {
    const RightToLeftCase& c = GetParam();
    const float maxWidth = measureWidth(appChain(), c.widthOf, kSize);
    const TextBlock block = layoutText(appChain(), c.reading, kSize, maxWidth);
    ASSERT_GT(block.lines.size(), 1u) << "should wrap at " << maxWidth;

    std::vector<std::string> wordsRead;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        EXPECT_LE(line.width, maxWidth + kSlack) << "line " << i;
        EXPECT_FALSE(line.text.empty() || line.text.front() == ' ' || line.text.back() == ' ')
            << "line " << i;
        EXPECT_TRUE(line.rightToLeft) << "line " << i;
        // Lines are cut from the logical text, read top to bottom.
        for (const std::string& w : split(line.text, ' ')) wordsRead.push_back(w);
    }
    EXPECT_EQ(wordsRead, split(c.reading, ' ')) << "every word once, in reading order";
    EXPECT_EQ(block.lines.front().text, c.widthOf)
        << "the top line is filled first, from the start of the reading";
}

// The lambda makes the name field part of the test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    HebrewAndArabic, RightToLeftWrap,
    ::testing::Values(RightToLeftCase{"Arabic", "الكرة الأرضية للحيوانات لا تجمع شيئا ولا ترسل شيئا.",
                                      "الكرة الأرضية للحيوانات"},
                      RightToLeftCase{"Hebrew", "גלובוס החיות לא אוסף דבר ולא שולח דבר.", "גלובוס החיות לא"},
                      RightToLeftCase{"ArabicHeader", "اختر اللغة اختر اللغة اختر", "اختر اللغة"}),
    [](const ::testing::TestParamInfo<RightToLeftCase>& test) { return std::string(test.param.name); });

TEST(WordWrap, LatinTextEndingInAHebrewWordStaysLeftToRight) {
    // The paragraph's direction is its first strong letter's.
    const std::string text = "Languages: English and עברית";
    const float maxWidth = measureWidth(appChain(), "Languages: English", kSize);
    const TextBlock block = layoutText(appChain(), text, kSize, maxWidth);
    ASSERT_GT(block.lines.size(), 1u);
    EXPECT_EQ(block.lines.front().text, "Languages: English");
    EXPECT_FALSE(block.lines.front().rightToLeft);
}

TEST(WordWrap, TextThatFitsStaysOnOneLine) {
    const std::string text = "Credits button";
    const float width = measureWidth(appChain(), text, kSize);
    // The limit is inclusive: a text exactly as wide as maxWidth does not wrap.
    EXPECT_EQ(layoutText(appChain(), text, kSize, width).lines.size(), 1u);
    EXPECT_EQ(layoutText(appChain(), text, kSize, 0).lines.size(), 1u) << "no wrapping without a width";
}

TEST(WordWrap, WordWiderThanTheWidthBreaksBetweenClusters) {
    const std::string word = "Supercalifragilisticexpialidocious";
    const float maxWidth = measureWidth(appChain(), "Superca", kSize);
    const TextBlock block = layoutText(appChain(), "ox " + word + " ox", kSize, maxWidth);
    // "ox" takes the first line, and 34 letters at roughly seven to a line need several more.
    ASSERT_GE(block.lines.size(), 4u);
    EXPECT_EQ(block.lines.front().text, "ox") << "the short word is not pulled into the long one";
    std::string joined;
    for (std::size_t i = 1; i < block.lines.size(); ++i) {
        EXPECT_LE(block.lines[i].width, maxWidth + kSlack) << "\"" << block.lines[i].text << "\"";
        joined += block.lines[i].text;
    }
    // The pieces join without hyphens or spaces. Only the length of the word is compared, because
    // the closing "ox" comes after it.
    EXPECT_EQ(joined.substr(0, word.size()), word);
}

TEST(WordWrap, NarrowerThanOneClusterStillPutsOneClusterOnEachLine) {
    // One pixel is too narrow for any of this text, yet each line must take at least one cluster,
    // or the layout could never move on.
    const TextBlock block = layoutText(appChain(), "ऊँट", kSize, 1);
    // ऊँ is one cluster (a letter and its mark), ट another.
    EXPECT_EQ(lineTexts(block), (std::vector<std::string>{"ऊँ", "ट"}));
}

struct CjkCase {
    const char* text;
    // Han characters and kana are one em wide, so this is nearly a count of characters: 2.5 ems
    // are 100 px at size 40 and hold two.
    float widthInEms;
    std::vector<std::string> lines;
};

void PrintTo(const CjkCase& c, std::ostream* out) {
    *out << c.text;
}

class CjkWrap : public ::testing::TestWithParam<CjkCase> {};

TEST_P(CjkWrap, BreaksBetweenCharactersButNotBeforeClosingPunctuation) {
    const CjkCase& c = GetParam();
    // At 3.2 ems the limit is 128 px: three full-width characters take 120 and a fourth would need
    // 160. The fraction keeps rounding from deciding a break.
    const TextBlock block = layoutText(appChain(), c.text, kSize, c.widthInEms * kSize);
    EXPECT_EQ(lineTexts(block), c.lines);
}

INSTANTIATE_TEST_SUITE_P(ChineseAndJapanese, CjkWrap,
                         ::testing::Values(CjkCase{"駱駝中國簡體", 2.5f, {"駱駝", "中國", "簡體"}},
                                           // 。 may not start a line, so 人 goes down with it.
                                           CjkCase{"日本人。日本", 3.2f, {"日本", "人。日", "本"}},
                                           // 「 may not end one.
                                           CjkCase{"日本「人」", 3.2f, {"日本", "「人」"}},
                                           // Korean wraps at its spaces, like Latin text.
                                           CjkCase{"한국의 낙타", 3.5f, {"한국의", "낙타"}}));

TEST(WordWrap, ThaiBreaksBetweenItsWordsInANarrowBox) {
    // Thai writes no spaces between words: the breaks come from libthai's dictionary.
    const std::vector<std::string> words = {"ผู้ใหญ่", "สามารถ", "เปิด", "หน้า", "เว็บ", "ได้"};
    std::string text;
    float widest = 0;
    for (const std::string& w : words) {
        text += w;
        widest = std::max(widest, measureWidth(appChain(), w, kSize));
    }
    const TextBlock block = layoutText(appChain(), text, kSize, widest + 1);
    ASSERT_GT(block.lines.size(), 2u);
    EXPECT_FALSE(block.wordBroken) << "no word is cut between its letters";
    std::string joined;
    for (const TextLine& line : block.lines) {
        EXPECT_LE(line.width, widest + 1 + kSlack);
        // Each line is whole words: it starts where one starts.
        bool startsAWord = false;
        for (const std::string& w : words) startsAWord = startsAWord || line.text.rfind(w, 0) == 0;
        EXPECT_TRUE(startsAWord) << line.text;
        joined += line.text;
    }
    EXPECT_EQ(joined, text);
}

struct NewlineCase {
    const char* text;
    const char* widthOf;  // wrap at this text's width; null: no wrapping
    std::vector<std::string> lines;
};

void PrintTo(const NewlineCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(c.text));
}

class Newlines : public ::testing::TestWithParam<NewlineCase> {};

TEST_P(Newlines, StartANewLineEachAndEmptyLinesCount) {
    const NewlineCase& c = GetParam();
    // A null widthOf becomes 0, which the layout takes as no limit.
    const float maxWidth = c.widthOf != nullptr ? measureWidth(appChain(), c.widthOf, kSize) : 0.0f;
    const TextBlock block = layoutText(appChain(), c.text, kSize, maxWidth);
    EXPECT_EQ(lineTexts(block), c.lines);
    for (const TextLine& line : block.lines) {
        if (line.text.empty()) {
            EXPECT_EQ(line.width, 0.0f);
        }
    }
}

// A newline separates lines and does not just end them: without wrapping, n newlines give n + 1
// lines, so "\n" alone gives two empty ones. The \r of a \r\n pair leaves no trace in the text. In
// the last case each part between newlines wraps by itself.
INSTANTIATE_TEST_SUITE_P(Texts, Newlines,
                         ::testing::Values(NewlineCase{"a\nb", nullptr, {"a", "b"}},
                                           NewlineCase{"a\n\nb", nullptr, {"a", "", "b"}},
                                           NewlineCase{"a\n", nullptr, {"a", ""}},
                                           NewlineCase{"\n", nullptr, {"", ""}},
                                           NewlineCase{"a\r\nb", nullptr, {"a", "b"}},
                                           NewlineCase{"Credits\nTap to see our Privacy Policy",
                                                       "Tap to see our",
                                                       {"Credits", "Tap to see our", "Privacy Policy"}}));

TEST(Measure, EmptyTextIsZeroWideAndHasNoLines) {
    EXPECT_EQ(measureWidth(appChain(), "", kSize), 0.0f);
    const TextBlock block = layoutText(appChain(), "", kSize, 100);
    // Unlike "\n", an empty text has no line at all, so code that reads the first line must check
    // for this.
    EXPECT_TRUE(block.lines.empty());
    EXPECT_EQ(block.height, 0.0f);
}

TEST(Measure, WidestLineOfSeveralAndGrowingWithSizeAndText) {
    const float shortLine = measureWidth(appChain(), "ab", kSize);
    const float longLine = measureWidth(appChain(), "abcdef", kSize);
    EXPECT_GT(longLine, shortLine);
    EXPECT_GT(shortLine, 0.0f);
    // The width of a text with newlines is that of its widest line, not the sum; the longest
    // stands in the middle so that neither the first nor the last line gives the answer.
    EXPECT_FLOAT_EQ(measureWidth(appChain(), "ab\nabcdef\nab", kSize), longLine);
    // The tolerance is wider than kSlack because the two widths come from different font sizes.
    EXPECT_NEAR(measureWidth(appChain(), "abcdef", 2 * kSize), 2 * longLine, 0.05f);
    // Without wrapping, trailing spaces count.
    EXPECT_GT(measureWidth(appChain(), "ab  ", kSize), shortLine);
}

}  // namespace
}  // namespace engine::text
