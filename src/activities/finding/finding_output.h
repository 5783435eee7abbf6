// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the finding game asks of the scene around it. The game decides what
// happens; the host that runs it turns each call into speech, sound, a card's
// flight, a turn of the globe or a picture on the screen. Every call is made on
// the main thread, from inside one of the game's event operations.

#include <string>
#include <string_view>
#include <vector>

#include "data/ids.h"

namespace finding {

// The question of one turn: "Where is the ...?" and the sought animal's name.
struct Prompt {
    data::AnimalId animal;
    data::LanguageId language;
    // The phrase said with the name, in the language's own script and reading
    // order (empty: the language has no phrase, the name is said alone).
    std::string phrase;
    // The phrase follows the name ("... wa doko?") instead of coming first.
    bool phraseAfterName = false;
    // The folder of the pack's clips of this language ("en", "de", "zh-CN", ...),
    // where a recorded phrase is looked for; empty when the language has none.
    std::string clipFolder;
    // The language has no voice at all: the animal's call stands for the name
    // and the phrase is not said.
    bool callForName = false;
    // Said again after a change of language in the middle of a turn.
    bool again = false;
};

// The game's own short sounds, named as the pack's clips are.
enum class Sound { Right, Wrong, Cheer };
std::string_view soundName(Sound sound);  // "right", "wrong", "cheer"

// One record of the run's trace, written as ev "finding".
struct TraceRecord {
    std::string op;            // "start", "prompt", "answer", "hint", "round-end", "stop"
    int round = 0;             // from 1
    int turn = 0;              // from 1, within the round; 0 for round-wide records
    int animal = -1;           // the sought animal (prompt, hint) or the tapped one (answer)
    std::string result;        // answer: "right" or "wrong"
    int language = -1;         // prompt: the language it was said in
    bool again = false;        // prompt: said again after a change of language
    bool said = false;         // prompt: said aloud (false while muted: the picture alone asks)
    bool turnsGlobe = false;   // hint: the globe turns (false with reduced motion)
    std::vector<int> animals;  // round-end: the round's five animals, in order
};

class FindingOutput {
public:
    virtual ~FindingOutput() = default;

    // Say the prompt (never called while the sound is muted: the picture asks).
    virtual void sayPrompt(const Prompt& prompt) = 0;
    // Say this animal's own name in the current language, as a card's name
    // button does (the call where the language has no voice).
    virtual void sayName(data::AnimalId animal) = 0;
    virtual void playSound(Sound sound) = 0;
    // Open the animal's card as exploring does: it flies to the front with its
    // call, and a burst of stars goes with it. The host reports the end of the
    // card's narration with narrationFinished().
    virtual void openCard(data::AnimalId animal) = 0;
    // Send the open card back to its place on the globe.
    virtual void closeCard() = 0;
    // Turn the globe slowly until the animal faces the camera.
    virtual void turnGlobeToward(data::AnimalId animal) = 0;
    // Make the animal's card glow on the globe, or (on=false) stop its glow.
    virtual void setGlow(data::AnimalId animal, bool on) = 0;
    // Show the sought animal's picture small at the screen's edge; hideSought removes it.
    virtual void showSought(data::AnimalId animal) = 0;
    virtual void hideSought() = 0;
    // The end of a round: a celebration and the round's animals' pictures in a
    // row; hideRoundEnd removes them.
    virtual void showRoundEnd(const std::vector<data::AnimalId>& animals) = 0;
    virtual void hideRoundEnd() = 0;
    // The set of found animals changed (a sticker was won); the sticker page reads it.
    virtual void foundChanged() {}
    virtual void trace(const TraceRecord& record) = 0;
};

}  // namespace finding
