// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a two-line block in a rectangle by each of the nine anchors, and
// right-to-left lines from the right.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/text/placement.h"
#include "text_test_support.h"

namespace engine::text {
namespace {

// Lines 100 and 60 wide; ascent 22, descent 8, line height 30, so 60 high.
TextBlock twoLineBlock() {
    TextBlock block;
    block.lines.resize(2);
    block.lines[0].width = 100;
    block.lines[1].width = 60;
    block.ascent = 22;
    block.descent = 8;
    block.lineHeight = 30;
    block.width = 100;
    block.height = 60;
    return block;
}

// Every expected value is absolute, so it already contains the rectangle's origin. There is no
// field for the second baseline, because the test derives it as firstBaseline plus the line height
// of 30.
struct AnchorCase {
    TextAnchor anchor;
    float firstX, secondX;  // in a rectangle at (10, 20), 200 x 100
    float firstBaseline;
};

void PrintTo(const AnchorCase& c, std::ostream* out) {
    *out << "anchor " << static_cast<int>(c.anchor);
}

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, AlignEachLineByColumnAndTheBlockByRow) {
    const AnchorCase& c = GetParam();
    const TextBlock block = twoLineBlock();
    const auto placed = placeBlock(block, 10, 20, 200, 100, c.anchor);
    // The size is asserted, not just expected, so that a wrong count ends the test before
    // placed[0] and placed[1] are read.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_FLOAT_EQ(placed[0].x, c.firstX);
    EXPECT_FLOAT_EQ(placed[1].x, c.secondX);
    EXPECT_FLOAT_EQ(placed[0].baselineY, c.firstBaseline);
    EXPECT_FLOAT_EQ(placed[1].baselineY, c.firstBaseline + 30);
    // Each placed line points into the block that was passed in and holds no copy, so the block
    // has to outlive the result.
    EXPECT_EQ(placed[0].line, &block.lines[0]);
    EXPECT_EQ(placed[1].line, &block.lines[1]);
}

// MiddleCenter traced: the block's top is 20 + (100 - 60) / 2 = 40, and the ascent of 22 puts the
// first baseline at 62. Each line is centred by its own width, so x is 10 + (200 - 100) / 2 = 60
// for the first and 10 + (200 - 60) / 2 = 80 for the second.
INSTANTIATE_TEST_SUITE_P(Nine, Anchors,
                         ::testing::Values(AnchorCase{TextAnchor::UpperLeft, 10, 10, 42},
                                           AnchorCase{TextAnchor::UpperCenter, 60, 80, 42},
                                           AnchorCase{TextAnchor::UpperRight, 110, 150, 42},
                                           AnchorCase{TextAnchor::MiddleLeft, 10, 10, 62},
                                           AnchorCase{TextAnchor::MiddleCenter, 60, 80, 62},
                                           AnchorCase{TextAnchor::MiddleRight, 110, 150, 62},
                                           AnchorCase{TextAnchor::LowerLeft, 10, 10, 82},
                                           AnchorCase{TextAnchor::LowerCenter, 60, 80, 82},
                                           AnchorCase{TextAnchor::LowerRight, 110, 150, 82}));

TEST(Anchors, RightToLeftLinesStartAtTheRight) {
    // The anchor's column is the lines' start: a right-to-left paragraph set
    // "left" ends at the rectangle's right edge, set "right" starts at its left;
    // a centred one stays centred. A left-to-right line in the block keeps its side.
    TextBlock block = twoLineBlock();
    block.lines[0].rightToLeft = true;
    const auto left = placeBlock(block, 10, 20, 200, 100, TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(left[0].x, 110);
    EXPECT_FLOAT_EQ(left[1].x, 10);
    EXPECT_FLOAT_EQ(placeBlock(block, 10, 20, 200, 100, TextAnchor::UpperRight)[0].x, 10);
    EXPECT_FLOAT_EQ(placeBlock(block, 10, 20, 200, 100, TextAnchor::MiddleCenter)[0].x, 60);
    // Set at the right, a line starts on a whole pixel.
    block.lines[0].width = 99.6f;
    EXPECT_FLOAT_EQ(placeBlock(block, 10, 20, 200, 100, TextAnchor::UpperLeft)[0].x, 110);
    // Laid out, a Hebrew paragraph is marked right to left and an English one not.
    EXPECT_TRUE(layoutText(testing::appChain(), "גלובוס החיות", 30, 0).lines[0].rightToLeft);
    EXPECT_FALSE(layoutText(testing::appChain(), "Animal Globe", 30, 0).lines[0].rightToLeft);
}

TEST(Anchors, BlockTallerThanItsRectangleOverflowsEvenlyWhenMiddle) {
    const TextBlock block = twoLineBlock();
    const auto placed = placeBlock(block, 0, 0, 200, 20, TextAnchor::MiddleCenter);
    ASSERT_EQ(placed.size(), 2u);
    // The overflow is not clamped: the block runs from -20 to 40 around a rectangle from 0 to 20,
    // which is 20 beyond each edge.
    EXPECT_FLOAT_EQ(placed[0].baselineY, -20 + 22);  // top at (20 - 60) / 2
}

TEST(Anchors, LaidOutNameSitsOnTheRectanglesBottomWhenLowerCentre) {
    // The card's name: lower-centre in a wide rectangle.
    const TextBlock block = layoutText(testing::appChain(), "Camel", 67, 1060);
    const auto placed = placeBlock(block, 10, -10, 1060, 728.8f, TextAnchor::LowerCenter);
    ASSERT_EQ(placed.size(), 1u);
    // The name's width comes from real font metrics, so the test checks the line's middle, 10 +
    // 1060 / 2 = 540, instead of a fixed x.
    EXPECT_NEAR(placed[0].x + block.lines[0].width / 2, 10 + 530, 0.01f);
    EXPECT_NEAR(placed[0].baselineY + block.descent, -10 + 728.8f, 0.01f);
}

}  // namespace
}  // namespace engine::text
