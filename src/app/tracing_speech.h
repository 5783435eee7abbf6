// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A speech service that reports every call made to it before passing it on;
// while the sound is muted it passes no request to speak on.

#include <memory>

#include "engine/speech.h"

namespace engine {
class Engine;
}

namespace app {

class TracingSpeechService final : public engine::SpeechService {
public:
    TracingSpeechService(engine::SpeechService& inner, const engine::Engine& engine)
        : inner_(inner), engine_(engine) {}

    void initialize(const std::string& object, const std::string& method) override;
    bool isInitialized() const override { return inner_.isInitialized(); }
    std::vector<engine::SpeechLanguage> availableLanguages() const override {
        return inner_.availableLanguages();
    }
    void setLanguage(const engine::SpeechLanguage& language) override;
    void speak(const engine::SpeakRequest& request) override;
    void shutdown() override;

private:
    engine::SpeechService& inner_;
    const engine::Engine& engine_;
};

}  // namespace app
