// SPDX-License-Identifier: GPL-3.0-or-later
// The narration's finished signal: once what was asked has been said and
// played to its end, whichever way the name was said; never for a stop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_world.h"

namespace {

using engine::SystemLanguage;
using gametest::GameWorld;
using gametest::WorldOptions;

struct FinishCase {
    const char* label;
    SystemLanguage language;
    const char* speech;  // a --speech mode
    bool stopAfterName;  // the card is closed while the name is said
    int reports;         // how often the finish is reported
};

std::ostream& operator<<(std::ostream& out, const FinishCase& c) {
    return out << c.label;
}

class NarrationFinished : public ::testing::TestWithParam<FinishCase> {};

TEST_P(NarrationFinished, IsReportedOnceWhenTheNameAndTheCallHaveEnded) {
    const FinishCase& c = GetParam();
    WorldOptions o;
    o.language = c.language;
    o.speech = c.speech;
    GameWorld w(o);
    w.start();
    w.frame();  // the speech service's start-up reply
    std::vector<int> reported;
    w.controller().narration().setFinishedListener([&](data::AnimalId a) { reported.push_back(a.index); });

    w.controller().playAnimalName(12);
    if (c.stopAfterName) {
        w.frames(3);
        w.controller().playAnimalName(-1);
    } else {
        w.controller().playAnimalVoice(12);
    }
    w.frames(3);
    EXPECT_TRUE(reported.empty()) << "not while it plays";
    w.runUntil(w.engine.clock() + 6);
    EXPECT_EQ(reported, std::vector<int>(static_cast<size_t>(c.reports), 12));
    EXPECT_FALSE(w.controller().narration().busy() && c.reports > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NarrationFinished,
    ::testing::Values(FinishCase{"recorded", SystemLanguage::German, "Chinese,English,Japanese", false, 1},
                      FinishCase{"spoken", SystemLanguage::Japanese, "Chinese,English,Japanese", false, 1},
                      FinishCase{"call_for_a_language_without_voice", SystemLanguage::Japanese, "none", false,
                                 1},
                      FinishCase{"stopped", SystemLanguage::German, "Chinese,English,Japanese", true, 0}),
    [](const ::testing::TestParamInfo<FinishCase>& test) { return std::string(test.param.label); });

}  // namespace

// A question said in parts: each part once the last has ended, in the
// language's order, and a later name cuts off the parts still to come.
TEST(NarrationQuestion, SaysItsPartsInTurnAndALaterNameCutsTheRestOff) {
    struct Case {
        const char* label;
        SystemLanguage language;
        game::Narration::Question question;
        bool cutOff;                     // another name is asked while the first part plays
        std::vector<std::string> plays;  // the clips played, in order
        const char* spoken;              // the utterance of the speech service ("" none)
    };
    const data::LanguageId german{1}, japanese{10};
    const Case cases[] = {
        {"phrase before the name",
         SystemLanguage::German,
         {12, german, "", "finding/de", "Wo ist", false, false},
         false,
         {"finding/de", "name/de/12"},
         ""},
        {"phrase after the name",
         SystemLanguage::German,
         {12, german, "", "finding/de", "", true, false},
         false,
         {"name/de/12", "finding/de"},
         ""},
        {"a soft sound, then the name",
         SystemLanguage::German,
         {12, german, "wrong", "", "", false, false},
         false,
         {"sound/wrong", "name/de/12"},
         ""},
        {"no voice: the call",
         SystemLanguage::German,
         {12, german, "wrong", "", "", false, true},
         false,
         {"sound/wrong", "call/12"},
         ""},
        {"cut off by a card's name",
         SystemLanguage::German,
         {12, german, "", "finding/de", "", false, false},
         true,
         {"finding/de", "name/de/7"},
         ""},
        {"spoken with the phrase after",
         SystemLanguage::Japanese,
         {12, japanese, "", "", "\xE3\x81\xAF\xE3\x81\xA9\xE3\x81\x93\xEF\xBC\x9F", true, false},
         false,
         {},
         "speak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WorldOptions o;
        o.language = c.language;
        GameWorld w(o);
        w.start();
        w.frame();  // the speech service's start-up reply
        w.clearRecords();
        int reports = 0;
        w.controller().narration().setFinishedListener([&](data::AnimalId) { ++reports; });
        w.controller().narration().ask(c.question);
        if (c.cutOff) {
            w.frames(3);
            w.controller().playAnimalName(7);
        }
        w.runUntil(w.engine.clock() + 6);
        std::vector<std::string> plays;
        for (const std::string& op : w.audioOps())
            if (op.rfind("play ", 0) == 0) plays.push_back(op.substr(5));
        EXPECT_EQ(plays, c.plays);
        EXPECT_EQ(reports, 1) << "the end is reported once";
        const auto speech = w.withEv("speech");
        std::vector<std::string> said;
        for (const auto& r : speech)
            if (r.text("op") == "speak") said.push_back(r.text("text"));
        if (std::string(c.spoken).empty()) {
            EXPECT_TRUE(said.empty());
        } else {
            ASSERT_EQ(said.size(), 1u);
            const std::string name = w.controller().getAnimalName(12);
            EXPECT_EQ(said[0], name + " \xE3\x81\xAF\xE3\x81\xA9\xE3\x81\x93\xEF\xBC\x9F");
        }
    }
}
