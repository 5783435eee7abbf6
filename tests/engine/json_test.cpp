// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/json.h"

// Checks the text that dump() writes: numbers must parse back to the identical double, strings
// must be escaped, and malformed UTF-8 must be replaced.
TEST(Json, WritesEscapedTextAndRoundTrippingNumbers) {
    const double values[] = {0.1, 1.0 / 3.0, 13.83172, -28.616, 1e-9, 70};
    for (double v : values) {
        const std::string text = engine::Json(v).dump();
        // The comparison is exact, with no tolerance, so dump() has to write enough digits for
        // values such as 1.0 / 3.0.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
    const engine::Json o =
        engine::Json::object({{"text", "a\"b\\c\n\x01"}, {"list", engine::Json::array({1, true, nullptr})}});
    EXPECT_EQ(o.dump(), R"({"text":"a\"b\\c\n\u0001","list":[1,true,null]})");
}

TEST(Json, ReplacesEveryByteThatIsNotWellFormedUtf8) {
    // In these cases each rejected byte becomes its own U+FFFD (EF BF BD) rather than one for the
    // whole sequence: the cut E4 B8 gives two, and the text after it is kept.
    const struct {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"well formed", "Eisbär 中國 🐻", "\"Eisbär 中國 🐻\""},
        {"stray continuation byte", "a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"lead byte without its continuation", "a\xC3", "\"a\xEF\xBF\xBD\""},
        {"cut three-byte sequence", "\xE4\xB8z", "\"\xEF\xBF\xBD\xEF\xBF\xBDz\""},
        {"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"lone 0xFF", "\xFF", "\"\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Json(c.in).dump(), c.out) << c.what;
}
