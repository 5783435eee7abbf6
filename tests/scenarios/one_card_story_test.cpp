// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted runs around the open card: a second card tapped while the first one
// flies in stays on the globe, and a language entry that lies over the open card
// chooses the language while the card stays open and says its name again.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "scripted_run.h"

namespace {

using OneCardStory = scenario::ScriptedRun;
using Pixel = std::pair<int, int>;

// Every visible card of a state record, with its pixel.
std::vector<std::pair<int, Pixel>> visibleCards(const std::string& state) {
    // An entry such as "12":[640.5,400.2] becomes card 12 at pixel 640, 400. The search starts at
    // the `visible` key, so entries of the same form earlier in the record are left out.
    const std::regex entry(R"re("(\d+)":\[([-0-9.e]+),([-0-9.e]+)\])re");
    std::vector<std::pair<int, Pixel>> cards;
    const auto at = state.find("\"visible\":");
    for (std::sregex_iterator it(state.begin() + static_cast<long>(at), state.end(), entry), end; it != end;
         ++it)
        cards.push_back({std::stoi((*it)[1]),
                         {static_cast<int>(std::stod((*it)[2])), static_cast<int>(std::stod((*it)[3]))}});
    return cards;
}

// std::to_string writes six decimals, so tap(1.05, {640, 500}) gives "at 1.050000 tap 640 500" and
// a line break.
std::string tap(double t, Pixel p) {
    return "at " + std::to_string(t) + " tap " + std::to_string(p.first) + " " + std::to_string(p.second) +
           "\n";
}

// The `cards` list of a state record.
std::string cardsOf(const std::string& state) {
    // Cuts from the `cards` key up to the `visible` key, so it relies on that order in the record.
    const auto at = state.find("\"cards\":");
    return state.substr(at, state.find("\"visible\":") - at);
}

TEST_F(OneCardStory, ASecondCardTappedDuringTheFlyInStaysOnTheGlobe) {
    auto first = run({"--seconds", "1"}, "");
    ASSERT_EQ(status_, 0) << err_;
    const std::string& state = first[static_cast<size_t>(indexOf(first, "\"ev\":\"state\""))];
    const auto [a, aPixel] = centralCard(state);
    ASSERT_GE(a, 0) << "no card is visible";
    // The second card lies far from the first and from the front, where the first one flies.
    std::pair<int, Pixel> b{-1, {0, 0}};
    double farthest = 0;
    for (const auto& [n, p] : visibleCards(state)) {
        // Adds the distance from the front, taken as 640, 500, to the distance from the first
        // card. With the first card at 640, 200, a card at 1040, 200 scores 500 + 400 = 900.
        const double d = std::hypot(p.first - 640.0, p.second - 500.0) +
                         std::hypot(p.first - aPixel.first, p.second - aPixel.second);
        // Skipping `a` matters, as its own distance from the front could otherwise win. If no
        // other card is visible, b.first stays -1 and the assertion below stops the test.
        if (n != a && d > farthest) farthest = d, b = {n, p};
    }
    ASSERT_GE(b.first, 0) << "no second card is visible";

    // The second tap comes 0.05 s after the first, during the flight, and is repeated at 2.5 s
    // with the card open. The snapshots at 2 s and 5 s show the state before and after Escape.
    const std::string script = tap(1, aPixel) + tap(1.05, b.second) + "at 2 snapshot\n" + tap(2.5, b.second) +
                               "at 3 key escape\n" + "at 5 snapshot\n";
    auto lines = run({"--seconds", "5.5"}, script);
    ASSERT_EQ(status_, 0) << err_;
    const std::string A = std::to_string(a), B = std::to_string(b.first);
    EXPECT_GE(indexOf(lines, R"("clip":"name/en/)" + A + "\""), 0);
    // Covers both taps on the second card, since it searches the whole trace. The quote after the
    // number keeps card 1 from matching card 12.
    EXPECT_EQ(indexOf(lines, R"("clip":"name/en/)" + B + "\""), -1) << "the second card's name is never said";

    const int open = indexOf(lines, "\"ev\":\"state\"");
    ASSERT_GE(open, 0);
    const std::string cards = cardsOf(lines[static_cast<size_t>(open)]);
    EXPECT_NE(cards.find("\"n\":" + A + ","), std::string::npos) << cards;
    EXPECT_EQ(cards.find("\"n\":" + B + ","), std::string::npos)
        << "only the first card left the globe: " << cards;

    // Starts one line further on, or it would find the 2 s snapshot again.
    const int closed = indexOf(lines, "\"ev\":\"state\"", open + 1);
    ASSERT_GT(closed, open);
    const std::string& s = lines[static_cast<size_t>(closed)];
    EXPECT_NE(s.find(R"("cards":[])"), std::string::npos) << s;
    EXPECT_NE(s.find(R"("stopTheEarth":false,"animalCardOpen":false)"), std::string::npos) << s;
    EXPECT_EQ(indexOf(lines, R"("ev":"quit","reason":"escape")"), -1) << "one Escape closed the card only";
}

TEST_F(OneCardStory, ALanguageEntryOverTheOpenCardChoosesTheLanguageAndTheCardStays) {
    auto first = run({"--seconds", "1"}, "");
    ASSERT_EQ(status_, 0) << err_;
    const auto [a, aPixel] = centralCard(first[static_cast<size_t>(indexOf(first, "\"ev\":\"state\""))]);
    ASSERT_GE(a, 0) << "no card is visible";
    const std::string A = std::to_string(a);

    // Where the open card lies on the screen.
    auto opened = run({"--seconds", "2.5"}, tap(1, aPixel) + "at 2 snapshot\n");
    // An open card no longer lies where it was tapped, so a run of its own reads its new pixel
    // from a snapshot.
    ASSERT_EQ(status_, 0) << err_;
    Pixel front{-1, -1};
    for (const auto& [n, p] : visibleCards(opened[static_cast<size_t>(indexOf(opened, "\"ev\":\"state\""))]))
        if (n == a) front = p;
    ASSERT_GE(front.first, 0) << "the open card is not in view";

    // The tap is the same as in the run before, so the card opens at the same place. The click at
    // 2.5 s then hits whichever language entry covers it; the test does not need to know which
    // one.
    const std::string script = tap(1, aPixel) + "at 2 click 1200 788\n" +  // the language button
                               "at 2.5 click " + std::to_string(front.first) + " " +
                               std::to_string(front.second) + "\n" + "at 4 snapshot\n";
    auto lines = run({"--seconds", "4.5"}, script);
    ASSERT_EQ(status_, 0) << err_;
    // The pattern leaves the value out, so any language matches; the check below excludes only 0,
    // English.
    const int chosen = indexOf(lines, R"("ev":"prefs","op":"set-int","key":"localeNumber")");
    ASSERT_GE(chosen, 0) << "a language was chosen";
    EXPECT_EQ(lines[static_cast<size_t>(chosen)].find(R"("value":"0")"), std::string::npos)
        << "the entry over the card is not English's";
    // Said again in the new language: a clip of that animal, or the speech service.
    bool said = indexOf(lines, R"("ev":"speech","op":"speak")", chosen) > chosen;
    // Starts at the choice, so the name spoken when the card opened does not count. The clip's
    // folder is left open because the chosen language is not known; only the animal's number at
    // the end must fit.
    for (int i = chosen; i < static_cast<int>(lines.size()); ++i) {
        const std::string& line = lines[static_cast<size_t>(i)];
        said = said || (line.find(R"("ev":"audio","op":"play")") != std::string::npos &&
                        line.find("/" + A + "\"") != std::string::npos);
    }
    EXPECT_TRUE(said) << "nothing is said after the choice";

    // Searching from the choice onwards gives a state written after it.
    const std::string& s = lines[static_cast<size_t>(indexOf(lines, "\"ev\":\"state\"", chosen))];
    EXPECT_NE(cardsOf(s).find("\"n\":" + A + ","), std::string::npos) << s;
    // One needle spans two neighbouring fields, so it also depends on their order in the record.
    EXPECT_NE(s.find(R"("zoomed":true,"showAnimalName":true)"), std::string::npos)
        << "the card stays open: " << s;
    EXPECT_NE(s.find("\"animalNumber\":" + A + ","), std::string::npos) << s;
    EXPECT_NE(s.find(R"("languageBoxAppear":false)"), std::string::npos) << s;
}

}  // namespace
