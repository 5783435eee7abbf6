#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/json.h"

TEST(Json, WritesEscapedTextAndRoundTrippingNumbers) {
    const double values[] = {0.1, 1.0 / 3.0, 13.83172, -28.616, 1e-9, 70};
    for (double v : values) {
        const std::string text = engine::Json(v).dump();
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
    const engine::Json o = engine::Json::object({{"text", "a\"b\\c\n\x01"}, {"list", engine::Json::array({1, true, nullptr})}});
    EXPECT_EQ(o.dump(), R"({"text":"a\"b\\c\n\u0001","list":[1,true,null]})");
}
