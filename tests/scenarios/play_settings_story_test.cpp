// SPDX-License-Identifier: GPL-3.0-or-later
// A parent's and a teacher's settings, each seen in a scripted run's trace:
// muted, names off, a lower volume, a calm globe, reduced motion, a locked
// language, no links out and no ads; and a school's file that locks a key.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/ad_services.h"
#include "scripted_run.h"

namespace {

using PlaySettingsStory = scenario::ScriptedRun;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

double yawOf(const std::string& state) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(state, m, std::regex(R"re("yaw":([-0-9.e]+))re"))) << state;
    return m.empty() ? -1 : std::stod(m[1]);
}

std::string cardPosition(const std::string& state) {
    std::smatch m;
    if (!std::regex_search(state, m, std::regex(R"re("cards":\[\{"n":\d+,"position":\[[^\]]*\])re")))
        return "";
    return m[0];
}

class PlaySettingsTap : public PlaySettingsStory {
protected:
    // Taps the visible card nearest the centre at 1 s, with the run's options
    // also for the look that finds it (a calm globe stands elsewhere).
    Lines tapCard(const std::vector<std::string>& options, const std::string& more = "", double seconds = 5) {
        std::vector<std::string> look = options;
        look.insert(look.end(), {"--seconds", "1"});
        const Lines first = run(look, "");
        EXPECT_EQ(status_, 0) << err_;
        const int state = indexOf(first, "\"ev\":\"state\"");
        EXPECT_GE(state, 0);
        if (state < 0) return {};
        const auto [n, pixel] = centralCard(first[static_cast<size_t>(state)]);
        EXPECT_GE(n, 0) << "no card is visible";
        card_ = std::to_string(n);
        std::vector<std::string> args = options;
        args.insert(args.end(), {"--seconds", std::to_string(seconds)});
        const Lines lines = run(args, "at 1 tap " + std::to_string(pixel.first) + " " +
                                          std::to_string(pixel.second) + "\n" + more);
        EXPECT_EQ(status_, 0) << err_;
        return lines;
    }
    std::string card_;
};

TEST_F(PlaySettingsTap, MutedPlaysNoClipAndSaysNothingAndTheTraceShowsWhatWasKeptQuiet) {
    for (const char* language : {"en", "ja"}) {  // a recorded name, then a spoken one
        const Lines lines = tapCard({"--mute", "--language", language});
        EXPECT_TRUE(matching(lines, R"("ev":"audio","op":"play")").empty()) << language;
        EXPECT_TRUE(matching(lines, R"("ev":"speech","op":"speak")").empty()) << language;
        EXPECT_GE(indexOf(lines, R"("ev":"audio","op":"muted","clip":"call/)" + card_ + "\""), 0) << language;
    }
    const Lines english = tapCard({"--mute"});
    EXPECT_GE(indexOf(english, R"("ev":"audio","op":"muted","clip":"name/en/)" + card_ + "\""), 0);
    const Lines japanese = tapCard({"--mute", "--language", "ja"});
    EXPECT_GE(indexOf(japanese, R"("ev":"speech","op":"muted")"), 0);
}

TEST_F(PlaySettingsTap, NamesOffPlaysOnlyTheCallAtTheStoredVolume) {
    for (const char* language : {"en", "ja"}) {
        const Lines lines = tapCard(
            {"--language", language, "--set-pref", "namesSpoken=int:0", "--set-pref", "volume=int:40"});
        const Lines played = matching(lines, R"("ev":"audio","op":"play")");
        ASSERT_EQ(played.size(), 1u) << language;
        EXPECT_NE(played[0].find(R"("clip":"call/)" + card_ + R"(","volume":40})"), std::string::npos)
            << played[0];
        EXPECT_TRUE(matching(lines, R"("ev":"speech","op":"speak")").empty()) << language;
    }
    // The spoken name follows the volume too (2 is the service's full volume).
    // The store keeps the choices of the runs before: names go back on.
    const Lines spoken =
        tapCard({"--language", "ja", "--set-pref", "namesSpoken=int:1", "--set-pref", "volume=int:50"});
    const Lines speak = matching(spoken, R"("ev":"speech","op":"speak")");
    ASSERT_EQ(speak.size(), 1u);
    EXPECT_NE(speak[0].find(R"("volume":1,)"), std::string::npos) << speak[0];
}

TEST_F(PlaySettingsStory, ACalmGlobeStandsStillButADragStillTurnsIt) {
    const std::string script =
        "at 0.5 snapshot\nat 1 snapshot\n"
        "at 1.2 touch-down 0 400 400\nat 1.3 touch-move 0 500 400\nat 1.4 touch-move 0 600 400\n"
        "at 1.5 touch-up 0\nat 1.6 snapshot\nat 2.5 snapshot\n";
    for (const char* option : {"--no-spin", "--reduced-motion"}) {
        const Lines states = matching(run({option, "--seconds", "3"}, script), "\"ev\":\"state\"");
        ASSERT_EQ(states.size(), 5u) << option;
        EXPECT_EQ(yawOf(states[0]), yawOf(states[1])) << option << ": no spin of its own";
        EXPECT_NE(yawOf(states[2]), yawOf(states[1])) << option << ": the drag turned it";
        EXPECT_EQ(yawOf(states[3]), yawOf(states[2])) << option << ": and it stopped with the finger";
    }
    const Lines spinning = matching(run({"--seconds", "3"}, script), "\"ev\":\"state\"");
    ASSERT_EQ(spinning.size(), 5u);
    EXPECT_NE(yawOf(spinning[0]), yawOf(spinning[1])) << "by default the globe spins";
}

TEST_F(PlaySettingsTap, ReducedMotionMovesTheCardAtOnceInsteadOfFlying) {
    const std::string snapshots = "at 1.04 snapshot\nat 3 snapshot\n";
    const Lines calm = matching(tapCard({"--reduced-motion"}, snapshots), "\"ev\":\"state\"");
    ASSERT_GE(calm.size(), 2u);
    ASSERT_NE(cardPosition(calm[1]), "") << calm[1];
    EXPECT_EQ(cardPosition(calm[0]), cardPosition(calm[1])) << "already in front two frames after the tap";
    const Lines flying = matching(tapCard({}, snapshots), "\"ev\":\"state\"");
    ASSERT_GE(flying.size(), 2u);
    EXPECT_NE(cardPosition(flying[0]), cardPosition(flying[1])) << "by default the card is still flying";
}

TEST_F(PlaySettingsStory, ALockedLanguageBoxShowsOnlyTheCurrentLanguageAndKeepsIt) {
    // The language button at the bottom right, then German's place in the box.
    const std::string script =
        "at 0.5 click 1200 788\nat 0.8 snapshot\nat 1 click 384 180\nat 1.5 snapshot\n";
    auto buttonsOfTheBox = [this](const Lines& lines) {
        const int box = indexOf(lines, "\"ev\":\"state\"");
        std::string gui;
        for (int i = 0; i < box; ++i)
            if (lines[static_cast<size_t>(i)].find("\"ev\":\"gui\"") != std::string::npos)
                gui = lines[static_cast<size_t>(i)];
        std::vector<std::string> texts;
        const std::regex button(R"re("kind":"button","rect":\[[^\]]*\],"text":"([^"]*)")re");
        for (std::sregex_iterator it(gui.begin(), gui.end(), button), end; it != end; ++it)
            texts.push_back((*it)[1]);
        return texts;
    };
    const Lines open = run({"--seconds", "2", "--trace-gui"}, script);
    const Lines locked =
        run({"--seconds", "2", "--trace-gui", "--language", "fr", "--lock-language"}, script);
    ASSERT_EQ(status_, 0) << err_;
    const auto all = buttonsOfTheBox(open), one = buttonsOfTheBox(locked);
    EXPECT_EQ(all.size() - one.size(), 31u) << "31 of the 32 entries are gone";
    EXPECT_EQ(std::count(one.begin(), one.end(), "français"), 2) << "the button and the one entry";
    EXPECT_EQ(std::count(one.begin(), one.end(), "Deutsch"), 0);
    const int last = indexOf(locked, "\"ev\":\"state\"", indexOf(locked, "\"ev\":\"state\"") + 1);
    ASSERT_GT(last, 0);
    EXPECT_NE(locked[static_cast<size_t>(last)].find(R"("localeNumber":2,"locale":"fr/")"),
              std::string::npos);
    EXPECT_TRUE(matching(locked, "\"ev\":\"prefs\"").empty()) << "nothing is stored";
}

TEST_F(PlaySettingsTap, WithLinksOffTheBrowserIsNeverAsked) {
    // The open card's Credits button, then the gate's ring held for 3.2 s.
    const std::string gate =
        "at 4.5 tap 128 788\nat 5.2 mouse-down left 640 400\nat 8.4 mouse-up left 640 400\n";
    const Lines off = tapCard({"--no-links"}, gate, 9);
    const Lines urls = matching(off, "\"ev\":\"url\"");
    ASSERT_EQ(urls.size(), 1u) << "the gate was passed";
    EXPECT_NE(urls[0].find(R"("opened":false,"why":"links out are switched off")"), std::string::npos)
        << urls[0];
    const Lines on = matching(tapCard({}, gate, 9), "\"ev\":\"url\"");
    ASSERT_EQ(on.size(), 1u);
    EXPECT_NE(on[0].find(R"("opened":true)"), std::string::npos) << on[0];
}

TEST_F(PlaySettingsStory, WithAdsOffNoAdIsAskedFor) {
    // A build without ads (GLOBE_ADS=OFF) asks for none either way.
    if (app::adsBuiltIn()) {
        const Lines on = run({"--fps", "10", "--seconds", "65"}, "");
        EXPECT_FALSE(matching(on, "\"ev\":\"ad\"").empty()) << "an interstitial after the first minute";
    }
    const Lines off = run({"--fps", "10", "--seconds", "65", "--set-pref", "ads=int:0"}, "");
    EXPECT_TRUE(matching(off, "\"ev\":\"ad\"").empty()) << matching(off, "\"ev\":\"ad\"")[0];
}

// A school's file on XDG_CONFIG_DIRS locks the sound off: the user's stored
// choice cannot turn it on, and a bad line is one error in the trace.
TEST_F(PlaySettingsTap, ASchoolsLockedKeyBeatsTheUsersChoice) {
    const fs::path etc = dir_ / "etc";
    fs::create_directories(etc / "animal-globe");
    std::ofstream(etc / "animal-globe" / "settings.conf")
        << "# classroom\nsound = no\nspin = maybe\nlocked = sound\n";
    const char* before = std::getenv("XDG_CONFIG_DIRS");
    const std::string saved = before ? before : "";
    setenv("XDG_CONFIG_DIRS", etc.c_str(), 1);
    const Lines lines = tapCard({"--set-pref", "sound=int:1"});
    if (before) {
        setenv("XDG_CONFIG_DIRS", saved.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_DIRS");
    }
    EXPECT_TRUE(matching(lines, R"("ev":"audio","op":"play")").empty());
    EXPECT_GE(indexOf(lines, R"("ev":"audio","op":"muted")"), 0);
    const Lines errors = matching(lines, R"("level":"error")");
    const Lines bad = matching(errors, "settings.conf line 3: spin: \\\"maybe\\\" is not yes or no");
    EXPECT_EQ(bad.size(), 1u) << "one error line";
}

}  // namespace
