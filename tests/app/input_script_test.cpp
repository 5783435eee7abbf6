// SPDX-License-Identifier: GPL-3.0-or-later
// The input script parser: what it refuses, and that it names the line.

#include "app/input_script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

bool parse(const std::string& text, std::string* error) {
    std::istringstream in(text);
    app::InputScript script;
    return app::parseInputScript(in, &script, error);
}

TEST(InputScript, RefusesNumbersThatAreNotFiniteOrOutOfRangeAndNamesTheLine) {
    const char* const bad[] = {
        "at nan tap 10 10",
        "at inf tap 10 10",
        "at -1 tap 10 10",
        "at 1e999 tap 10 10",
        "at 1 tap nan 10",
        "at 1 tap 10 -nan",
        "at 1 tap inf 10",
        "at 1 tap 10 infinity",
        "at 1 touch-down 0 1e39 5",
        "at 1 touch-move 0 5 -1e7",
        "at 1 mouse-down left 1e300 5",
        "at 1 click 5 NAN",
        "at 1 touch-down 99999999999 5 5",
        "at 1 resize 15 800",
        "at 1 resize 1280 16385",
        "at 1 resize 1280.5 800",
        "at 1 resize 1280",
        "at 1 key f12",
    };
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(parse("at 0 tap 1 1\n" + std::string(line) + "\n", &error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
    }
}

// The ends are finite but large: a coordinate of -1000000 passes here while -1e7 is refused above,
// so the limit lies between.
TEST(InputScript, TakesLargeButFinitePositionsAndTimes) {
    std::string error;
    EXPECT_TRUE(parse("at 0 tap -1000000 1000000\nat 1e9 touch-down 3 0.5 1e5\nat 1e9 touch-up 3\n", &error))
        << error;
}

TEST(InputScript, AResizeIsDueInItsFrameAndTheKeyboardsKeysAreKnown) {
    std::istringstream in(
        "at 0 key tab\nat 0 key-down shift\nat 0 key enter\nat 0 key space\nat 1 resize 540 1170\n");
    app::InputScript script;
    std::string error;
    ASSERT_TRUE(app::parseInputScript(in, &script, &error)) << error;
    app::InputScriptPlayer player(std::move(script));
    EXPECT_FALSE(player.take(0).resize);
    const auto due = player.take(1);
    ASSERT_TRUE(due.resize);
    EXPECT_EQ(*due.resize, (engine::Vec2{540, 1170}));
}

}  // namespace
