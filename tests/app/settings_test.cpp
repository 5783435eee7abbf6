// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/settings.h"
#include "support/temp_dir.h"

// Writes a settings file, loads it and compares both the settings and the log lines caught on the
// way. Loading does not fail as a whole: unusable input is logged as an error, and the fields it
// leaves unset stay empty. The capture must be attached before loading, or those lines would be
// missed.
TEST(Settings, ReadsKeyValueLinesAndReportsWhatItCannotUse) {
    const testutil::TempDir dir;
    const auto path = dir.path() / "settings.ini";
    std::ofstream(path) << "# comment\n\nprivacy_policy_url = https://example.org/p\nad_game_id=42\n"
                           "colour = blue\nno equals sign\n";
    engine::Log log;
    engine::CapturedLog captured;
    captured.attach(log);
    const app::SceneSettings s = app::loadSettings(path.string(), log);
    EXPECT_EQ(s.privacyPolicyUrl, "https://example.org/p");
    EXPECT_EQ(s.adGameId, "42");
    EXPECT_EQ(s.adUnitId, "");
    // One error for the unknown key "colour" and one for the line without "=".
    EXPECT_EQ(captured.count(engine::LogLevel::Error), 2);
    std::filesystem::remove(path);

    const app::SceneSettings none = app::loadSettings(path.string(), log);
    EXPECT_EQ(none.privacyPolicyUrl, "");
    // The capture keeps counting across loads: two from before and one for the missing file.
    EXPECT_EQ(captured.count(engine::LogLevel::Error), 3);
}

TEST(Settings, AFolderInThePlaceOfTheFileIsReportedAndGivesNoSettings) {
    const testutil::TempDir dir;
    const auto path = dir.path() / "settings.ini";
    std::filesystem::create_directories(path);
    engine::Log log;
    engine::CapturedLog captured;
    captured.attach(log);
    const app::SceneSettings s = app::loadSettings(path.string(), log);
    EXPECT_EQ(s.privacyPolicyUrl, "");
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_NE(captured.lines[0].text.find("is a folder"), std::string::npos) << captured.lines[0].text;
    std::filesystem::remove(path);
}
