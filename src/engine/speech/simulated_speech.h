// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speech service of headless runs: it records every call, speaks nothing, and
// times each utterance on the engine clock, which the headless machine hands it
// once per frame. Made from the text of the command line's `--speech MODE`.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/messages.h"
#include "engine/speech.h"

namespace engine {

class SimulatedSpeechService final : public SpeechService {
public:
    enum class Mode {
        None,       // no speech service on this device: never initialised, no reply
        Fail,       // initialize replies "-1"
        Languages,  // initialize replies "0"; speaks the given languages
    };

    // An utterance lasts kBaseSeconds plus kSecondsPerCodePoint for each code point of its text.
    static constexpr double kBaseSeconds = 0.3;
    static constexpr double kSecondsPerCodePoint = 0.08;
    static double utteranceSeconds(std::string_view text);

    // One call to the service, as a trace records it.
    struct Call {
        std::string op{};      // "init", "set-language", "speak", "shutdown"
        std::string object{};  // init: the callback object and method
        std::string method{};
        SpeechLanguage language{};  // set-language
        SpeakRequest request{};     // speak
    };

    SimulatedSpeechService(MessageQueue& messages, Mode mode, std::vector<SpeechLanguage> languages = {});

    void initialize(const std::string& object, const std::string& method) override;
    bool isInitialized() const override { return initialized_; }
    // The mode's languages in the order given, once initialised.
    std::vector<SpeechLanguage> availableLanguages() const override;
    void setLanguage(const SpeechLanguage& language) override;
    // add-to-queue false cuts off the utterances under way and waiting, which then
    // post nothing; true starts after the last one.
    void speak(const SpeakRequest& request) override;
    void shutdown() override;

    // The engine clock of this frame: utterances that have ended by then post their ids.
    void advanceClock(double now);

    Mode mode() const { return mode_; }
    const std::vector<Call>& calls() const { return calls_; }
    // Called with every call as it is made (the trace writer).
    void setCallObserver(std::function<void(const Call&)> observer) { observer_ = std::move(observer); }
    // The language set last (empty before any).
    const SpeechLanguage& language() const { return language_; }

private:
    struct Utterance {
        SpeakRequest request;
        double end;
    };
    void record(Call call);

    MessageQueue& messages_;
    const Mode mode_;
    const std::vector<SpeechLanguage> languages_;
    bool initialized_ = false;
    double now_ = 0.0;
    SpeechLanguage language_;
    std::deque<Utterance> utterances_;  // the first is under way
    std::vector<Call> calls_;
    std::function<void(const Call&)> observer_;
};

// Makes the service of a `--speech` mode other than "real": "none", "fail", or a
// comma list of language names ("Chinese,English,Japanese"). Returns null and says
// why in `error` for anything else.
std::unique_ptr<SimulatedSpeechService> makeSimulatedSpeech(std::string_view mode, MessageQueue& messages,
                                                            std::string* error);

}  // namespace engine
