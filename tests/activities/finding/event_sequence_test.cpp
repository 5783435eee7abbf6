// SPDX-License-Identifier: GPL-3.0-or-later
// Long seeded runs of random events (taps anywhere, narrations ending, time
// passing, languages changing, Escape, the button): whatever the order, what
// the game asks of its host stays consistent.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "activities/finding/finding_game.h"
#include "activities/finding/planner.h"
#include "engine/services/log.h"
#include "support/temp_dir.h"

namespace {

const std::vector<std::string> kKeys = {"Cow",   "Lion",  "Cat",  "Elephant", "Shark", "Dog",
                                        "Owl",   "Zebra", "Pig",  "Elephant", "Crab",  "Sheep",
                                        "Tiger", "Frog",  "Duck", "Goat"};

// Checks each call against what is on the screen now.
struct CheckingOutput : finding::FindingOutput {
    bool muted = false;
    bool reducedMotion = false;
    std::optional<int> openCardNow, soughtNow, glowNow;
    bool rowShown = false;
    int rounds = 0;
    std::vector<std::string> faults;

    void fault(const std::string& what) { faults.push_back(what); }
    void sayPrompt(const finding::Prompt& p) override {
        if (muted) fault("a prompt while muted");
        if (!soughtNow || *soughtNow != p.animal.index) fault("a prompt for an animal not shown");
        if (openCardNow) fault("a prompt over an open card");
    }
    void sayName(data::AnimalId) override {
        if (openCardNow) fault("a wrong answer over an open card");
    }
    void playSound(finding::Sound) override {}
    void openCard(data::AnimalId a) override {
        if (openCardNow) fault("a second card opened");
        if (!soughtNow || kKeys[static_cast<size_t>(*soughtNow)] != kKeys[static_cast<size_t>(a.index)])
            fault("a card opened that was not sought");
        if (glowNow) fault("the glow stays on an opened card");
        openCardNow = a.index;
    }
    void closeCard() override {
        if (!openCardNow) fault("closing no card");
        openCardNow.reset();
    }
    void turnGlobeToward(data::AnimalId a) override {
        if (reducedMotion) fault("the globe turned with reduced motion");
        if (!glowNow || *glowNow != a.index) fault("a turn without the glow");
    }
    void setGlow(data::AnimalId a, bool on) override {
        if (on && glowNow) fault("two glows");
        if (!on && (!glowNow || *glowNow != a.index)) fault("ending a glow that is not on");
        if (on && (!soughtNow || *soughtNow != a.index)) fault("the glow is not on the sought animal");
        glowNow = on ? std::optional<int>(a.index) : std::nullopt;
    }
    void showSought(data::AnimalId a) override {
        if (rowShown) fault("a picture over the row");
        soughtNow = a.index;
    }
    void hideSought() override {
        if (!soughtNow) fault("hiding no picture");
        soughtNow.reset();
    }
    void showRoundEnd(const std::vector<data::AnimalId>& row) override {
        std::set<std::string> keys;
        for (const auto a : row) keys.insert(kKeys[static_cast<size_t>(a.index)]);
        if (row.size() != 5 || keys.size() != 5) fault("a row that is not five different animals");
        if (soughtNow || openCardNow || glowNow) fault("the row over a turn");
        rowShown = true;
        ++rounds;
    }
    void hideRoundEnd() override {
        if (!rowShown) fault("hiding no row");
        rowShown = false;
    }
    void trace(const finding::TraceRecord& r) override {
        if (r.op == "hint" && r.turnsGlobe == reducedMotion)
            fault("a hint that says the wrong thing of the turn");
    }
};

TEST(FindingEventSequences, RandomEventsKeepTheScreenConsistent) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        testutil::TempDir temp;
        engine::Log log;
        engine::PreferenceStore store(temp.path(), log);
        finding::FoundSet found(store, kKeys);
        CheckingOutput out;
        out.muted = seed % 3 == 0;
        out.reducedMotion = seed % 4 == 0;
        finding::FindingSetup setup;
        setup.keys = kKeys;
        setup.seed = seed;
        finding::FindingGame game(out, found, setup, data::LanguageId{0}, {out.muted, out.reducedMotion});
        finding::Random events(seed * 7919);
        game.toggle();
        for (int step = 0; step < 3000 && out.faults.empty(); ++step) {
            const uint64_t e = events.below(100);
            if (e < 45) {
                // Taps lean toward the sought card, as a child's do after a while.
                const bool aimed = game.sought() >= 0 && events.below(3) == 0;
                game.cardTapped(
                    data::AnimalId{aimed ? game.sought() : static_cast<int>(events.below(kKeys.size()))});
            } else if (e < 65) {
                game.narrationFinished();
            } else if (e < 93) {
                game.update(static_cast<double>(events.below(1500)) / 1000.0);
            } else if (e < 99) {
                game.languageChanged(data::LanguageId{static_cast<int>(events.below(32))});
            } else if (events.below(2) == 0) {
                if (!game.escape()) game.start();
            } else {
                game.toggle();
            }
            if (!game.playing() && (out.soughtNow || out.openCardNow || out.glowNow || out.rowShown))
                out.fault("something of the game stays on the screen after it stopped");
        }
        EXPECT_EQ(out.faults, std::vector<std::string>{});
        EXPECT_GT(out.rounds, 0) << "no round was ever finished";
    }
}

}  // namespace
