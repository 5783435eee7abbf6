// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tracing_speech.h"

#include "engine/engine.h"

namespace app {

using engine::Json;

// Wraps another speech service: calls that set it up, speak or stop it are emitted as "speech"
// records, told apart by "op", then forwarded unchanged. The record goes first, so it precedes
// whatever the inner call emits. Inner service and engine are held by reference and must outlive
// this object.
void TracingSpeechService::initialize(const std::string& object, const std::string& method) {
    engine_.emit("speech", Json::object({{"op", "init"}, {"object", object}, {"method", method}}));
    inner_.initialize(object, method);
}

// The record carries only the name; the inner service gets the whole language.
void TracingSpeechService::setLanguage(const engine::SpeechLanguage& language) {
    engine_.emit("speech", Json::object({{"op", "set-language"}, {"name", language.name}}));
    inner_.setLanguage(language);
}

void TracingSpeechService::speak(const engine::SpeakRequest& r) {
    if (!engine_.services().settings.sound) {
        // Muted: the service is not asked to say anything.
        engine_.emit("speech", Json::object({{"op", "muted"}, {"text", r.text}, {"id", r.utteranceId}}));
        return;
    }
    engine_.emit("speech", Json::object({{"op", "speak"},
                                         {"text", r.text},
                                         {"id", r.utteranceId},
                                         {"stream", r.stream},
                                         {"volume", r.volume},
                                         {"pan", r.pan},
                                         {"queue", r.addToQueue}}));
    inner_.speak(r);
}

void TracingSpeechService::shutdown() {
    engine_.emit("speech", Json::object({{"op", "shutdown"}}));
    inner_.shutdown();
}

}  // namespace app
