// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speech service of the web build: the browser's speechSynthesis. It keeps
// the desktop service's replies: initialize posts "0" once the browser lists
// its voices (or "-1" when it has no speech at all), and every utterance that
// ends by itself, or that no voice of the browser can speak, posts its id. An
// utterance cut off by a later one (add-to-queue false), or by shutdown, posts
// nothing. The browser calls back on the main thread, between frames.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/services/log.h"
#include "engine/speech.h"

namespace engine {

class WebSpeechService final : public SpeechService {
public:
    WebSpeechService(MessageQueue& messages, Log& log);
    ~WebSpeechService() override;
    WebSpeechService(const WebSpeechService&) = delete;
    WebSpeechService& operator=(const WebSpeechService&) = delete;

    void initialize(const std::string& object, const std::string& method) override;
    bool isInitialized() const override { return ready_; }
    // The seven languages that the app speaks, where the browser has a voice for them.
    std::vector<SpeechLanguage> availableLanguages() const override;
    void setLanguage(const SpeechLanguage& language) override;
    void speak(const SpeakRequest& request) override;
    void shutdown() override;

    // Called from the page's script.
    void voicesReady(bool any);
    void utteranceEnded(std::uint64_t generation, bool spoken);

private:
    struct Pending {
        std::uint64_t generation = 0;
        std::string object;
        std::string method;
        std::string utteranceId;
    };

    MessageQueue& messages_;
    Log& log_;
    std::string initObject_;
    std::string initMethod_;
    bool ready_ = false;
    std::string languageCode_ = "en";
    std::vector<SpeechLanguage> languages_;
    std::vector<Pending> pending_;
    std::uint64_t generation_ = 0;   // of the latest utterance
    std::uint64_t cutOffBelow_ = 0;  // utterances older than this were cut off
};

}  // namespace engine
