// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/finding/finding_game.h"

namespace finding {

std::string_view soundName(Sound sound) {
    switch (sound) {
        case Sound::Right:
            return "right";
        case Sound::Wrong:
            return "wrong";
        case Sound::Cheer:
            return "cheer";
    }
    return "";
}

FindingGame::FindingGame(FindingOutput& output, FoundSet& found, FindingSetup setup,
                         data::LanguageId language, FindingSettings settings)
    : out_(output),
      found_(found),
      setup_(std::move(setup)),
      planner_(setup_.seed, setup_.keys),
      language_(language),
      settings_(settings) {
    if (!setup_.phrases) setup_.phrases = &Phrases::builtIn();
}

const char* FindingGame::phaseName(Phase phase) {
    switch (phase) {
        case Phase::Off:
            return "off";
        case Phase::Asking:
            return "asking";
        case Phase::Showing:
            return "showing";
        case Phase::Holding:
            return "holding";
        case Phase::RoundEnd:
            return "round-end";
    }
    return "";
}

int FindingGame::sought() const {
    if (phase_ == Phase::Off || phase_ == Phase::RoundEnd || turn_ < 1 ||
        static_cast<size_t>(turn_) > animals_.size())
        return -1;
    return animals_[static_cast<size_t>(turn_ - 1)].index;
}

TraceRecord FindingGame::record(const char* op) const {
    TraceRecord r;
    r.op = op;
    r.round = round_;
    r.turn = phase_ == Phase::RoundEnd ? 0 : turn_;
    return r;
}

void FindingGame::toggle() {
    if (playing())
        stop();
    else
        start();
}

void FindingGame::start() {
    if (playing() || setup_.keys.empty()) return;
    out_.trace(record("start"));
    startRound();
}

void FindingGame::stop() {
    if (!playing()) return;
    if (phase_ == Phase::Showing || phase_ == Phase::Holding) out_.closeCard();
    if (glowing_ && sought() >= 0) out_.setGlow(data::AnimalId{sought()}, false);
    glowing_ = false;
    if (phase_ == Phase::RoundEnd)
        out_.hideRoundEnd();
    else
        out_.hideSought();
    TraceRecord r = record("stop");
    r.animal = sought();
    phase_ = Phase::Off;
    out_.trace(r);
}

bool FindingGame::escape() {
    if (!playing()) return false;
    stop();
    return true;
}

void FindingGame::startRound() {
    ++round_;
    animals_ = planner_.nextRound(visible_);
    turn_ = 0;
    if (animals_.empty()) {
        phase_ = Phase::Off;
        return;
    }
    startTurn();
}

void FindingGame::startTurn() {
    ++turn_;
    misses_ = 0;
    glowing_ = false;
    phase_ = Phase::Asking;
    out_.showSought(animals_[static_cast<size_t>(turn_ - 1)]);
    ask(false);
}

void FindingGame::ask(bool again) {
    const data::AnimalId animal{sought()};
    TraceRecord r = record("prompt");
    r.animal = animal.index;
    r.language = language_.number;
    r.again = again;
    if (!settings_.muted) {
        Prompt prompt;
        prompt.animal = animal;
        prompt.language = language_;
        prompt.again = again;
        prompt.callForName = setup_.voiced && !setup_.voiced(language_);
        if (!prompt.callForName) {
            if (const auto phrase = setup_.phrases->of(language_)) {
                prompt.phrase = phrase->text;
                prompt.phraseAfterName = phrase->after;
                prompt.clipFolder = phrase->folder;
            }
        }
        out_.sayPrompt(prompt);
    }
    r.said = !settings_.muted;
    out_.trace(r);
}

bool FindingGame::sameAnimal(data::AnimalId a, data::AnimalId b) const {
    if (a == b) return true;
    // The same animal may stand twice on the globe (one key, two places): either card is right.
    const auto in = [&](data::AnimalId x) {
        return x.index >= 0 && static_cast<size_t>(x.index) < setup_.keys.size();
    };
    return in(a) && in(b) &&
           setup_.keys[static_cast<size_t>(a.index)] == setup_.keys[static_cast<size_t>(b.index)];
}

void FindingGame::cardTapped(data::AnimalId animal) {
    if (animal.index < 0 || static_cast<size_t>(animal.index) >= setup_.keys.size())
        return;  // not a card of ours
    switch (phase_) {
        case Phase::Asking:
            if (sameAnimal(animal, data::AnimalId{sought()}))
                right(animal);
            else
                wrong(animal);
            return;
        case Phase::RoundEnd:
            // A tap moves on to the next round without waiting.
            waited_ = kRoundEndSeconds;
            update(0);
            return;
        case Phase::Off:
        case Phase::Showing:
        case Phase::Holding:
            return;  // a card is open or on its way: taps wait for it
    }
}

void FindingGame::right(data::AnimalId animal) {
    const data::AnimalId target{sought()};
    if (glowing_) out_.setGlow(target, false);
    glowing_ = false;
    TraceRecord r = record("answer");
    r.animal = animal.index;
    r.result = "right";
    out_.trace(r);
    out_.playSound(Sound::Right);
    out_.openCard(animal);
    if (found_.add(animal)) out_.foundChanged();
    phase_ = Phase::Showing;
    waited_ = 0;
}

void FindingGame::wrong(data::AnimalId animal) {
    ++misses_;
    if (misses_ == 1) planner_.missed(data::AnimalId{sought()});
    TraceRecord r = record("answer");
    r.animal = animal.index;
    r.result = "wrong";
    out_.trace(r);
    out_.playSound(Sound::Wrong);
    out_.sayName(animal);
    // The hint comes after two misses, and again after every second miss
    // after that, in case the child has turned the globe away meanwhile.
    if (misses_ >= kMissesForHint && misses_ % kMissesForHint == 0) hint();
}

void FindingGame::hint() {
    const data::AnimalId target{sought()};
    TraceRecord r = record("hint");
    r.animal = target.index;
    r.turnsGlobe = !settings_.reducedMotion;
    out_.trace(r);
    if (!glowing_) out_.setGlow(target, true);
    glowing_ = true;
    if (!settings_.reducedMotion) out_.turnGlobeToward(target);
}

void FindingGame::narrationFinished() {
    if (phase_ == Phase::Showing) {
        phase_ = Phase::Holding;
        waited_ = 0;
    }
}

void FindingGame::update(double dt) {
    if (dt > 0) waited_ += dt;
    switch (phase_) {
        case Phase::Showing:
            if (waited_ >= kShowingLimitSeconds) afterShowing();
            return;
        case Phase::Holding:
            if (waited_ >= kHoldSeconds) afterShowing();
            return;
        case Phase::RoundEnd:
            if (waited_ >= kRoundEndSeconds) {
                out_.hideRoundEnd();
                startRound();
            }
            return;
        case Phase::Off:
        case Phase::Asking:
            return;
    }
}

void FindingGame::afterShowing() {
    out_.closeCard();
    if (static_cast<size_t>(turn_) >= animals_.size())
        endRound();
    else
        startTurn();
}

void FindingGame::endRound() {
    out_.hideSought();
    phase_ = Phase::RoundEnd;
    waited_ = 0;
    TraceRecord r = record("round-end");
    for (const data::AnimalId animal : animals_) r.animals.push_back(animal.index);
    out_.trace(r);
    out_.playSound(Sound::Cheer);
    out_.showRoundEnd(animals_);
}

void FindingGame::languageChanged(data::LanguageId language) {
    if (language == language_) return;
    language_ = language;
    if (phase_ == Phase::Asking) ask(true);
}

}  // namespace finding
