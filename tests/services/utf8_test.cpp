// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Malformed forms: overlong, a surrogate, past U+10FFFF, cut off, a stray continuation byte.
const char* const kMalformed[] = {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                  "\xe8\xb1", "\x80",         "abc\xe8"};

TEST(Utf8, DecodesWellFormedTextAndRefusesMalformedBytes) {
    EXPECT_EQ(utf8::decode("aé象🐘"), std::u32string(U"aé象🐘"));
    EXPECT_EQ(utf8::decode(""), std::u32string());
    for (const char* text : kMalformed) EXPECT_FALSE(utf8::decode(text).has_value()) << "accepted " << text;
    EXPECT_EQ(utf8::decodeAt("\xf0\x9f\x90\x98", 0).codePoint, U'🐘');
    EXPECT_EQ(utf8::decodeAt("\xf0\x9f\x90", 0).length, 0u);
}

TEST(Utf8, ReplacingDecodingMarksEachBadByteAndKeepsTheOffsets) {
    std::vector<std::size_t> offsets;
    EXPECT_EQ(utf8::decodeReplacing("a\xff"
                                    "é\xe8\xb1"
                                    "b",
                                    &offsets),
              std::u32string(U"a\uFFFDé\uFFFD\uFFFDb"));
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(utf8::countCodePoints("ラクダ"), 3u);
    EXPECT_EQ(utf8::countCodePoints("ab\xff"), 3u);
}

TEST(Utf8, EncodesWhatItDecodes) {
    const std::u32string text = U"aé象🐘\u05D0\U0010FFFF";
    EXPECT_EQ(utf8::decode(utf8::encode(text)), text);
    EXPECT_EQ(utf8::encode(U"\x7F\x80\u07FF\u0800\uFFFF\U00010000"),
              "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80");
    std::string out;
    utf8::append(out, 0xD800);
    utf8::append(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD") << "a surrogate or a value past U+10FFFF becomes U+FFFD";
}

}  // namespace
