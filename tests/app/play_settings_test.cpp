// SPDX-License-Identifier: GPL-3.0-or-later
// The play settings' layers: the command line, a school's locked keys, the
// user's stored choices, the school's defaults and the built-in defaults.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/play_settings.h"
#include "engine/services/preferences.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct PrecedenceCase {
    const char* what;
    const char* file;                  // the system-wide file
    std::map<std::string, int> store;  // the user's choices
    std::vector<std::string> args;     // the command line
    bool sound;
    int volume;
    bool spin;
    bool links;
};

class PlaySettingsPrecedence : public ::testing::TestWithParam<PrecedenceCase> {};

TEST_P(PlaySettingsPrecedence, TheFirstLayerThatGivesAKeyWins) {
    const PrecedenceCase& c = GetParam();
    testutil::TempDir dir;
    engine::Log log;
    engine::CapturedLog captured;
    captured.attach(log);
    engine::PreferenceStore store(dir.path(), log);
    for (const auto& [key, value] : c.store) store.setInt(key, value);
    const app::ParseResult parsed = app::parseOptions(c.args);
    ASSERT_EQ(parsed.error, "");
    const app::SystemSettings system = app::parseSystemSettings(c.file, "settings.conf", log);
    const engine::PlaySettings s = app::resolvePlaySettings(system, &store, parsed.options.settings, log);
    EXPECT_EQ(s.sound, c.sound);
    EXPECT_EQ(s.volume, c.volume);
    EXPECT_EQ(s.spin, c.spin);
    EXPECT_EQ(s.links, c.links);
    EXPECT_EQ(captured.count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaySettingsPrecedence,
    ::testing::Values(PrecedenceCase{"BuiltInDefaults", "", {}, {}, true, 100, true, true},
                      PrecedenceCase{"SystemDefaults",
                                     "sound = no\nvolume = 30\nspin = off\nlinks = false\n",
                                     {},
                                     {},
                                     false,
                                     30,
                                     false,
                                     false},
                      PrecedenceCase{"UserBeatsSystemDefault",
                                     "sound = no\nvolume = 30\n",
                                     {{"sound", 1}, {"volume", 70}},
                                     {},
                                     true,
                                     70,
                                     true,
                                     true},
                      PrecedenceCase{"LockedSystemBeatsUser",
                                     "sound = no\nvolume = 30\nlocked = sound, volume\n",
                                     {{"sound", 1}, {"volume", 70}, {"spin", 0}},
                                     {},
                                     false,
                                     30,
                                     false,
                                     true},
                      PrecedenceCase{"LockedWithoutValueKeepsTheBuiltIn",
                                     "locked = links\n",
                                     {{"links", 0}},
                                     {},
                                     true,
                                     100,
                                     true,
                                     true},
                      PrecedenceCase{"CommandLineBeatsLockedSystem",
                                     "sound = yes\nspin = yes\nlinks = yes\nlocked = sound, spin, links\n",
                                     {{"sound", 1}},
                                     {"--mute", "--no-spin", "--no-links"},
                                     false,
                                     100,
                                     false,
                                     false},
                      PrecedenceCase{
                          "CommandLineBeatsUser", "", {{"spin", 1}}, {"--no-spin"}, true, 100, false, true}),
    [](const ::testing::TestParamInfo<PrecedenceCase>& test) { return std::string(test.param.what); });

TEST(PlaySettings, ABadValueIsOneErrorLineNamingFileLineAndKeyAndTheDefaultHolds) {
    engine::Log log;
    engine::CapturedLog captured;
    captured.attach(log);
    const app::SystemSettings system = app::parseSystemSettings(
        "# a school's file\n"
        "sound = perhaps\n"
        "volume = 101\n"
        "volume = -1\n"
        "language = xx\n"
        "spin = no   # calm\n"
        "colour = red\n"
        "locked = spin, colour\n"
        "no equals sign\n"
        "names =\n",
        "/etc/xdg/animal-globe/settings.conf", log);
    const std::vector<std::string> expected = {
        "/etc/xdg/animal-globe/settings.conf line 2: sound: \"perhaps\" is not yes or no; the default holds",
        "/etc/xdg/animal-globe/settings.conf line 3: volume: \"101\" is not a whole number from 0 to 100; "
        "the "
        "default holds",
        "/etc/xdg/animal-globe/settings.conf line 4: volume: \"-1\" is not a whole number from 0 to 100; the "
        "default holds",
        "/etc/xdg/animal-globe/settings.conf line 5: language: \"xx\" is not a language code such as en, de "
        "or "
        "zh-CN; the default holds",
        "/etc/xdg/animal-globe/settings.conf line 7: unknown setting \"colour\"",
        "/etc/xdg/animal-globe/settings.conf line 8: locked: unknown setting \"colour\"",
        "/etc/xdg/animal-globe/settings.conf line 9: not a \"key = value\" line",
        "/etc/xdg/animal-globe/settings.conf line 10: names: \"\" is not yes or no; the default holds",
    };
    ASSERT_EQ(captured.lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(captured.lines[i].text, expected[i]);

    const engine::PlaySettings s = app::resolvePlaySettings(system, nullptr, {}, log);
    EXPECT_TRUE(s.sound);
    EXPECT_EQ(s.volume, 100);
    EXPECT_TRUE(s.namesSpoken);
    EXPECT_EQ(s.language, -1);
    EXPECT_FALSE(s.spin) << "the good line after the bad ones still counts";
    EXPECT_EQ(system.locked.count("spin"), 1u);
}

TEST(PlaySettings, ABadStoredChoiceIsPassedOverWithOneErrorLine) {
    testutil::TempDir dir;
    engine::Log log;
    engine::CapturedLog captured;
    captured.attach(log);
    engine::PreferenceStore store(dir.path(), log);
    store.setInt("volume", 250);
    store.setString("sound", "loud");
    const app::SystemSettings system = app::parseSystemSettings("volume = 40\n", "settings.conf", log);
    const engine::PlaySettings s = app::resolvePlaySettings(system, &store, {}, log);
    EXPECT_EQ(s.volume, 40) << "the school's default stands in";
    EXPECT_TRUE(s.sound);
    ASSERT_EQ(captured.count(engine::LogLevel::Error), 2);
    EXPECT_NE(captured.lines[0].text.find("preferences: stored sound is not a number from 0 to 1"),
              std::string::npos)
        << captured.lines[0].text;
    EXPECT_NE(captured.lines[1].text.find("preferences: stored volume is not a number from 0 to 100"),
              std::string::npos)
        << captured.lines[1].text;
}

TEST(PlaySettings, TheLanguageComesFromTheCommandLineOrALockedFileBeforeTheStoredChoice) {
    engine::Log log;
    const auto resolve = [&log](const char* file, std::vector<std::string> args) {
        return app::resolvePlaySettings(app::parseSystemSettings(file, "settings.conf", log), nullptr,
                                        app::parseOptions(args).options.settings, log);
    };
    const engine::PlaySettings fromFile = resolve("language = fr\n", {});
    EXPECT_EQ(fromFile.language, 2);
    EXPECT_FALSE(fromFile.languageOverridesStore) << "a default only stands in for a missing choice";
    EXPECT_FALSE(fromFile.languageLocked);

    const engine::PlaySettings locked = resolve("language = zh-CN\nlocked = language\n", {});
    EXPECT_EQ(locked.language, 15);
    EXPECT_TRUE(locked.languageOverridesStore);
    EXPECT_TRUE(locked.languageLocked) << "a fixed language cannot be changed in the box";

    const engine::PlaySettings commandLine =
        resolve("language = zh-CN\nlocked = language\n", {"--language", "de"});
    EXPECT_EQ(commandLine.language, 1);
    EXPECT_TRUE(commandLine.languageOverridesStore);

    EXPECT_EQ(app::localeForCode("en"), 0);
    EXPECT_EQ(app::localeForCode("EN"), 0);
    EXPECT_EQ(app::localeForCode("zh-TW"), 31);
    EXPECT_FALSE(app::localeForCode("de/"));
    EXPECT_NE(app::parseOptions({"--language", "klingon"}).error, "");
    EXPECT_NE(app::parseOptions({"--language"}).error, "");
}

TEST(PlaySettings, TheFileIsTheFirstOneOnXdgConfigDirsAndTheWindowFollowsIt) {
    testutil::TempDir dir;
    const fs::path first = dir.path() / "first", second = dir.path() / "second";
    fs::create_directories(second / "animal-globe");
    std::ofstream(second / "animal-globe" / "settings.conf") << "fullscreen = yes\n";
    const std::string dirs = "relative/ignored:" + first.string() + ":" + second.string();
    const auto env = [&dirs](const char* name) -> const char* {
        return std::string(name) == "XDG_CONFIG_DIRS" ? dirs.c_str() : nullptr;
    };
    EXPECT_EQ(app::findSystemSettings(env), second / "animal-globe" / "settings.conf");
    fs::create_directories(first / "animal-globe");
    std::ofstream(first / "animal-globe" / "settings.conf") << "fullscreen = no\n";
    EXPECT_EQ(app::findSystemSettings(env), first / "animal-globe" / "settings.conf");
    EXPECT_EQ(app::findSystemSettings([](const char*) -> const char* { return nullptr; }).parent_path(),
              app::findSystemSettings([](const char*) -> const char* { return "/etc/xdg"; }).parent_path());

    engine::Log log;
    const app::SystemSettings system =
        app::readSystemSettings(second / "animal-globe" / "settings.conf", log);
    EXPECT_TRUE(app::resolveFullscreen(system, {}));
    EXPECT_FALSE(app::resolveFullscreen(system, app::parseOptions({"--windowed"}).options.settings));
    EXPECT_TRUE(app::resolveFullscreen({}, app::parseOptions({"--fullscreen"}).options.settings));
    EXPECT_FALSE(app::resolveFullscreen({}, {}));
}

TEST(PlaySettings, TheUsersChoicesAreStoredInOneCommitBesideTheLanguagePair) {
    testutil::TempDir dir;
    engine::Log log;
    {
        engine::PreferenceStore store(dir.path(), log);
        store.setValues({{"localeNumber", 1}, {"locale", std::string("de/")}});
        std::vector<std::string> writes;
        store.setWriteObserver([&writes](std::string_view, std::string_view key, const std::string&) {
            writes.emplace_back(key);
        });
        int renames = 0;
        store.setBeforeRenameHook([&renames] { ++renames; });
        engine::PlaySettings choices;
        choices.sound = false;
        choices.volume = 35;
        choices.spin = false;
        app::saveUserChoices(store, choices);
        EXPECT_EQ(renames, 1) << "one file replacement for all the choices";
        EXPECT_EQ(writes.size(), 8u);
    }
    engine::PreferenceStore again(dir.path(), log);
    EXPECT_EQ(again.getInt("localeNumber"), 1);
    EXPECT_EQ(again.getString("locale"), "de/") << "the language pair keeps its format";
    const engine::PlaySettings s = app::resolvePlaySettings({}, &again, {}, log);
    EXPECT_FALSE(s.sound);
    EXPECT_EQ(s.volume, 35);
    EXPECT_FALSE(s.spin);
    EXPECT_TRUE(s.links);
}

// The parents' page's changes through the keeper: what holds a setting, what
// changes at once and what the store keeps.
struct KeeperCase {
    const char* what;
    const char* file;                  // the system-wide file
    std::map<std::string, int> store;  // the user's choices before
    std::vector<std::string> args;     // the command line
    engine::PlaySetting setting;
    int value;
    engine::SettingHold holdBefore;
    bool changes;
    int liveAfter;                           // the run's setting after the choice
    std::map<std::string, int> storedAfter;  // keys the store holds after it
    std::vector<std::string> notStored;      // keys the store does not hold after it
};

class SettingsKeeper : public ::testing::TestWithParam<KeeperCase> {};

TEST_P(SettingsKeeper, AChoiceChangesTheRunAtOnceAndIsStoredUnlessTheFileLocksIt) {
    const KeeperCase& c = GetParam();
    testutil::TempDir dir;
    engine::Log log;
    engine::PreferenceStore store(dir.path(), log);
    for (const auto& [key, value] : c.store) store.setInt(key, value);
    const app::ParseResult parsed = app::parseOptions(c.args);
    ASSERT_EQ(parsed.error, "");
    const app::SystemSettings system = app::parseSystemSettings(c.file, "settings.conf", log);
    engine::PlaySettings live = app::resolvePlaySettings(system, &store, parsed.options.settings, log);
    app::UserChoiceKeeper keeper(live, &store, system, parsed.options.settings);
    std::vector<engine::PlaySetting> heard;
    keeper.setChangeListener([&heard](engine::PlaySetting s) { heard.push_back(s); });
    int renames = 0;
    store.setBeforeRenameHook([&renames] { ++renames; });

    EXPECT_EQ(keeper.hold(c.setting), c.holdBefore);
    EXPECT_EQ(keeper.choose(c.setting, c.value), c.changes);
    EXPECT_EQ(engine::settingValue(live, c.setting), c.liveAfter);
    if (c.changes) {
        EXPECT_EQ(renames, 1) << "the choices are stored in one file replacement";
        EXPECT_EQ(heard, std::vector<engine::PlaySetting>{c.setting});
        EXPECT_NE(keeper.hold(c.setting), engine::SettingHold::CommandLine) << "the page's choice holds now";
    } else {
        EXPECT_EQ(renames, 0) << "nothing is written";
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(keeper.hold(c.setting), c.holdBefore);
    }

    // What the store holds, as the next run reads it.
    engine::PreferenceStore again(dir.path(), log);
    for (const auto& [key, value] : c.storedAfter) {
        EXPECT_TRUE(again.hasInt(key)) << key;
        EXPECT_EQ(again.getInt(key), value) << key;
    }
    for (const std::string& key : c.notStored) EXPECT_FALSE(again.hasKey(key)) << key;
}

using engine::PlaySetting;
using engine::SettingHold;

INSTANTIATE_TEST_SUITE_P(Cases, SettingsKeeper,
                         ::testing::Values(KeeperCase{"AFreeChoiceIsStoredAlone",
                                                      "",
                                                      {},
                                                      {},
                                                      PlaySetting::Sound,
                                                      0,
                                                      SettingHold::User,
                                                      true,
                                                      0,
                                                      {{"sound", 0}},
                                                      {"volume", "spin", "links", "ads"}},
                                           KeeperCase{"TheChoicesStoredBeforeAreKept",
                                                      "",
                                                      {{"spin", 0}, {"volume", 40}},
                                                      {},
                                                      PlaySetting::Links,
                                                      0,
                                                      SettingHold::User,
                                                      true,
                                                      0,
                                                      {{"spin", 0}, {"volume", 40}, {"links", 0}},
                                                      {"sound"}},
                                           KeeperCase{"AVolumeIsKeptWithinItsRange",
                                                      "",
                                                      {},
                                                      {},
                                                      PlaySetting::Volume,
                                                      150,
                                                      SettingHold::User,
                                                      true,
                                                      100,
                                                      {{"volume", 100}},
                                                      {}},
                                           KeeperCase{"ALockedKeyIsShownButNotChanged",
                                                      "sound = no\nlocked = sound\n",
                                                      {},
                                                      {},
                                                      PlaySetting::Sound,
                                                      1,
                                                      SettingHold::School,
                                                      false,
                                                      0,
                                                      {},
                                                      {"sound"}},
                                           KeeperCase{"ALockedKeyWithoutAValueLocksTheDefault",
                                                      "locked = spin\n",
                                                      {{"spin", 1}},
                                                      {},
                                                      PlaySetting::Spin,
                                                      0,
                                                      SettingHold::School,
                                                      false,
                                                      1,
                                                      {{"spin", 1}},
                                                      {}},
                                           KeeperCase{"ALockedLanguageLocksTheBoxToo",
                                                      "language = de\nlocked = language\n",
                                                      {},
                                                      {},
                                                      PlaySetting::LanguageLocked,
                                                      0,
                                                      SettingHold::School,
                                                      false,
                                                      1,
                                                      {},
                                                      {"languageLocked"}},
                                           KeeperCase{"TheFilesUnlockedDefaultGivesWay",
                                                      "links = no\n",
                                                      {},
                                                      {},
                                                      PlaySetting::Links,
                                                      1,
                                                      SettingHold::User,
                                                      true,
                                                      1,
                                                      {{"links", 1}},
                                                      {}},
                                           KeeperCase{"ACommandLineSettingGivesWayToThePage",
                                                      "",
                                                      {{"sound", 1}},
                                                      {"--mute"},
                                                      PlaySetting::Sound,
                                                      1,
                                                      SettingHold::CommandLine,
                                                      true,
                                                      1,
                                                      {{"sound", 1}},
                                                      {}},
                                           KeeperCase{"ACommandLineSettingIsNotStoredByAnotherChoice",
                                                      "",
                                                      {},
                                                      {"--mute", "--no-links"},
                                                      PlaySetting::Volume,
                                                      20,
                                                      SettingHold::User,
                                                      true,
                                                      20,
                                                      {{"volume", 20}},
                                                      {"sound", "links"}}),
                         [](const ::testing::TestParamInfo<KeeperCase>& test) {
                             return std::string(test.param.what);
                         });

}  // namespace
