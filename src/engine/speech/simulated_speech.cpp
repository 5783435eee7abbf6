// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/speech/simulated_speech.h"

#include <algorithm>

#include "engine/services/utf8.h"
#include "engine/speech/speech_languages.h"

namespace engine {

// Replies leave through the message queue: initialize posts its result at once, while speak only
// works out an end time and stores the utterance. advanceClock later takes finished utterances
// from the front and posts their ids, so without it no speech ever ends. Each of the four service
// operations is recorded before its checks, so calls made while uninitialised are in the list too.
// The factory at the end turns the mode text into a service or an error.
double SimulatedSpeechService::utteranceSeconds(std::string_view text) {
    return kBaseSeconds + kSecondsPerCodePoint * static_cast<double>(utf8::countCodePoints(text));
}

SimulatedSpeechService::SimulatedSpeechService(MessageQueue& messages, Mode mode,
                                               std::vector<SpeechLanguage> languages)
    : messages_(messages), mode_(mode), languages_(std::move(languages)) {}

void SimulatedSpeechService::record(Call call) {
    calls_.push_back(std::move(call));
    // The observer gets a reference into calls_, which a later record can invalidate when the
    // vector grows.
    if (observer_) observer_(calls_.back());
}

void SimulatedSpeechService::initialize(const std::string& object, const std::string& method) {
    record({.op = "init", .object = object, .method = method});
    switch (mode_) {
        case Mode::None:
            return;
        case Mode::Fail:
            initialized_ = false;
            messages_.post({object, method, "-1"});
            return;
        case Mode::Languages:
            initialized_ = true;
            messages_.post({object, method, "0"});
            return;
    }
}

std::vector<SpeechLanguage> SimulatedSpeechService::availableLanguages() const {
    return initialized_ ? languages_ : std::vector<SpeechLanguage>{};
}

void SimulatedSpeechService::setLanguage(const SpeechLanguage& language) {
    record({.op = "set-language", .language = language});
    // The language is not checked against languages_; before initialisation the call is recorded
    // but language_ stays as it was.
    if (initialized_) language_ = language;
}

void SimulatedSpeechService::speak(const SpeakRequest& request) {
    record({.op = "speak", .request = request});
    if (!initialized_) return;
    if (!request.addToQueue) utterances_.clear();
    // With now_ at 10.0 and the last end at 10.7, a queued two-letter text lasts 0.46 seconds and
    // ends at 11.16.
    const double start = utterances_.empty() ? now_ : std::max(now_, utterances_.back().end);
    utterances_.push_back({request, start + utteranceSeconds(request.text)});
}

void SimulatedSpeechService::shutdown() {
    record({.op = "shutdown"});
    initialized_ = false;
    // language_ and now_ survive, so a later initialize goes on with the earlier language.
    utterances_.clear();
}

void SimulatedSpeechService::advanceClock(double now) {
    now_ = now;
    // Ends rise from front to back, so testing the front is enough; one long step can post several
    // ids, in speaking order.
    while (!utterances_.empty() && utterances_.front().end <= now_) {
        // r points into the front element, so the post must come before pop_front.
        const SpeakRequest& r = utterances_.front().request;
        messages_.post({r.callbackObject, r.callbackMethod, r.utteranceId});
        utterances_.pop_front();
    }
}

std::unique_ptr<SimulatedSpeechService> makeSimulatedSpeech(std::string_view mode, MessageQueue& messages,
                                                            std::string* error) {
    using Mode = SimulatedSpeechService::Mode;
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (mode == "none") return std::make_unique<SimulatedSpeechService>(messages, Mode::None);
    if (mode == "fail") return std::make_unique<SimulatedSpeechService>(messages, Mode::Fail);
    if (mode == "real") return fail("speech mode \"real\" is the espeak-ng service, not a simulated one");
    std::vector<SpeechLanguage> languages;
    std::size_t start = 0;
    // For "Chinese,English" the comma at 7 ends the first name and the second starts at 8. An
    // empty mode or a trailing comma gives an empty name, which matches no language and fails.
    for (;;) {
        const std::size_t comma = mode.find(',', start);
        const std::string_view name =
            mode.substr(start, comma == std::string_view::npos ? mode.npos : comma - start);
        const auto language = speechLanguageByName(name);
        if (!language) {
            std::string known;
            for (const auto& k : kSpeechLanguages) known += (known.empty() ? "" : ", ") + std::string(k.name);
            return fail("unknown speech language \"" + std::string(name) + "\" in speech mode \"" +
                        std::string(mode) + "\" (use real, none, fail, or names from: " + known + ")");
        }
        const bool repeated = std::any_of(languages.begin(), languages.end(),
                                          [&](const SpeechLanguage& l) { return l.code == language->code; });
        if (repeated)
            return fail("speech language \"" + std::string(name) + "\" appears twice in \"" +
                        std::string(mode) + "\"");
        languages.push_back(*language);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return std::make_unique<SimulatedSpeechService>(messages, Mode::Languages, std::move(languages));
}

}  // namespace engine
