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
