// SPDX-License-Identifier: GPL-3.0-or-later
// A child's story through the whole app, as a scripted run: tap a figure, hear
// its name and then its call, choose German in the language box and hear the
// name again, close the card with Escape, and find the choice kept next time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_run.h"

namespace {

using TapStory = scenario::ScriptedRun;

// Three runs share one folder: the first finds out where a card stands, the second plays the story
// on it, and the third checks what was stored. All use the fixture's fixed seed and window size,
// so a position read from the first run can be tapped in the second.
TEST_F(TapStory, TapHearChooseGermanEscapeAndTheChoiceIsKept) {
    // Where the figures stand one second in, as a user would see them.
    auto first = run({"--seconds", "1"}, "");
    ASSERT_EQ(status_, 0) << err_;
    const auto [n, pixel] = centralCard(first[static_cast<size_t>(indexOf(first, "\"ev\":\"state\""))]);
    ASSERT_GE(n, 0) << "no card is visible";
    const std::string N = std::to_string(n);

    // The tap comes at second 1, the moment for which the first run gave the position. A pixel of
    // {600, 410} makes the line "at 1 tap 600 410". The two snapshots, at 4 and 11, supply the
    // state records examined below, one with the card open and one after Escape.
    const std::string script = "at 1 tap " + std::to_string(pixel.first) + " " +
                               std::to_string(pixel.second) +
                               "\n"
                               "at 4 snapshot\n"
                               "at 4.5 click 1200 788\n"  // the language button, bottom right
                               "at 5 click 384 180\n"     // German: left column, second row
                               "at 8 key escape\n"
                               "at 11 snapshot\n";
    auto lines = run({"--seconds", "12"}, script);
    ASSERT_EQ(status_, 0) << err_;

    // The closing quote belongs to the needle: without it, card 3 would also match the clip of
    // card 30.
    const int name = indexOf(lines, R"("ev":"audio","op":"play","clip":"name/en/)" + N + "\"");
    ASSERT_GE(name, 0) << "the English name is said";
    // Searching from the name's line proves the order, and a missing call gives -1, which fails
    // the comparison as well.
    const int call = indexOf(lines, R"("ev":"audio","op":"play","clip":"call/)" + N + "\"", name);
    ASSERT_GT(call, name) << "then the call plays";
    const int open = indexOf(lines, "\"ev\":\"state\"", call);
    ASSERT_GT(open, 0);
    EXPECT_NE(lines[static_cast<size_t>(open)].find("\"n\":" + N + ","), std::string::npos)
        << "the card is open";
    EXPECT_NE(lines[static_cast<size_t>(open)].find(R"("zoomed":true,"showAnimalName":true)"),
              std::string::npos);

    // Both searches start at the top of the trace, so comparing the two indexes shows which write
    // came first.
    const int storedNumber =
        indexOf(lines, R"("ev":"prefs","op":"set-int","key":"localeNumber","value":"1")");
    const int storedLocale = indexOf(lines, R"("ev":"prefs","op":"set-string","key":"locale","value":"de/")");
    ASSERT_GE(storedNumber, 0) << "the choice is stored";
    EXPECT_GT(storedLocale, storedNumber) << "localeNumber before locale";
    // The search begins at the stored locale, so only a German name spoken after the choice
    // counts.
    EXPECT_GT(indexOf(lines, R"("clip":"name/de/)" + N + "\"", storedLocale), storedLocale)
        << "the name is said again in German";

    // Starting at open + 1 steps over the snapshot of the open card and reaches the next state
    // record.
    const int closed = indexOf(lines, "\"ev\":\"state\"", open + 1);
    ASSERT_GT(closed, open);
    const std::string& s = lines[static_cast<size_t>(closed)];
    EXPECT_NE(s.find(R"("cards":[])"), std::string::npos) << "the card is back on the globe: " << s;
    EXPECT_NE(s.find(R"("localeNumber":1,"locale":"de/")"), std::string::npos);
    EXPECT_NE(s.find(R"("stopTheEarth":false,"animalCardOpen":false)"), std::string::npos);
    // Here -1 is the wanted result: no quit with the reason "escape" may appear anywhere in the
    // trace.
    EXPECT_EQ(indexOf(lines, R"("ev":"quit","reason":"escape")"), -1)
        << "Escape closed the card, not the app";

    // The next start keeps the choice over the device's English.
    auto next = run({"--frames", "2"}, "");
    ASSERT_EQ(status_, 0) << err_;
    // This run has an empty script and still passes English as the system language, so German can
    // only come from the preference folder.
    EXPECT_GE(indexOf(next, R"("localeNumber":1,"locale":"de/")"), 0);
}

// Both runs get Italian as the system language, so the position is measured under the same
// settings as the tap.
TEST_F(TapStory, InItalianTheNameIsSpokenByTheSpeechService) {
    auto first = run({"--seconds", "1"}, "", "Italian");
    ASSERT_EQ(status_, 0) << err_;
    const auto [n, pixel] = centralCard(first[static_cast<size_t>(indexOf(first, "\"ev\":\"state\""))]);
    ASSERT_GE(n, 0);
    auto lines =
        run({"--seconds", "3"},
            "at 1 tap " + std::to_string(pixel.first) + " " + std::to_string(pixel.second) + "\n", "Italian");
    ASSERT_EQ(status_, 0) << err_;
    const int init = indexOf(lines, R"("ev":"speech","op":"init")");
    const int language = indexOf(lines, R"("ev":"speech","op":"set-language","name":"Italian")");
    const int speak = indexOf(lines, R"("ev":"speech","op":"speak","text":")");
    ASSERT_GE(init, 0);
    // Each index must exceed the one before, so a missing line (-1) fails just as a wrong order
    // does.
    ASSERT_GT(language, init);
    ASSERT_GT(speak, language);
    EXPECT_NE(lines[static_cast<size_t>(speak)].find(
                  R"("id":"speech_1","stream":3,"volume":2,"pan":0,"queue":false)"),
              std::string::npos)
        << lines[static_cast<size_t>(speak)];
    EXPECT_GT(indexOf(lines, R"("ev":"audio","op":"play","clip":"call/)" + std::to_string(n) + "\"", speak),
              speak)
        << "the call plays once the card has arrived";
}

}  // namespace
