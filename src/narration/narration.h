// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saying an animal's name and playing its call through one audio source: a
// recorded name when the language has recordings, else the speech service in
// that language, else the call. When what was asked has been said and played
// to its end, the narration reports that it finished.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ids.h"
#include "engine/audio.h"
#include "engine/routine.h"

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

namespace game {

using ClipList = std::vector<engine::AudioClipPtr>;

// True for the languages whose names are always said from recordings (of the
// pack or, where it lacks one, the call), never by the speech service: the
// catalogue's languages with recorded names.
bool alwaysRecorded(data::LanguageId language);

struct NarrationDef {
    ClipList calls;                                      // by animal
    std::map<int, ClipList> recordedNames;               // by locale number, each by animal
    std::map<std::string, engine::AudioClipPtr> sounds;  // short named sounds
};

class Narration {
public:
    using RoutineStarter = std::function<void(engine::Routine, std::string)>;
    // The speech service's replies come as messages to this object's methods.
    static constexpr const char* kSpeechInitMethod = "OnTTSInit";
    static constexpr const char* kSpeechDoneMethod = "OnSpeechCompleted";

    explicit Narration(NarrationDef def = {});

    // At scene start: the engine, the source that plays, the object the speech
    // service answers, and how routines are run.
    // `spokenName` gives the text the speech service says for an animal in a language.
    using NameLookup = std::function<std::string(int animal, data::LanguageId language)>;
    void attach(engine::Engine& engine, engine::AudioSource& source, std::string speechObject,
                RoutineStarter startRoutine, NameLookup spokenName);

    void setRecordedNames(std::map<int, ClipList> names) { def_.recordedNames = std::move(names); }
    const ClipList& calls() const { return def_.calls; }
    // The animals' calls from now on (on the web they come after the first frame).
    void setCalls(ClipList calls) { def_.calls = std::move(calls); }

    // Says `animal`'s name in `language` (what plays is cut off first); -1 only
    // stops what plays. Names switched off in the play settings: nothing is said.
    void sayName(int animal, data::LanguageId language);
    // Plays the animal's call after what plays now has ended (waiting at most 2.5 s).
    void playCall(data::AnimalId animal);
    // Plays a short named sound once what plays has ended; false (and nothing plays) for an unknown name.
    bool playSound(const std::string& name);

    // A question about an animal, said in parts one after the other.
    struct Question {
        int animal = -1;
        data::LanguageId language;
        std::string leadSound;   // a named sound before everything ("" none)
        std::string phraseClip;  // the named sound of the recorded phrase ("" none)
        std::string phrase;      // the phrase as the speech service is given it ("" none)
        bool phraseAfterName = false;
        bool callForName = false;  // the call stands for the name
    };
    // Says the question (what plays is cut off first): the lead sound, then
    // the name with its phrase: recorded clips where the language has them
    // (the phrase's clip where the pack has one), else one utterance of the
    // speech service once the clips before it have played, else the call.
    // With names switched off in the play settings the call stands for the name.
    void ask(const Question& question);

    // The speech service's replies.
    void speechInitialized(const std::string& message);
    void speechCompleted(const std::string& utteranceId);

    // Once a frame: reports the end of what was asked.
    void update();
    // Called once what was asked (a name, a call, or both) has been said and played
    // to its end, with the animal last named or called. A stop does not report.
    void setFinishedListener(std::function<void(data::AnimalId)> listener) {
        finished_ = std::move(listener);
    }
    bool busy() const { return busy_; }
    // Names are heard in the language: recorded, or by a voice of the speech service.
    bool voiced(data::LanguageId language) const;

    // The animal last named (-1: none, or stopped).
    int animal() const { return animal_; }
    struct View {
        bool initializeError;
        std::vector<std::string> speechLanguages;
        int speechId;
        int selectedSpeechLanguage;
    };
    View view() const { return {initializeError_, speechLanguages_, speechId_, selectedSpeechLanguage_}; }

private:
    engine::Routine playAudio(engine::AudioClipPtr clip);
    void startClip(engine::AudioClipPtr clip);
    // Says `text` with the speech service in `language`; false when it cannot
    // (no service, not started, no voice of that language).
    bool speak(std::string text, data::LanguageId language);
    // Speaks once the clips before it have played (waiting at most 5 s).
    engine::Routine speakAfterClips(std::string text, data::LanguageId language);
    // Plays the clips one after the other, each once the last has ended.
    engine::Routine playInTurn(ClipList clips);
    engine::AudioClipPtr sound(const std::string& name) const;
    const ClipList* recordedNames(data::LanguageId language) const;
    int speechLanguageFor(data::LanguageId language) const;

    NarrationDef def_;
    engine::Engine* engine_ = nullptr;
    engine::AudioSource* source_ = nullptr;
    std::string speechObject_;
    RoutineStarter startRoutine_;
    NameLookup spokenName_;
    std::function<void(data::AnimalId)> finished_;

    int animal_ = 0;
    bool initializeError_ = false;
    std::vector<std::string> speechLanguages_;
    int speechId_ = 0;
    int selectedSpeechLanguage_ = 0;
    // What is still to come: clips waiting or playing, and an utterance not yet done.
    std::shared_ptr<int> clipsPending_ = std::make_shared<int>(0);
    std::string speaking_;  // the utterance id awaited, "" when none
    double speakingSince_ = 0;
    bool busy_ = false;
    int reported_ = -1;             // the animal the finish reports
    std::uint64_t askedCount_ = 0;  // names and questions asked: a later one cancels the parts still to come
};

}  // namespace game
