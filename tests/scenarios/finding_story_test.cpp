// SPDX-License-Identifier: GPL-3.0-or-later
// The finding game played through the whole app as scripted runs: the child
// presses the magnifier, hears "Where is the ...?", and taps cards on a still
// globe. Each run replays the same seed, so a run that stops after the prompt
// shows where the sought card stands, and the next run taps it there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "scripted_run.h"

namespace {

// The magnifier, in the top right corner of a 1280 x 800 screen.
constexpr const char* kMagnifier = "1212 67";

class FindingStory : public scenario::ScriptedRun {
protected:
    // The play settings of every run of a test, and the system language.
    std::vector<std::string> settings = {"--no-spin"};
    std::string language = "English";
    std::string script;
    std::vector<std::string> lines;

    double latest = 0;  // the time of the script's last line

    std::string at(double t) {
        latest = std::max(latest, t);
        std::ostringstream s;
        s.precision(10);
        s << "at " << t << " ";
        return s.str();
    }

    void play(double seconds) {
        std::vector<std::string> extra = settings;
        extra.push_back("--seconds");
        extra.push_back(std::to_string(seconds));
        lines = run(extra, script, language);
        ASSERT_EQ(status_, 0) << err_;
    }

    // The number after "key": in a line; nullopt when the line has none.
    static std::optional<double> number(const std::string& line, const std::string& key) {
        const std::regex field("\"" + key + "\":(-?[0-9.e+-]+)");
        std::smatch m;
        if (!std::regex_search(line, m, field)) return std::nullopt;
        return std::stod(m[1]);
    }

    int last(const std::string& needle) const {
        for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
            if (lines[static_cast<size_t>(i)].find(needle) != std::string::npos) return i;
        return -1;
    }

    std::vector<std::string> all(const std::string& needle) const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.find(needle) != std::string::npos) out.push_back(line);
        return out;
    }

    // Where the animal's card shows in a state record (window pixels), if it does.
    static std::optional<std::pair<int, int>> seen(const std::string& state, int animal) {
        const std::regex entry("\"" + std::to_string(animal) + "\":\\[([-0-9.e]+),([-0-9.e]+)\\]");
        const auto visible = state.find("\"visible\":");
        if (visible == std::string::npos) return std::nullopt;
        std::smatch m;
        const std::string tail = state.substr(visible);
        if (!std::regex_search(tail, m, entry)) return std::nullopt;
        return std::make_pair(static_cast<int>(std::stod(m[1])), static_cast<int>(std::stod(m[2])));
    }

    // Another card of the state record than `animal`, the nearest one to the screen's centre.
    static std::pair<int, std::pair<int, int>> other(const std::string& state, int animal) {
        const std::regex entry(R"re("(\d+)":\[([-0-9.e]+),([-0-9.e]+)\])re");
        const auto visible = state.find("\"visible\":");
        std::pair<int, std::pair<int, int>> best{-1, {0, 0}};
        double bestDistance = 1e9;
        for (std::sregex_iterator it(state.begin() + static_cast<long>(visible), state.end(), entry), end;
             it != end; ++it) {
            const int n = std::stoi((*it)[1]);
            const double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
            const double d = std::hypot(x - 640, y - 400);
            if (n != animal && d < bestDistance) {
                bestDistance = d;
                best = {n, {static_cast<int>(x), static_cast<int>(y)}};
            }
        }
        return best;
    }

    // Presses the magnifier at t and runs until the first prompt.
    void startGame(double t) {
        script += at(t) + "click " + kMagnifier + "\n";
        play(t + 1);
    }

    // The newest prompt: its time and the sought animal.
    std::pair<double, int> prompt() const {
        const int p = last("\"op\":\"prompt\"");
        EXPECT_GE(p, 0) << "a prompt is out";
        if (p < 0) return {0, -1};
        const std::string& line = lines[static_cast<size_t>(p)];
        return {*number(line, "t"), static_cast<int>(*number(line, "animal"))};
    }

    // A snapshot `after` seconds past t; the state record it writes.
    std::string snapshot(double t) {
        script += at(t) + "snapshot\n";
        play(t + 0.05);
        const int s = last("\"ev\":\"state\"");
        // The last state is the one written at the run's end: the snapshot is the one before it.
        for (int i = s - 1; i >= 0; --i)
            if (lines[static_cast<size_t>(i)].find("\"ev\":\"state\"") != std::string::npos)
                return lines[static_cast<size_t>(i)];
        return lines[static_cast<size_t>(s)];
    }

    // Taps the card of `animal` when it shows; false when it does not.
    bool tapCard(double t, int animal) {
        const std::string state = snapshot(t);
        const auto where = seen(state, animal);
        if (!where) return false;
        script +=
            at(t + 0.1) + "tap " + std::to_string(where->first) + " " + std::to_string(where->second) + "\n";
        return true;
    }

    // Taps another card than the sought one; its animal.
    int tapWrong(double t, int sought) {
        const std::string state = snapshot(t);
        const auto [n, pixel] = other(state, sought);
        EXPECT_GE(n, 0) << "another card shows";
        script +=
            at(t + 0.1) + "tap " + std::to_string(pixel.first) + " " + std::to_string(pixel.second) + "\n";
        return n;
    }

    // Answers the newest prompt right (after the hint when the card is out of
    // sight), and runs until what follows it: the next prompt or the round's
    // end. The animal it found.
    int answerRight() {
        const auto [t, sought] = prompt();
        double now = std::max(t + 0.5, latest + 0.3);
        if (!tapCard(now, sought)) {
            tapWrong(now, sought);
            tapWrong(now + 0.5, sought);
            now += 5;  // the hint turns it into sight
            if (!tapCard(now, sought)) {
                ADD_FAILURE() << "animal " << sought << " never shows";
                return sought;
            }
        }
        play(now + 8);
        return sought;
    }
};

TEST_F(FindingStory, ARoundOfRightAnswersEndsWithItsFiveAnimalsAndFillsTheStickerPage) {
    startGame(1);
    std::vector<int> asked;
    for (int turn = 0; turn < 5; ++turn) asked.push_back(answerRight());
    const int end = last("\"op\":\"round-end\"");
    ASSERT_GE(end, 0) << "the round ends";
    std::string row;
    for (const int a : asked) row += (row.empty() ? "" : ",") + std::to_string(a);
    EXPECT_NE(lines[static_cast<size_t>(end)].find("\"animals\":[" + row + "]"), std::string::npos)
        << lines[static_cast<size_t>(end)];
    EXPECT_EQ(all("\"result\":\"right\"").size(), 5u);
    EXPECT_GE(indexOf(lines, "\"clip\":\"sound/cheer\"", end), end) << "a cheer at the round's end";
    // Each right card flew in with its name, the cheerful sound and its call.
    const int right = indexOf(lines, "\"result\":\"right\"");
    const int name = indexOf(lines, "\"clip\":\"name/en/" + std::to_string(asked[0]) + "\"", right);
    const int chime = indexOf(lines, "\"clip\":\"sound/right\"", name);
    const int call = indexOf(lines, "\"clip\":\"call/" + std::to_string(asked[0]) + "\"", chime);
    EXPECT_LT(right, name);
    EXPECT_LT(name, chime);
    EXPECT_LT(chime, call);
    EXPECT_GE(indexOf(lines, R"("key":"foundAnimals")"), 0) << "the found animals are stored";

    // The next start: the same button opens the game and, pressed again, the sticker page.
    latest = 0;
    script =
        at(1) + "click " + kMagnifier + "\n" + at(2) + "click " + kMagnifier + "\n" + at(3) + "snapshot\n";
    play(3.5);
    const int state = indexOf(lines, "\"ev\":\"state\"");
    ASSERT_GE(state, 0);
    EXPECT_NE(lines[static_cast<size_t>(state)].find(R"("found":5,"stickers":true)"), std::string::npos)
        << lines[static_cast<size_t>(state)];
    // Pressed on the sticker page, it goes back to exploring.
    script += at(4) + "click " + kMagnifier + "\n" + at(5) + "snapshot\n";
    play(5.5);
    const int back = indexOf(lines, "\"ev\":\"state\"", state + 1);
    ASSERT_GT(back, state);
    EXPECT_NE(lines[static_cast<size_t>(back)].find(R"("stickers":false,"hintTurning":false,"active":false)"),
              std::string::npos)
        << lines[static_cast<size_t>(back)];
}

TEST_F(FindingStory, AWrongTapSaysThatAnimalsNameAndTheCardStaysThenTheRightOneCounts) {
    startGame(1);
    const auto [t, sought] = prompt();
    const int tapped = tapWrong(t + 0.5, sought);
    play(t + 3);
    const int wrong = last("\"result\":\"wrong\"");
    ASSERT_GE(wrong, 0);
    EXPECT_EQ(number(lines[static_cast<size_t>(wrong)], "animal"), tapped);
    const int soft = indexOf(lines, "\"clip\":\"sound/wrong\"", wrong);
    const int name = indexOf(lines, "\"clip\":\"name/en/" + std::to_string(tapped) + "\"", soft);
    EXPECT_GT(soft, wrong);
    EXPECT_GT(name, soft) << "the soft sound, then the tapped animal's own name";
    const std::string state = snapshot(t + 2.5);
    EXPECT_NE(state.find(R"("cards":[])"), std::string::npos) << "the tapped card stays on the globe";
    EXPECT_NE(state.find(R"("phase":"asking")"), std::string::npos);
    EXPECT_EQ(indexOf(lines, "\"op\":\"hint\""), -1) << "one miss brings no hint";

    ASSERT_TRUE(tapCard(t + 3, sought));
    play(t + 10);
    EXPECT_GE(indexOf(lines, "\"animal\":" + std::to_string(sought) + ",\"result\":\"right\""), 0);
    EXPECT_GE(last("\"op\":\"prompt\",\"round\":1,\"turn\":2"), 0) << "the next animal is asked";
}

TEST_F(FindingStory, TwoMissesBringTheHintWhichTurnsTheGlobeUnlessMotionIsReduced) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion");
        script.clear();
        latest = 0;
        settings =
            reduced ? std::vector<std::string>{"--reduced-motion"} : std::vector<std::string>{"--no-spin"};
        startGame(1);
        const auto [t, sought] = prompt();
        tapWrong(t + 0.5, sought);
        const std::string before = snapshot(t + 1);
        tapWrong(t + 1, sought);
        play(t + 2);
        const int hint = last("\"op\":\"hint\"");
        ASSERT_GE(hint, 0) << "two misses bring the hint";
        EXPECT_NE(lines[static_cast<size_t>(hint)].find(std::string("\"turnsGlobe\":") +
                                                        (reduced ? "false" : "true")),
                  std::string::npos);
        const std::string after = snapshot(t + 8);
        const double yawBefore = *number(before, "yaw"), yawAfter = *number(after, "yaw");
        if (reduced) {
            EXPECT_EQ(yawBefore, yawAfter) << "the card only glows";
            continue;
        }
        EXPECT_NE(after.find(R"("hintTurning":false)"), std::string::npos) << "the turn has ended";
        const auto where = seen(after, sought);
        ASSERT_TRUE(where) << "the sought card faces the child: " << after;
        // Turned toward it: the card stands near the middle of the globe's face
        // (its column through the camera), not at its rim.
        const auto wasAt = seen(before, sought);
        if (wasAt) {
            EXPECT_LE(std::abs(where->first - 640), std::abs(wasAt->first - 640) + 2);
        }
        ASSERT_TRUE(tapCard(t + 8.2, sought)) << "after the hint the child still taps it";
        play(t + 10);
        EXPECT_GE(last("\"result\":\"right\""), 0);
    }
}

TEST_F(FindingStory, AMissedAnimalReturnsWithinTheNextTwoRounds) {
    startGame(1);
    const auto [t, missed] = prompt();
    tapWrong(t + 0.5, missed);
    play(t + 1);
    answerRight();
    for (int turn = 1; turn < 5; ++turn) answerRight();
    bool back = false;
    for (int round = 2; round <= 3 && !back; ++round) {
        // The round's end waits a few seconds, then the next round's first prompt.
        play(*number(lines[static_cast<size_t>(last("\"op\":\"round-end\""))], "t") + 5);
        for (int turn = 0; turn < 5 && !back; ++turn) {
            if (prompt().second == missed) back = true;
            if (!back) answerRight();
        }
    }
    EXPECT_TRUE(back) << "animal " << missed << " is asked again";
}

TEST_F(FindingStory, EscapeInTheMiddleOfARoundGoesBackToExploring) {
    startGame(1);
    const auto [t, sought] = prompt();
    script += at(t + 0.5) + "key escape\n";
    const std::string state = snapshot(t + 1);
    EXPECT_GE(indexOf(lines, "\"op\":\"stop\",\"round\":1,\"turn\":1,\"animal\":" + std::to_string(sought)),
              0);
    EXPECT_NE(state.find(R"("playing":false)"), std::string::npos) << state;
    EXPECT_NE(state.find(R"("active":false)"), std::string::npos);
    EXPECT_EQ(indexOf(lines, R"("reason":"escape")"), -1) << "Escape ended the game, not the app";
    // Exploring again: a tap opens the card.
    const auto [n, pixel] = other(state, -1);
    script += at(t + 1.5) + "tap " + std::to_string(pixel.first) + " " + std::to_string(pixel.second) + "\n";
    const std::string open = snapshot(t + 3);
    EXPECT_NE(open.find("\"n\":" + std::to_string(n) + ","), std::string::npos) << open;
}

TEST_F(FindingStory, ALanguageChangeInTheMiddleOfARoundSaysThePromptAgain) {
    startGame(1);
    const auto [t, sought] = prompt();
    script += at(t + 2) + "click 1200 788\n" + at(t + 2.5) + "click 384 180\n";  // German
    play(t + 5);
    const int again =
        indexOf(lines, R"("op":"prompt","round":1,"turn":1)", indexOf(lines, R"("key":"locale")"));
    ASSERT_GE(again, 0) << "the prompt again";
    EXPECT_NE(lines[static_cast<size_t>(again)].find(R"("language":1,"said":true,"again":true)"),
              std::string::npos)
        << lines[static_cast<size_t>(again)];
    const int phrase = indexOf(lines, "\"clip\":\"finding/de\"");
    EXPECT_GE(phrase, 0);
    EXPECT_GT(indexOf(lines, "\"clip\":\"name/de/" + std::to_string(sought) + "\"", phrase), phrase);
}

TEST_F(FindingStory, ThePromptInEachSetting) {
    struct Case {
        const char* what;
        std::vector<std::string> settings;
        const char* language;
        const char* said;       // the prompt record's "said"
        const char* firstClip;  // the first clip it plays; "" none (the picture alone asks); "speech" none,
                                // it is spoken
        bool nameAfter;         // the recorded name follows it
    };
    const Case cases[] = {
        {"English: phrase and name", {"--no-spin"}, "English", "true", "finding/en", true},
        {"muted: the picture alone", {"--no-spin", "--mute"}, "English", "false", "", false},
        {"Thai, no voice: the call", {"--no-spin"}, "Thai", "true", "call/", false},
        {"Italian: the speech service", {"--no-spin"}, "Italian", "true", "speech", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.clear();
        latest = 0;
        settings = c.settings;
        language = c.language;
        startGame(1);
        const int p = last("\"op\":\"prompt\"");
        ASSERT_GE(p, 0);
        EXPECT_NE(lines[static_cast<size_t>(p)].find(std::string("\"said\":") + c.said), std::string::npos);
        const int sought = static_cast<int>(*number(lines[static_cast<size_t>(p)], "animal"));
        play(prompt().first + 3);
        const int clip = indexOf(lines, R"("ev":"audio","op":"play")", indexOf(lines, "\"op\":\"start\""));
        const std::string first = c.firstClip;
        if (first == "speech") {
            EXPECT_EQ(clip, -1) << "no clip: the speech service says it";
            const int spoken = indexOf(lines, R"("ev":"speech","op":"speak","text":"Dov'è )");
            ASSERT_GE(spoken, 0) << "the phrase and the name in one utterance";
            EXPECT_NE(lines[static_cast<size_t>(spoken)].find("?\""), std::string::npos)
                << lines[static_cast<size_t>(spoken)];
            continue;
        }
        if (first.empty()) {
            EXPECT_EQ(clip, -1) << "nothing is said";
            continue;
        }
        ASSERT_GE(clip, 0);
        const std::string expected = first == "call/" ? first + std::to_string(sought) : first;
        EXPECT_NE(lines[static_cast<size_t>(clip)].find("\"clip\":\"" + expected + "\""), std::string::npos)
            << lines[static_cast<size_t>(clip)];
        if (c.nameAfter) {
            EXPECT_GT(indexOf(lines, "\"clip\":\"name/en/" + std::to_string(sought) + "\"", clip), clip);
        }
    }
}

}  // namespace
