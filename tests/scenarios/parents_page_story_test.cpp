// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' page in a scripted run: the gear opens only the parent gate; held,
// the gate opens the page; a switch there changes the run at once, is written to
// the store and holds in the next run; a key the system-wide file locks is shown
// but does not change; Escape closes the page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "scripted_run.h"

namespace {

using ParentsPageStory = scenario::ScriptedRun;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// On the 1280 x 800 screen the page's rows fill y 120 to 704, one below the
// other (the ads' row only in a build with ads); the switches lie at x 794 to
// 1203, the volume's plus at their right end.
#ifdef GLOBE_ADS
constexpr int kRows = 8;
#else
constexpr int kRows = 7;
#endif
std::string rowY(int row) {
    return std::to_string(120 + (584 * (2 * row + 1)) / (2 * kRows));
}

// The gear beside the "Credits" button, then the gate's ring held for 3.2 s.
const std::string kOpenThePage =
    "at 0.5 click 293 776\nat 0.7 snapshot\n"
    "at 0.8 mouse-down left 640 400\nat 4.0 mouse-up left 640 400\nat 4.2 snapshot\n";
// The "Sound of calls and names" row's switch (the first row), and Escape.
const std::string kOpenAndToggleSound =
    kOpenThePage + "at 4.5 click 998 " + rowY(0) + "\nat 4.8 snapshot\nat 5.0 key escape\nat 5.3 snapshot\n";

bool has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

TEST_F(ParentsPageStory, TheGateOpensThePageWhoseSwitchChangesTheRunAndTheStore) {
    const Lines lines = run({"--seconds", "5.5"}, kOpenAndToggleSound);
    ASSERT_EQ(status_, 0) << err_;
    const Lines states = matching(lines, "\"ev\":\"state\"");
    ASSERT_GE(states.size(), 4u);
    EXPECT_TRUE(has(states[0], R"("parentGateOpen":true)")) << "a tap on the gear opens only the gate";
    EXPECT_TRUE(has(states[0], R"("parentsPageAppear":false)"));
    EXPECT_TRUE(has(states[1], R"("parentGateOpen":false)")) << states[1];
    EXPECT_TRUE(has(states[1], R"("parentsPageAppear":true)")) << "held, the gate opens the page";
    EXPECT_TRUE(has(states[2], R"("parentsPageAppear":true)")) << "a switch leaves the page open";
    EXPECT_TRUE(has(states[3], R"("parentsPageAppear":false)")) << "Escape closes the page";
    EXPECT_TRUE(has(states[3], R"("creditsBoxAppear":false,"languageBoxAppear":false)")) << states[3];

    const Lines changes = matching(lines, "\"ev\":\"setting\"");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(has(changes[0], R"("key":"sound","value":0)")) << changes[0];
    const Lines writes = matching(lines, "\"ev\":\"prefs\"");
    ASSERT_EQ(writes.size(), 1u) << "only the changed choice is written";
    EXPECT_TRUE(has(writes[0], R"("op":"set-int","key":"sound","value":"0")")) << writes[0];

    engine::Log log;
    const engine::PreferenceStore store(dir_ / "prefs", log);
    EXPECT_TRUE(store.hasInt("sound"));
    EXPECT_EQ(store.getInt("sound", 1), 0);
    EXPECT_FALSE(store.hasKey("volume")) << "an untouched choice stays with the defaults";

    // The next run starts muted: a tap on a card plays nothing.
    const Lines first = run({"--seconds", "1"}, "");
    const int state = indexOf(first, "\"ev\":\"state\"");
    ASSERT_GE(state, 0);
    const auto [card, pixel] = centralCard(first[static_cast<size_t>(state)]);
    ASSERT_GE(card, 0);
    const Lines tapped = run({"--seconds", "4"}, "at 1 tap " + std::to_string(pixel.first) + " " +
                                                     std::to_string(pixel.second) + "\n");
    EXPECT_TRUE(matching(tapped, R"("ev":"audio","op":"play")").empty());
    EXPECT_FALSE(matching(tapped, R"("ev":"audio","op":"muted","clip":"call/)").empty());
}

TEST_F(ParentsPageStory, LessMotionStopsTheGlobeAtOnceAndThePlusAtFullVolumeWritesNothing) {
    // The page's fifth row ("Less motion"), then the volume's plus (already at 100).
    const std::string script = kOpenThePage + "at 4.5 click 998 " + rowY(4) + "\nat 4.7 click 1180 " +
                               rowY(1) + "\nat 5.0 key escape\nat 5.5 snapshot\nat 6.5 snapshot\n";
    const Lines lines = run({"--seconds", "7"}, script);
    ASSERT_EQ(status_, 0) << err_;
    const Lines changes = matching(lines, "\"ev\":\"setting\"");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(has(changes[0], R"("key":"reducedMotion","value":1)")) << changes[0];
    EXPECT_EQ(matching(lines, "\"ev\":\"prefs\"").size(), 1u);
    Lines states = matching(lines, "\"ev\":\"state\"");
    ASSERT_GE(states.size(), 4u);
    states.erase(states.begin(), states.begin() + 2);  // the gate's and the page's
    for (const std::string& state : states) EXPECT_TRUE(has(state, R"("rotation":0,)")) << state;
    const std::string yaw = R"("yaw":)";
    EXPECT_EQ(states[0].substr(states[0].find(yaw), 20), states[1].substr(states[1].find(yaw), 20))
        << "the globe stands still after the page closed";
}

TEST_F(ParentsPageStory, AKeyTheSystemFileLocksIsShownButDoesNotChange) {
    const fs::path etc = dir_ / "etc";
    fs::create_directories(etc / "animal-globe");
    std::ofstream(etc / "animal-globe" / "settings.conf") << "sound = yes\nlocked = sound\n";
    const ScopedEnv env("XDG_CONFIG_DIRS", etc.string());
    const Lines lines = run({"--seconds", "5.5", "--trace-gui"}, kOpenAndToggleSound);
    ASSERT_EQ(status_, 0) << err_;
    EXPECT_TRUE(matching(lines, "\"ev\":\"setting\"").empty());
    EXPECT_TRUE(matching(lines, "\"ev\":\"prefs\"").empty()) << "nothing is written";

    // The page as drawn when the switch was pressed: the locked row says why,
    // and its switch is shown on but takes no press.
    const int page =
        indexOf(lines, R"("parentsPageAppear":true)", indexOf(lines, R"("parentsPageAppear":true)") + 1);
    ASSERT_GT(page, 0);
    std::string gui;
    for (int i = 0; i < page; ++i)
        if (has(lines[static_cast<size_t>(i)], "\"ev\":\"gui\"")) gui = lines[static_cast<size_t>(i)];
    EXPECT_TRUE(has(gui, R"("text":"Locked on this computer")")) << gui.substr(0, 400);
    const size_t sound = gui.find(R"("text":"Sound of calls and names")");
    ASSERT_NE(sound, std::string::npos);
    const size_t button = gui.find(R"("kind":"button")", sound);
    ASSERT_NE(button, std::string::npos);
    const std::string control = gui.substr(button, gui.find('}', button) - button);
    EXPECT_TRUE(has(control, R"("text":"On")")) << control;
    EXPECT_TRUE(has(control, R"("takesInput":false)")) << control;
}

}  // namespace
