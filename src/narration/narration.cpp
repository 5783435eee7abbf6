// SPDX-License-Identifier: GPL-3.0-or-later
#include "narration/narration.h"

#include <algorithm>
#include <charconv>

#include "data/catalogue.h"
#include "data/languages.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/speech.h"

namespace game {

namespace {

// An utterance whose end the service never reports (muted, or a service that
// lost it) stops counting after this long.
constexpr double kUtteranceLimitSeconds = 15.0;

// Counts a clip as pending for as long as this lives in its routine's frame.
class PendingClip {
public:
    explicit PendingClip(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    ~PendingClip() { --*count_; }
    PendingClip(const PendingClip&) = delete;
    PendingClip& operator=(const PendingClip&) = delete;

private:
    std::shared_ptr<int> count_;
};

}  // namespace

bool alwaysRecorded(data::LanguageId language) {
    const auto& languages = data::catalogue().languages;
    return language.number >= 0 && language.number < static_cast<int>(languages.size()) &&
           languages[static_cast<size_t>(language.number)].namesRecorded;
}

Narration::Narration(NarrationDef def) : def_(std::move(def)) {}

void Narration::attach(engine::Engine& engine, engine::AudioSource& source, std::string speechObject,
                       RoutineStarter startRoutine, NameLookup spokenName) {
    engine_ = &engine;
    source_ = &source;
    speechObject_ = std::move(speechObject);
    startRoutine_ = std::move(startRoutine);
    spokenName_ = std::move(spokenName);
}

void Narration::sayName(int animal, data::LanguageId language) {
    ++askedCount_;
    engine::AudioSource& source = *source_;
    if (source.isPlaying()) source.stop();
    animal_ = animal;
    if (animal == -1) {
        // A stop: nothing is left to report.
        speaking_.clear();
        busy_ = false;
        return;
    }
    // Names switched off: the card says nothing and plays only its call.
    const engine::PlaySettings& settings = engine_->services().settings;
    if (!settings.namesSpoken) return;
    busy_ = true;
    reported_ = animal;

    if (const ClipList* recorded = recordedNames(language)) {
        startClip(recorded->at(static_cast<size_t>(animal)));
        return;
    }

    if (speak(spokenName_(animal, language), language)) return;
    startClip(def_.calls.at(static_cast<size_t>(animal)));
}

bool Narration::speak(std::string text, data::LanguageId language) {
    engine::SpeechService* speech = engine_->services().speech;
    if (!speech || !speech->isInitialized()) return false;
    if (speechLanguages_.empty()) {
        busy_ = false;
        return true;
    }
    selectedSpeechLanguage_ = speechLanguageFor(language);
    if (selectedSpeechLanguage_ < 0) return false;
    const engine::PlaySettings& settings = engine_->services().settings;
    const auto languages = speech->availableLanguages();
    speech->setLanguage(languages.at(static_cast<size_t>(selectedSpeechLanguage_)));
    ++speechId_;
    engine::SpeakRequest request;
    request.text = std::move(text);
    request.addToQueue = false;
    request.stream = 3;
    request.volume = 2.0f * static_cast<float>(settings.volume) / 100.0f;
    request.pan = 0.0f;
    request.callbackObject = speechObject_;
    request.callbackMethod = kSpeechDoneMethod;
    request.utteranceId = "speech_" + std::to_string(speechId_);
    speech->speak(request);
    // With the sound off nothing is said, so nothing will report its end.
    if (settings.sound) {
        speaking_ = request.utteranceId;
        speakingSince_ = engine_->clock();
    }
    return true;
}

void Narration::playCall(data::AnimalId animal) {
    const engine::AudioClipPtr& clip = def_.calls.at(static_cast<size_t>(animal.index));
    busy_ = true;
    reported_ = animal.index;
    startClip(clip);
}

bool Narration::playSound(const std::string& name) {
    const auto found = def_.sounds.find(name);
    if (found == def_.sounds.end() || !found->second) {
        engine_->log().error("No sound named \"" + name + "\"");
        return false;
    }
    busy_ = true;
    // As soon as what plays has ended, ahead of a call that waits for it.
    startRoutine_(playInTurn({found->second}), "playInTurn");
    return true;
}

bool Narration::voiced(data::LanguageId language) const {
    if (recordedNames(language)) return true;
    const engine::SpeechService* speech = engine_ ? engine_->services().speech : nullptr;
    return speech && speech->isInitialized() && speechLanguageFor(language) >= 0;
}

engine::AudioClipPtr Narration::sound(const std::string& name) const {
    const auto found = def_.sounds.find(name);
    return found == def_.sounds.end() ? nullptr : found->second;
}

void Narration::ask(const Question& q) {
    ++askedCount_;
    engine::AudioSource& source = *source_;
    if (source.isPlaying()) source.stop();
    speaking_.clear();
    animal_ = q.animal;
    if (q.animal < 0 || static_cast<size_t>(q.animal) >= def_.calls.size()) {
        busy_ = false;
        return;
    }
    busy_ = true;
    reported_ = q.animal;
    ClipList parts;
    if (!q.leadSound.empty()) {
        if (engine::AudioClipPtr lead = sound(q.leadSound))
            parts.push_back(std::move(lead));
        else
            engine_->log().error("No sound named \"" + q.leadSound + "\"");
    }
    const engine::AudioClipPtr& call = def_.calls.at(static_cast<size_t>(q.animal));
    if (q.callForName || !engine_->services().settings.namesSpoken) {
        parts.push_back(call);
        startRoutine_(playInTurn(std::move(parts)), "playInTurn");
        return;
    }
    if (const ClipList* recorded = recordedNames(q.language)) {
        const engine::AudioClipPtr phrase = q.phraseClip.empty() ? nullptr : sound(q.phraseClip);
        const engine::AudioClipPtr& name = recorded->at(static_cast<size_t>(q.animal));
        if (phrase && !q.phraseAfterName) parts.push_back(phrase);
        // A language's recordings may lack an animal: its call stands in.
        parts.push_back(name ? name : call);
        if (phrase && q.phraseAfterName) parts.push_back(phrase);
        startRoutine_(playInTurn(std::move(parts)), "playInTurn");
        return;
    }
    std::string text = spokenName_(q.animal, q.language);
    if (!q.phrase.empty()) {
        // "Where is the lion?" and "lion wa doko?": a phrase that does not end
        // in a question mark of its own gets one after the name.
        const bool asks =
            q.phrase.find('?') != std::string::npos || q.phrase.find("\xEF\xBC\x9F") != std::string::npos;
        text = q.phraseAfterName ? text + " " + q.phrase : q.phrase + " " + text + (asks ? "" : "?");
    }
    const engine::SpeechService* speech = engine_->services().speech;
    if (speech && speech->isInitialized() && speechLanguageFor(q.language) >= 0) {
        if (parts.empty()) {
            speak(std::move(text), q.language);
        } else {
            startRoutine_(playInTurn(std::move(parts)), "playInTurn");
            startRoutine_(speakAfterClips(std::move(text), q.language), "speakAfterClips");
        }
        return;
    }
    parts.push_back(call);
    startRoutine_(playInTurn(std::move(parts)), "playInTurn");
}

engine::Routine Narration::playInTurn(ClipList clips) {
    const PendingClip pending(clipsPending_);
    const std::uint64_t asked = askedCount_;
    for (engine::AudioClipPtr& clip : clips) {
        // Each part as soon as the one before has ended (waiting at most 5 s
        // for a sound of someone else), unless something else was asked since.
        for (int frames = 0; source_->isPlaying() && frames < 300; ++frames) co_await engine::nextFrame();
        if (asked != askedCount_) co_return;
        source_->setClip(std::move(clip));
        source_->play();
        co_await engine::nextFrame();
    }
}

engine::Routine Narration::speakAfterClips(std::string text, data::LanguageId language) {
    const std::uint64_t asked = askedCount_;
    {
        const PendingClip pending(clipsPending_);
        co_await engine::nextFrame();  // the clips before it have begun
        for (int frames = 0; source_->isPlaying() && frames < 300; ++frames) co_await engine::nextFrame();
    }
    if (asked == askedCount_) speak(std::move(text), language);
}

void Narration::startClip(engine::AudioClipPtr clip) {
    startRoutine_(playAudio(std::move(clip)), "playAudio");
}

const ClipList* Narration::recordedNames(data::LanguageId language) const {
    const auto found = def_.recordedNames.find(language.number);
    return found == def_.recordedNames.end() || found->second.empty() ? nullptr : &found->second;
}

engine::Routine Narration::playAudio(engine::AudioClipPtr a) {
    const PendingClip pending(clipsPending_);
    int waited = 0;
    while (source_->isPlaying() && waited < 5) {
        co_await engine::waitSeconds(0.5);
        ++waited;
    }
    engine::AudioSource& source = *source_;
    if (source.isPlaying()) source.stop();
    source.setClip(std::move(a));
    source.play();
    co_await engine::waitSeconds(0.5);
}

void Narration::speechInitialized(const std::string& message) {
    int value = 0;
    const char* begin = message.data();
    const char* end = begin + message.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return;  // not a whole number: nothing changes
    if (value == -1) {
        initializeError_ = true;
    } else if (value == 0) {
        std::vector<std::string> names;
        if (auto* speech = engine_->services().speech)
            for (const auto& language : speech->availableLanguages()) names.push_back(language.name);
        speechLanguages_ = std::move(names);
    }
}

void Narration::speechCompleted(const std::string& utteranceId) {
    if (utteranceId == speaking_) speaking_.clear();
}

void Narration::update() {
    if (!busy_) return;
    if (!speaking_.empty() && engine_->clock() - speakingSince_ > kUtteranceLimitSeconds) speaking_.clear();
    if (*clipsPending_ > 0 || !speaking_.empty() || source_->isPlaying()) return;
    busy_ = false;
    if (finished_ && reported_ >= 0) finished_(data::AnimalId{reported_});
}

int Narration::speechLanguageFor(data::LanguageId language) const {
    if (alwaysRecorded(language)) return -1;
    if (language.number < 0 || language.number >= data::kLocaleCount) return -1;
    const std::string_view name = data::localeTable()[static_cast<size_t>(language.number)].speechName;
    if (name.empty()) return -1;
    for (size_t i = 0; i < speechLanguages_.size(); ++i)
        if (speechLanguages_[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace game
