// SPDX-License-Identifier: GPL-3.0-or-later
// The finding game's trace records and state, as the run's trace writes them.

#include <gtest/gtest.h>

#include "activities/finding/recording_output.h"
#include "activities/finding/trace_fields.h"
#include "engine/services/log.h"
#include "support/temp_dir.h"

namespace {

TEST(FindingTraceFields, EachOpWritesItsOwnFields) {
    const auto make = [](const char* op) {
        finding::TraceRecord r;
        r.op = op;
        r.round = 2;
        r.turn = 3;
        return r;
    };
    finding::TraceRecord prompt = make("prompt"), answer = make("answer"), hint = make("hint"),
                         end = make("round-end"), stop = make("stop");
    prompt.animal = 34;
    prompt.language = 27;
    prompt.said = true;
    answer.animal = 5;
    answer.result = "wrong";
    hint.animal = 34;
    hint.turnsGlobe = true;
    end.turn = 0;
    end.animals = {34, 5, 1, 0, 77};
    const std::vector<std::pair<finding::TraceRecord, std::string>> cases = {
        {prompt, R"({"op":"prompt","round":2,"turn":3,"animal":34,"language":27,"said":true,"again":false})"},
        {answer, R"({"op":"answer","round":2,"turn":3,"animal":5,"result":"wrong"})"},
        {hint, R"({"op":"hint","round":2,"turn":3,"animal":34,"turnsGlobe":true})"},
        {end, R"({"op":"round-end","round":2,"animals":[34,5,1,0,77]})"},
        {stop, R"({"op":"stop","round":2,"turn":3})"},
    };
    for (const auto& [record, json] : cases) EXPECT_EQ(finding::traceFields(record).dump(), json);
}

TEST(FindingTraceFields, TheStateFollowsTheGame) {
    testutil::TempDir temp;
    engine::Log log;
    engine::PreferenceStore store(temp.path(), log);
    const std::vector<std::string> keys = {"Cow", "Cat", "Dog", "Pig", "Owl", "Fox"};
    finding::FoundSet found(store, keys);
    findingtest::RecordingOutput out;
    finding::FindingSetup setup;
    setup.keys = keys;
    finding::FindingGame game(out, found, setup, data::LanguageId{0}, {});
    EXPECT_EQ(finding::stateFields(game, found).dump(),
              R"({"playing":false,"phase":"off","round":0,"turn":0,"sought":-1,"misses":0,"found":0})");
    game.start();
    const int sought = game.sought();
    game.cardTapped(data::AnimalId{sought == 0 ? 1 : 0});
    EXPECT_EQ(finding::stateFields(game, found).dump(),
              R"({"playing":true,"phase":"asking","round":1,"turn":1,"sought":)" + std::to_string(sought) +
                  R"(,"misses":1,"found":0})");
}

}  // namespace
