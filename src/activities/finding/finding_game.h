// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Where is the ...?": the app names an animal and the child finds its card on
// the globe. A round asks five animals, one turn each. A right tap opens the
// card as exploring does (its call, a burst of stars) with a cheerful sound;
// a wrong tap gets a soft sound and the tapped animal's own name, and its card
// stays on the globe. After two misses the globe turns toward the sought
// animal and its card glows (with reduced motion it only glows). No timers the
// child must beat, no score, no lives: the round ends with a celebration and
// the five animals in a row, and the next round follows.
//
// The game is driven by events from its host and answers through FindingOutput.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "activities/finding/finding_output.h"
#include "activities/finding/found_set.h"
#include "activities/finding/phrases.h"
#include "activities/finding/planner.h"
#include "data/ids.h"

namespace finding {

struct FindingSettings {
    bool muted = false;          // the sound is off: the picture alone asks
    bool reducedMotion = false;  // the hint glows without turning the globe
};

struct FindingSetup {
    std::vector<std::string> keys;  // each animal's key, by animal index
    uint64_t seed = 0;
    // Whether a language has any voice for names (recorded clips or the speech
    // service); without one, the animal's call stands for its name.
    std::function<bool(data::LanguageId)> voiced;
    const Phrases* phrases = &Phrases::builtIn();
};

class FindingGame {
public:
    enum class Phase {
        Off,       // exploring: the game is not running
        Asking,    // a turn's prompt is out; the child looks for the card
        Showing,   // the right card is open and says its name and call
        Holding,   // its narration ended: a short pause before the next turn
        RoundEnd,  // the celebration and the row of five
    };
    static constexpr int kMissesForHint = 2;
    static constexpr double kHoldSeconds = 1.0;
    static constexpr double kRoundEndSeconds = 4.0;
    // A right card whose narration is never reported finished moves on after this.
    static constexpr double kShowingLimitSeconds = 8.0;

    FindingGame(FindingOutput& output, FoundSet& found, FindingSetup setup, data::LanguageId language,
                FindingSettings settings);

    // The start button: starts a round, or, while playing, stops (returns to exploring).
    void toggle();
    void start();
    // Back to exploring: closes an open card, takes the hint and the pictures away.
    void stop();
    bool playing() const { return phase_ != Phase::Off; }

    // A card on the globe was tapped while the game runs.
    void cardTapped(data::AnimalId animal);
    // What the host said or played for the game (a right card's name and call) has ended.
    void narrationFinished();
    void update(double dt);
    // Escape: stops the game and returns true; false when the game is not running.
    bool escape();
    void languageChanged(data::LanguageId language);
    // The animals whose cards face the child now; the next round's choice uses them.
    void setVisibleCards(std::vector<data::AnimalId> visible) { visible_ = std::move(visible); }
    void setSettings(FindingSettings settings) { settings_ = settings; }

    Phase phase() const { return phase_; }
    static const char* phaseName(Phase phase);
    int round() const { return round_; }  // from 1; 0 before the first
    int turn() const { return turn_; }    // from 1 within the round
    // The animal asked now; -1 when none.
    int sought() const;
    int misses() const { return misses_; }
    const std::vector<data::AnimalId>& roundAnimals() const { return animals_; }

private:
    void startRound();
    void startTurn();
    void ask(bool again);
    void right(data::AnimalId animal);
    void wrong(data::AnimalId animal);
    void hint();
    void afterShowing();
    void endRound();
    bool sameAnimal(data::AnimalId a, data::AnimalId b) const;
    TraceRecord record(const char* op) const;

    FindingOutput& out_;
    FoundSet& found_;
    FindingSetup setup_;
    Planner planner_;
    data::LanguageId language_;
    FindingSettings settings_;

    Phase phase_ = Phase::Off;
    std::vector<data::AnimalId> visible_;
    std::vector<data::AnimalId> animals_;
    int round_ = 0;
    int turn_ = 0;
    int misses_ = 0;
    bool glowing_ = false;
    double waited_ = 0;
};

}  // namespace finding
