// SPDX-License-Identifier: GPL-3.0-or-later
// The finding game's rules, driven by its events and seen through its output.

#include <gtest/gtest.h>

#include <set>

#include "activities/finding/finding_game.h"
#include "activities/finding/recording_output.h"
#include "engine/services/log.h"
#include "support/temp_dir.h"

using finding::FindingGame;
using finding::FindingSettings;

namespace {

// A small globe: farm and home animals, wild ones, and the same animal twice (3 and 9).
const std::vector<std::string> kKeys = {"Cow",   "Lion", "Cat",      "Elephant", "Shark", "Dog",   "Owl",
                                        "Zebra", "Pig",  "Elephant", "Crab",     "Sheep", "Tiger", "Frog"};
constexpr data::LanguageId kEnglish{0}, kGerman{1}, kJapanese{10}, kThai{27};

class FindingGameTest : public ::testing::Test {
public:
    void make(uint64_t seed = 1, FindingSettings settings = {}) {
        finding::FindingSetup setup;
        setup.keys = kKeys;
        setup.seed = seed;
        setup.voiced = [](data::LanguageId l) { return l != kThai; };
        game = std::make_unique<FindingGame>(out, found, setup, kEnglish, settings);
    }
    data::AnimalId sought() const { return data::AnimalId{game->sought()}; }
    // Some animal that is not the sought one (nor its twin); any animal when none is sought.
    data::AnimalId other() const {
        if (game->sought() < 0) return {0};
        for (int i = 0; i < static_cast<int>(kKeys.size()); ++i)
            if (kKeys[static_cast<size_t>(i)] != kKeys[static_cast<size_t>(game->sought())]) return {i};
        return {};
    }
    // Tap the sought card, let its narration end and the pause pass.
    void findIt() {
        game->cardTapped(sought());
        game->narrationFinished();
        game->update(FindingGame::kHoldSeconds);
    }
    void playRound() {
        for (int turn = 0; turn < 5; ++turn) findIt();
    }

    testutil::TempDir temp;
    engine::Log log;
    engine::PreferenceStore store{temp.path(), log};
    finding::FoundSet found{store, kKeys};
    findingtest::RecordingOutput out;
    std::unique_ptr<FindingGame> game;
};

TEST_F(FindingGameTest, ARoundWithEveryAnswerRightEndsWithTheRowAndTheFoundAreStored) {
    make();
    game->start();
    std::vector<data::AnimalId> asked;
    for (int turn = 1; turn <= 5; ++turn) {
        const data::AnimalId animal = sought();
        asked.push_back(animal);
        const std::string id = std::to_string(animal.index);
        EXPECT_EQ(game->turn(), turn);
        EXPECT_EQ(out.take(), (std::vector<std::string>{"picture " + id, "prompt " + id + " in 0"}));
        game->cardTapped(animal);
        EXPECT_EQ(out.take(), (std::vector<std::string>{"sound right", "open " + id}));
        EXPECT_EQ(game->phase(), FindingGame::Phase::Showing);
        game->cardTapped(other());  // taps while the card is open change nothing
        game->narrationFinished();
        game->update(FindingGame::kHoldSeconds / 2);
        EXPECT_TRUE(out.calls.empty());
        game->update(FindingGame::kHoldSeconds / 2);
        EXPECT_EQ(out.calls.front(), "close");
        out.calls.erase(out.calls.begin());
    }
    std::string row = "row";
    for (const auto a : asked) row += " " + std::to_string(a.index);
    EXPECT_EQ(out.take(), (std::vector<std::string>{"no picture", "sound cheer", row}));
    EXPECT_EQ(game->phase(), FindingGame::Phase::RoundEnd);
    ASSERT_EQ(out.traced("round-end").size(), 1u);
    const std::vector<int> ended = out.traced("round-end")[0].animals;
    EXPECT_EQ(ended.size(), 5u);
    EXPECT_EQ(std::set<int>(ended.begin(), ended.end()).size(), 5u);
    EXPECT_EQ(out.traced("answer").size(), 5u);
    for (const auto& r : out.traced("answer")) EXPECT_EQ(r.result, "right");

    // The found animals reached the store: a new start reads them back.
    EXPECT_EQ(out.foundChanges, 5);
    engine::PreferenceStore reread(temp.path(), log);
    const finding::FoundSet stored(reread, kKeys);
    for (const auto a : asked) EXPECT_TRUE(stored.has(a)) << a.index;
    EXPECT_EQ(stored.size(), 5u);

    // The next round follows the celebration.
    game->update(FindingGame::kRoundEndSeconds);
    EXPECT_EQ(game->round(), 2);
    EXPECT_EQ(game->turn(), 1);
    const auto next = out.take();
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0], "no row");
}

TEST_F(FindingGameTest, AWrongTapSaysTheTappedAnimalsNameAndTheCardStays) {
    make();
    game->start();
    out.take();
    const data::AnimalId target = sought(), wrong = other();
    for (const int outside : {-1, static_cast<int>(kKeys.size())}) game->cardTapped(data::AnimalId{outside});
    EXPECT_TRUE(out.calls.empty()) << "a tap on no card of the catalogue";
    game->cardTapped(wrong);
    EXPECT_EQ(out.take(), (std::vector<std::string>{"sound wrong", "name " + std::to_string(wrong.index)}));
    EXPECT_EQ(game->phase(), FindingGame::Phase::Asking);
    EXPECT_EQ(game->sought(), target.index);
    EXPECT_FALSE(found.has(wrong));
    game->cardTapped(target);
    EXPECT_EQ(out.take(), (std::vector<std::string>{"sound right", "open " + std::to_string(target.index)}));
    const auto answers = out.traced("answer");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].result, "wrong");
    EXPECT_EQ(answers[0].animal, wrong.index);
    EXPECT_EQ(answers[1].result, "right");
    EXPECT_TRUE(out.traced("hint").empty());
}

TEST_F(FindingGameTest, TwoMissesBringTheHintAndReducedMotionOnlyGlows) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        out = {};
        make(3, FindingSettings{false, reduced});
        game->start();
        const std::string id = std::to_string(sought().index);
        game->cardTapped(other());
        EXPECT_EQ(out.count("glow"), 0);
        out.take();
        game->cardTapped(other());
        std::vector<std::string> expected = {"sound wrong", "name " + std::to_string(other().index),
                                             "glow " + id};
        if (!reduced) expected.push_back("turn " + id);
        EXPECT_EQ(out.take(), expected);
        ASSERT_EQ(out.traced("hint").size(), 1u);
        EXPECT_EQ(out.traced("hint")[0].animal, sought().index);
        EXPECT_EQ(out.traced("hint")[0].turnsGlobe, !reduced);

        // After the hint the child still taps it; the glow goes with the answer.
        game->cardTapped(sought());
        EXPECT_EQ(out.take(), (std::vector<std::string>{"unglow " + id, "sound right", "open " + id}));
    }
}

TEST_F(FindingGameTest, TheSameAnimalStandingTwiceIsRightOnEitherCard) {
    make();
    game->start();
    // Play until an elephant is asked.
    for (int guard = 0;
         guard < 200 && kKeys[static_cast<size_t>(game->sought() < 0 ? 0 : game->sought())] != "Elephant";
         ++guard) {
        if (game->phase() == FindingGame::Phase::RoundEnd)
            game->update(FindingGame::kRoundEndSeconds);
        else
            findIt();
    }
    ASSERT_EQ(kKeys[static_cast<size_t>(game->sought())], "Elephant");
    const data::AnimalId twin{game->sought() == 3 ? 9 : 3};
    game->cardTapped(twin);
    EXPECT_EQ(out.traced("answer").back().result, "right");
    EXPECT_TRUE(found.has(data::AnimalId{3}) && found.has(data::AnimalId{9}));
}

TEST_F(FindingGameTest, EscapeInTheMiddleOfARoundReturnsToExploring) {
    struct Case {
        const char* when;
        std::function<void(FindingGameTest&)> reach;
        std::vector<std::string> undo;  // what the escape takes back, besides the picture
    };
    const std::vector<Case> cases = {
        {"asking", [](FindingGameTest&) {}, {}},
        {"after the hint",
         [](FindingGameTest& t) {
             t.game->cardTapped(t.other());
             t.game->cardTapped(t.other());
         },
         {"unglow"}},
        {"with the right card open", [](FindingGameTest& t) { t.game->cardTapped(t.sought()); }, {"close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        out = {};
        make();
        game->start();
        findIt();  // the first turn done: the round is under way
        c.reach(*this);
        const int soughtBefore = game->sought();
        out.take();
        EXPECT_TRUE(game->escape());
        std::vector<std::string> expected;
        for (const auto& u : c.undo)
            expected.push_back(u == "unglow" ? u + " " + std::to_string(soughtBefore) : u);
        expected.push_back("no picture");
        EXPECT_EQ(out.take(), expected);
        EXPECT_FALSE(game->playing());
        EXPECT_EQ(out.traced("stop").size(), 1u);
        EXPECT_FALSE(game->escape()) << "a second Escape is exploring's";
        game->cardTapped(other());
        game->update(10);
        EXPECT_TRUE(out.calls.empty());

        // Starting again starts a new round.
        game->start();
        EXPECT_EQ(game->round(), 2);
        EXPECT_EQ(game->turn(), 1);
    }
}

TEST_F(FindingGameTest, ALanguageChangeInTheMiddleOfATurnSaysThePromptAgain) {
    make();
    game->start();
    game->cardTapped(other());
    out.take();
    game->languageChanged(kGerman);
    ASSERT_EQ(out.prompts.size(), 2u);
    const finding::Prompt& again = out.prompts.back();
    EXPECT_EQ(again.language, kGerman);
    EXPECT_EQ(again.animal.index, game->sought());
    EXPECT_EQ(again.phrase, "Wo ist");
    EXPECT_TRUE(again.again);
    EXPECT_EQ(out.traced("prompt").back().language, 1);
    EXPECT_TRUE(out.traced("prompt").back().again);
    EXPECT_EQ(game->misses(), 1) << "the turn goes on";

    game->languageChanged(kGerman);  // no change
    game->cardTapped(sought());
    game->languageChanged(kEnglish);  // the card is open: it says its own name as exploring does
    EXPECT_EQ(out.prompts.size(), 2u);
}

TEST_F(FindingGameTest, ThePromptFollowsTheLanguage) {
    struct Case {
        data::LanguageId language;
        std::string phrase;
        bool after;
        std::string folder;
        bool callForName;
    };
    const std::vector<Case> cases = {
        {kEnglish, "Where is the", false, "en", false},
        {kJapanese, "はどこ？", true, "ja", false},
        {data::LanguageId{7}, "איפה", false, "iw", false},
        {kThai, "", false, "", true},  // no voice: the call stands for the name, no phrase
    };
    make();
    game->start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.number);
        game->languageChanged(c.language);
        const finding::Prompt& p = out.prompts.back();
        EXPECT_EQ(p.language, c.language);
        EXPECT_EQ(p.phrase, c.phrase);
        EXPECT_EQ(p.phraseAfterName, c.after);
        EXPECT_EQ(p.clipFolder, c.folder);
        EXPECT_EQ(p.callForName, c.callForName);
    }
    // A language without a phrase says the name alone.
    const auto table =
        finding::Phrases::parse("locale\tfolder\torder\tphrase\treading\n0\ten\tbefore\tWhere is the\t-\n");
    finding::FindingSetup setup;
    setup.keys = kKeys;
    setup.phrases = &table;
    findingtest::RecordingOutput other;
    FindingGame alone(other, found, setup, kGerman, {});
    alone.start();
    ASSERT_EQ(other.prompts.size(), 1u);
    EXPECT_EQ(other.prompts[0].phrase, "");
    EXPECT_FALSE(other.prompts[0].callForName);
}

TEST_F(FindingGameTest, MutedThePictureAloneAsks) {
    make(1, FindingSettings{true, false});
    game->start();
    game->languageChanged(kGerman);
    EXPECT_TRUE(out.prompts.empty());
    EXPECT_EQ(out.calls.front(), "picture " + std::to_string(game->sought()));
    const auto prompts = out.traced("prompt");
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_FALSE(prompts[0].said);
    EXPECT_FALSE(prompts[1].said);
    findIt();
    EXPECT_EQ(game->turn(), 2);
    EXPECT_TRUE(out.prompts.empty());
}

TEST_F(FindingGameTest, ACardWhoseNarrationNeverEndsStillMovesOn) {
    make();
    game->start();
    game->cardTapped(sought());
    game->update(FindingGame::kShowingLimitSeconds);
    EXPECT_EQ(game->turn(), 2);
    EXPECT_EQ(game->phase(), FindingGame::Phase::Asking);
}

TEST_F(FindingGameTest, AMissedAnimalReturnsWithinTheNextTwoRounds) {
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        out = {};
        make(seed);
        game->start();
        game->cardTapped(other());
        const int missed = game->sought();
        playRound();
        std::set<int> later;
        for (int r = 0; r < 2; ++r) {
            game->update(FindingGame::kRoundEndSeconds);
            for (const auto a : game->roundAnimals()) later.insert(a.index);
            playRound();
        }
        EXPECT_TRUE(later.count(missed)) << "animal " << missed;
    }
}

TEST_F(FindingGameTest, TheSameSeedGivesTheSameRounds) {
    const auto rounds = [&](uint64_t seed) {
        out = {};
        make(seed);
        game->setVisibleCards({{1}, {4}, {5}, {6}});
        game->start();
        std::vector<int> asked;
        for (int r = 0; r < 4; ++r) {
            for (int turn = 0; turn < 5; ++turn) {
                asked.push_back(game->sought());
                if (turn == 2) game->cardTapped(other());
                findIt();
            }
            game->update(FindingGame::kRoundEndSeconds);
        }
        return asked;
    };
    const auto first = rounds(42);
    EXPECT_EQ(rounds(42), first);
    EXPECT_NE(rounds(43), first);
}

}  // namespace
