// SPDX-License-Identifier: GPL-3.0-or-later
// Faces found through fontconfig by family and style, as the pack names them.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/font_lookup.h"

namespace {

using engine::text::findFace;

TEST(FontLookup, FindsAnInstalledFaceByFamilyAndStyleAndNoOtherFamily) {
    const auto bold = findFace("Noto Sans", "Bold");
    ASSERT_TRUE(bold);
    EXPECT_EQ(std::filesystem::path(bold->path).filename(), "NotoSans-Bold.ttf");
    // A face of a collection comes with its index.
    const auto korean = findFace("Noto Sans CJK KR", "Regular");
    ASSERT_TRUE(korean);
    EXPECT_EQ(std::filesystem::path(korean->path).filename(), "NotoSansCJK-Regular.ttc");
    EXPECT_EQ(korean->index, 1);
    // No stand-in from another family, and no other style of this one.
    EXPECT_FALSE(findFace("No Such Family Anywhere", "Regular"));
    EXPECT_FALSE(findFace("Noto Sans", "Extra Wobbly"));
    EXPECT_FALSE(findFace("", "Regular"));
}

TEST(FontLookup, ReferencesAreFamilyTabStyle) {
    std::string family, style;
    ASSERT_TRUE(engine::text::parseFaceReference(engine::text::faceReference("Noto Sans CJK JP", "Bold"),
                                                 &family, &style));
    EXPECT_EQ(family, "Noto Sans CJK JP");
    EXPECT_EQ(style, "Bold");
    for (const char* bad : {"NotoSans-Regular.ttf", "\tBold", "a\tb\tc"})
        EXPECT_FALSE(engine::text::parseFaceReference(bad, &family, &style)) << bad;
}

}  // namespace
