// SPDX-License-Identifier: GPL-3.0-or-later
// Saying an animal's name (a recorded clip, the speech service, or the call as
// fallback) and playing its call, through the controller's one audio source.

#include <charconv>

#include "data/names_table.h"
#include "engine/engine.h"
#include "engine/speech.h"
#include "game/game_controller.h"

void GameController::playAnimalName(int ind) {
    engine::AudioSource& source = audio();
    if (source.isPlaying()) source.stop();
    animalNumber = ind;
    if (ind == -1) return;
    // Names switched off: the card says nothing and plays only its call.
    const engine::PlaySettings& settings = engine().services().settings;
    if (!settings.namesSpoken) return;

    const ClipList* recorded = recordedNames();
    if (recorded) {
        startRoutine(playAudio(recorded->at(static_cast<size_t>(ind))), "playAudio");
        return;
    }

    engine::SpeechService* speech = engine().services().speech;
    if (speech && speech->isInitialized()) {
        if (_localeStrings.empty()) return;
        _selectedLocale = selectLocale();
        if (_selectedLocale >= 0) {
            const auto languages = speech->availableLanguages();
            speech->setLanguage(languages.at(static_cast<size_t>(_selectedLocale)));
            _inputText = getAnimalName(ind);
            ++_speechId;
            engine::SpeakRequest request;
            request.text = _inputText;
            request.addToQueue = false;
            request.stream = 3;
            request.volume = 2.0f * static_cast<float>(settings.volume) / 100.0f;
            request.pan = 0.0f;
            request.callbackObject = object().name();
            request.callbackMethod = "OnSpeechCompleted";
            request.utteranceId = "speech_" + std::to_string(_speechId);
            speech->speak(request);
            return;
        }
    }
    startRoutine(playAudio(animalVoice.at(static_cast<size_t>(ind))), "playAudio");
}

const ClipList* GameController::recordedNames() const {
    switch (localeNumber) {
        case 0:
            return &animalNameEn;
        case 1:
            return &animalNameDe;
        case 2:
            return &animalNameFr;
        case 6:
            return &animalNameRu;
        case 7:
            return &animalNameIw;
        default:
            break;
    }
    // An empty list counts as no recording, which sends playAnimalName on to the speech service.
    const auto found = animalNameRecorded.find(localeNumber);
    return found == animalNameRecorded.end() || found->second.empty() ? nullptr : &found->second;
}

void GameController::playAnimalVoice(int ind) {
    startRoutine(playAudio(animalVoice.at(static_cast<size_t>(ind))), "playAudio");
}

engine::Routine GameController::playAudio(engine::AudioClipPtr a) {
    int waited = 0;
    // Waits at most 5 times 0.5 s, so a clip still playing after 2.5 s is cut off below. This
    // matters mostly to playAnimalVoice, which does not stop the source first as playAnimalName
    // does.
    while (audio().isPlaying() && waited < 5) {
        co_await engine::waitSeconds(0.5);
        ++waited;
    }
    engine::AudioSource& source = audio();
    if (source.isPlaying()) source.stop();
    source.setClip(std::move(a));
    source.play();
    co_await engine::waitSeconds(0.5);
}

void GameController::OnTTSInit(const std::string& message) {
    int value = 0;
    const char* begin = message.data();
    const char* end = begin + message.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Both tests are needed: from_chars accepts "0abc" as 0 and only ptr shows the leftover text.
    if (ec != std::errc() || ptr != end) return;  // not a whole number: nothing changes
    if (value == -1) {
        _initializeError = true;
    } else if (value == 0) {
        std::vector<std::string> names;
        if (auto* speech = engine().services().speech)
            for (const auto& language : speech->availableLanguages()) names.push_back(language.name);
        _localeStrings = std::move(names);
    }
}
