// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text-to-speech service. Its replies are messages to a named scene object's
// named operation, delivered on the main thread between frames.

#include <string>
#include <vector>

namespace engine {

struct SpeechLanguage {
    std::string name;  // English display name: "Chinese", "English", ...
    std::string code;  // "zh", "en", ...
};

struct SpeakRequest {
    std::string text;
    bool addToQueue = false;
    int stream = 3;       // audio streams: ring 2, music 3, alarm 4, notification 5, DTMF 8
    float volume = 1.0f;  // 0 silent .. 2 loudest
    float pan = 0.0f;
    std::string callbackObject;
    std::string callbackMethod;
    std::string utteranceId;
};

class SpeechService {
public:
    virtual ~SpeechService() = default;
    // Starts the service; it later posts the message `method`("0" or "-1") to `object`.
    virtual void initialize(const std::string& object, const std::string& method) = 0;
    virtual bool isInitialized() const = 0;
    virtual std::vector<SpeechLanguage> availableLanguages() const = 0;
    virtual void setLanguage(const SpeechLanguage& language) = 0;
    // Does nothing when not initialised; posts `callbackMethod`(utteranceId) when done.
    virtual void speak(const SpeakRequest& request) = 0;
    virtual void shutdown() = 0;
};

}  // namespace engine
