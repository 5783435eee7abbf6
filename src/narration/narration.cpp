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

    engine::SpeechService* speech = engine_->services().speech;
    if (speech && speech->isInitialized()) {
        if (speechLanguages_.empty()) {
            busy_ = false;
            return;
        }
        selectedSpeechLanguage_ = speechLanguageFor(language);
        if (selectedSpeechLanguage_ >= 0) {
            const auto languages = speech->availableLanguages();
            speech->setLanguage(languages.at(static_cast<size_t>(selectedSpeechLanguage_)));
            std::string text = spokenName_(animal, language);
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
            return;
        }
    }
    startClip(def_.calls.at(static_cast<size_t>(animal)));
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
    startClip(found->second);
    return true;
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
