// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted runs with the keyboard alone: Tab brings the ring to a card and
// Enter opens it, the arrows move the ring to a card that lies that way while
// the globe holds still, a language is chosen in the box with the keys, Escape
// closes one thing at a time, and a run without keys shows no ring at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "scripted_run.h"

namespace {

using KeyboardStory = scenario::ScriptedRun;

struct Focus {
    std::string item;
    double x = 0, y = 0;  // the centre of the item's rectangle (window pixels, y down)
};

// The ring's places in the order the trace tells them (shown records only).
std::vector<Focus> focusMoves(const std::vector<std::string>& lines) {
    const std::regex record(
        R"re("ev":"focus","shown":true,"item":"([^"]*)","rect":\[([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\])re");
    std::vector<Focus> out;
    for (const std::string& line : lines) {
        std::smatch m;
        // Only the short focus records: std::regex is slow and deep on long lines.
        if (line.find("\"ev\":\"focus\"") == std::string::npos || !std::regex_search(line, m, record))
            continue;
        out.push_back({m[1], std::stod(m[2]) + std::stod(m[4]) / 2, std::stod(m[3]) + std::stod(m[5]) / 2});
    }
    return out;
}

std::vector<std::string> states(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.find("\"ev\":\"state\"") != std::string::npos) out.push_back(line);
    return out;
}

double yawOf(const std::string& state) {
    const auto at = state.find("\"yaw\":");
    return at == std::string::npos ? NAN : std::stod(state.substr(at + 6, 32));
}

bool has(const std::string& line, const std::string& needle) {
    return line.find(needle) != std::string::npos;
}

TEST_F(KeyboardStory, TabBringsTheRingToTheMiddleCardAndEnterOpensIt) {
    const auto lines = run({}, "at 3 key tab\nat 3 snapshot\nat 3.5 key enter\nat 6 snapshot\nat 6.1 quit\n");
    ASSERT_EQ(status_, 0) << err_;
    const auto moves = focusMoves(lines);
    ASSERT_FALSE(moves.empty()) << "Tab showed no ring";
    std::smatch m;
    ASSERT_TRUE(std::regex_match(moves[0].item, m, std::regex(R"(Animal (\d+))"))) << moves[0].item;
    const int card = std::stoi(m[1]);
    const auto snapshots = states(lines);
    ASSERT_GE(snapshots.size(), 2u);
    EXPECT_EQ(centralCard(snapshots[0]).first, card) << "the ring starts on the card nearest the middle";

    EXPECT_TRUE(has(snapshots[1], "\"animalNumber\":" + std::to_string(card) + ","));
    EXPECT_TRUE(has(snapshots[1], "\"animalCardOpen\":true"));
    EXPECT_GE(indexOf(lines, R"("ev":"audio","op":"play","clip":"name/en/)" + std::to_string(card) + "\""), 0)
        << "its name is said as for a tap";
}

// Each arrow moves the ring to a card that lies that way from the first one,
// and turns the globe no more; with no ring the arrows turn it as before, and
// D turns it with the ring too.
TEST_F(KeyboardStory, TheArrowsMoveTheRingThatWayAndTurnTheGlobeOnlyWithoutIt) {
    const struct {
        const char* key;
        double dx, dy;  // the direction on the window
    } arrows[] = {{"left", -1, 0}, {"right", 1, 0}, {"up", 0, -1}, {"down", 0, 1}};
    for (const auto& arrow : arrows) {
        const std::string key = arrow.key;
        const auto lines = run({}, "at 3 key tab\nat 3 snapshot\nat 3.5 key-down " + key + "\nat 4 key-up " +
                                       key + "\nat 4.5 snapshot\nat 4.6 quit\n");
        ASSERT_EQ(status_, 0) << err_;
        const auto moves = focusMoves(lines);
        ASSERT_EQ(moves.size(), 2u) << key << ": one move for one press, however long it is held";
        const double forward = (moves[1].x - moves[0].x) * arrow.dx + (moves[1].y - moves[0].y) * arrow.dy;
        const double across =
            std::fabs((moves[1].x - moves[0].x) * arrow.dy - (moves[1].y - moves[0].y) * arrow.dx);
        EXPECT_GT(forward, 0) << key << ": from " << moves[0].item << " to " << moves[1].item;
        EXPECT_LE(across, forward * 1.75) << key << ": within 60 degrees of the arrow";
        const auto snapshots = states(lines);
        EXPECT_EQ(yawOf(snapshots[0]), yawOf(snapshots[1]))
            << key << ": the globe holds still under the ring";
    }

    const auto lines =
        run({}, "at 3 snapshot\nat 3 key-down right\nat 3.5 key-up right\nat 3.5 snapshot\nat 3.6 quit\n");
    ASSERT_EQ(status_, 0) << err_;
    const auto snapshots = states(lines);
    EXPECT_NE(yawOf(snapshots[0]), yawOf(snapshots[1])) << "without the ring the arrows turn the globe";
    EXPECT_LT(indexOf(lines, "\"ev\":\"focus\""), 0);

    // D turns it under the ring too, and the ring stays.
    const auto turned =
        run({},
            "at 3 key tab\nat 3 snapshot\nat 3.1 key-down d\nat 3.5 key-up d\nat 3.5 snapshot\n"
            "at 4 snapshot\nat 4.1 quit\n");
    ASSERT_EQ(status_, 0) << err_;
    const auto s = states(turned);
    EXPECT_NE(yawOf(s[0]), yawOf(s[1])) << "D turns the globe under the ring";
    EXPECT_EQ(yawOf(s[1]), yawOf(s[2])) << "and it holds still again once D lets go";
    EXPECT_LT(indexOf(turned, R"("ev":"focus","shown":false)"), 0);
}

TEST_F(KeyboardStory, ALanguageIsChosenInTheBoxWithTheKeys) {
    // Shift+Tab starts at the end of the reading order: the strip's language button.
    const auto lines =
        run({},
            "at 3 key-down shift\nat 3.1 key tab\nat 3.2 key-up shift\n"
            "at 3.5 key enter\nat 4 key down\nat 4.5 key space\nat 5.5 snapshot\nat 5.6 quit\n");
    ASSERT_EQ(status_, 0) << err_;
    const auto moves = focusMoves(lines);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].item, "English");
    EXPECT_EQ(moves[1].item, "English") << "the box opens with the ring on the current language";
    EXPECT_LT(moves[1].y, 400) << "the entry in the box, not the strip's button";
    EXPECT_EQ(moves[2].item, "Deutsch") << "the entry below it";
    EXPECT_GE(indexOf(lines, R"("ev":"prefs","op":"set-int","key":"localeNumber","value":"1")"), 0);
    const std::string state = states(lines).at(0);
    EXPECT_TRUE(has(state, R"("localeNumber":1,"locale":"de/")"));
    EXPECT_TRUE(has(state, R"("languageBoxAppear":false)")) << "choosing closes the box";
}

// A card open (the ring goes to the card's "Credits" as the card leaves the
// globe, and Tab on to the language button) and the language box over it:
// each Escape closes one thing, the
// box, then the card, then the ring, and only then does the app hear it.
TEST_F(KeyboardStory, EscapeClosesOneThingAtATime) {
    const auto lines =
        run({},
            "at 3 key tab\nat 3.2 key enter\n"
            "at 5 key tab\nat 5.5 key enter\n"
            "at 6 snapshot\nat 6.5 key escape\nat 7 snapshot\nat 7.5 key escape\nat 10 snapshot\n"
            "at 10.5 key escape\nat 11 snapshot\nat 11.5 key escape\nat 12 snapshot\n");
    ASSERT_EQ(status_, 0) << err_;
    const auto moves = focusMoves(lines);
    ASSERT_GE(moves.size(), 2u);
    ASSERT_TRUE(std::any_of(moves.begin(), moves.end(), [](const Focus& f) {
        return f.item == "English" && f.y < 700;
    })) << "the ring came to the language box's entry";
    const auto s = states(lines);
    ASSERT_GE(s.size(), 4u);
    EXPECT_TRUE(has(s[0], R"("languageBoxAppear":true)") && has(s[0], R"("animalCardOpen":true)"));
    EXPECT_TRUE(has(s[1], R"("languageBoxAppear":false)") && has(s[1], R"("animalCardOpen":true)"));
    EXPECT_TRUE(has(s[2], R"("animalCardOpen":false)"));
    // The third Escape hides the ring: between the third and the fourth snapshot.
    const int hidden = indexOf(lines, R"("ev":"focus","shown":false)");
    const int third = indexOf(lines, s[2]), fourth = indexOf(lines, s[3]);
    EXPECT_GT(hidden, third);
    EXPECT_LT(hidden, fourth);
    EXPECT_TRUE(has(s[3], R"("animalCardOpen":false)"));
    EXPECT_GE(indexOf(lines, R"("ev":"quit","reason":"escape")"), 0) << "the fourth reaches the app";
}

// The parents' page from the keyboard alone: Shift+Tab twice brings the ring
// to the gear, Enter opens the gate with the ring on its circle, and Enter or
// Space held there for three seconds passes it, as a finger's hold does; a
// shorter hold, two short ones, or the ring moved off the circle mid-hold
// pass nothing.
TEST_F(KeyboardStory, AHeldKeyOnTheGatesCirclePassesItAsAFingersHoldDoes) {
    const std::string toTheGate =
        "at 1 key-down shift\nat 1.1 key tab\nat 1.2 key tab\nat 1.3 key-up shift\nat 1.5 key enter\n"
        "at 1.8 snapshot\n";
    const struct {
        const char* what;
        std::string keys;
        bool passes;
    } cases[] = {
        {"Enter held 3.2 s", "at 2 key-down enter\nat 5.2 key-up enter\n", true},
        {"Space held 3.2 s", "at 2 key-down space\nat 5.2 key-up space\n", true},
        {"Enter held 1 s", "at 2 key-down enter\nat 3 key-up enter\n", false},
        {"two holds of 2 s",
         "at 2 key-down enter\nat 4 key-up enter\nat 4.1 key-down space\nat 6.1 key-up space\n", false},
        {"Tab mid-hold", "at 2 key-down enter\nat 3 key tab\nat 5.5 key-up enter\n", false},
    };
    for (const auto& c : cases) {
        const auto lines = run({}, toTheGate + c.keys + "at 6.5 snapshot\nat 6.6 quit\n");
        ASSERT_EQ(status_, 0) << c.what << ": " << err_;
        const auto moves = focusMoves(lines);
        ASSERT_GE(moves.size(), 3u) << c.what;
        EXPECT_EQ(moves[1].item, "parents-page-gear") << c.what;
        EXPECT_EQ(moves[2].item, "For grown-ups: press and hold the circle")
            << c.what << ": the gate opens with the ring on its circle";
        const auto s = states(lines);
        ASSERT_GE(s.size(), 2u) << c.what;
        EXPECT_TRUE(has(s[0], R"("parentGateOpen":true)"))
            << c.what << ": the gear's Enter opens only the gate";
        EXPECT_TRUE(has(s[0], R"("parentsPageAppear":false)")) << c.what;
        EXPECT_EQ(has(s[1], R"("parentsPageAppear":true)"), c.passes) << c.what;
        EXPECT_EQ(has(s[1], R"("parentGateOpen":true)"), !c.passes) << c.what;
    }
}

// A run without keys has no ring and no focus record, and a tap hides a ring
// that Tab showed.
TEST_F(KeyboardStory, TheRingIsTheKeyboardsAlone) {
    const auto quiet = run({}, "at 3 tap 640 400\nat 4 tap 100 100\nat 5 quit\n");
    ASSERT_EQ(status_, 0) << err_;
    EXPECT_LT(indexOf(quiet, "\"ev\":\"focus\""), 0);

    const auto lines = run({"--trace-gui"}, "at 3 key tab\nat 4 tap 100 100\nat 5 quit\n");
    ASSERT_EQ(status_, 0) << err_;
    const int hidden = indexOf(lines, R"("ev":"focus","shown":false)");
    ASSERT_GE(hidden, 0);
    EXPECT_TRUE(has(lines[static_cast<size_t>(hidden)], "\"frame\":240,"));
    EXPECT_GE(indexOf(lines, R"("kind":"focus-ring")"), 0);
    EXPECT_LT(indexOf(lines, R"("kind":"focus-ring")", hidden), 0) << "no ring drawn after the tap";
}

}  // namespace
