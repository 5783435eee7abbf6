// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/speech/web_speech.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/speech/speech_languages.h"

namespace engine {

namespace {

WebSpeechService* gService = nullptr;  // the one service the page's callbacks reach

// Asks the browser for its voices; they may arrive later, with a voiceschanged event.
// The body is JavaScript, which clang-format must leave as it stands.
// clang-format off
EM_JS(void, webSpeechStart, (), {
    const synth = globalThis.speechSynthesis;
    if (!synth) {
        setTimeout(() => Module._globeWebSpeechVoices(-1), 0);
        return;
    }
    let answered = false;
    const answer = () => {
        if (answered) return;
        const voices = synth.getVoices();
        if (voices.length === 0) return;
        answered = true;
        Module._globeWebSpeechVoices(voices.length);
    };
    synth.addEventListener("voiceschanged", answer);
    answer();
    // A browser without voices never fires the event: answer "no voice" after a while.
    setTimeout(() => { if (!answered) { answered = true; Module._globeWebSpeechVoices(0); } }, 3000);
});
// clang-format on

// 1 when the browser has a voice whose language starts with the code ("ja", "zh").
// The body is JavaScript, which clang-format must leave as it stands.
// clang-format off
EM_JS(int, webSpeechHasVoice, (const char* code), {
    const synth = globalThis.speechSynthesis;
    if (!synth) return 0;
    const want = UTF8ToString(code).toLowerCase();
    return synth.getVoices().some(v => v.lang.toLowerCase().replace("_", "-").startsWith(want)) ? 1 : 0;
});
// clang-format on

// The body is JavaScript, which clang-format must leave as it stands.
// clang-format off
EM_JS(void, webSpeechSpeak,
      (const char* text, const char* code, double volume, double generationHigh, double generationLow,
       int cancelFirst),
      {
          const synth = globalThis.speechSynthesis;
          const high = generationHigh;
          const low = generationLow;
          if (!synth) {
              setTimeout(() => Module._globeWebSpeechEnded(high, low, 0), 0);
              return;
          }
          if (cancelFirst) synth.cancel();
          const u = new SpeechSynthesisUtterance(UTF8ToString(text));
          const lang = UTF8ToString(code);
          u.lang = lang;
          const voice = synth.getVoices().find(v => v.lang.toLowerCase().replace("_", "-").startsWith(lang));
          if (voice) u.voice = voice;
          u.volume = Math.max(0, Math.min(1, volume));
          u.onend = () => Module._globeWebSpeechEnded(high, low, 1);
          u.onerror = (e) => Module._globeWebSpeechEnded(high, low, e.error === "interrupted" ||
                                                                         e.error === "canceled" ? 2 : 0);
          synth.speak(u);
      });
// clang-format on

// The body is JavaScript, which clang-format must leave as it stands.
// clang-format off
EM_JS(void, webSpeechCancel, (), {
    if (globalThis.speechSynthesis) globalThis.speechSynthesis.cancel();
});
// clang-format on

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void globeWebSpeechVoices(int count) {
    if (gService) gService->voicesReady(count > 0);
}
// outcome: 1 spoken, 0 could not be spoken, 2 cut off
EMSCRIPTEN_KEEPALIVE void globeWebSpeechEnded(double high, double low, int outcome) {
    if (!gService || outcome == 2) return;
    const auto generation = (static_cast<std::uint64_t>(high) << 32) | static_cast<std::uint64_t>(low);
    gService->utteranceEnded(generation, outcome == 1);
}
}

WebSpeechService::WebSpeechService(MessageQueue& messages, Log& log) : messages_(messages), log_(log) {
    gService = this;
}

WebSpeechService::~WebSpeechService() {
    shutdown();
    if (gService == this) gService = nullptr;
}

void WebSpeechService::initialize(const std::string& object, const std::string& method) {
    initObject_ = object;
    initMethod_ = method;
    ready_ = false;
    webSpeechStart();
}

void WebSpeechService::voicesReady(bool any) {
    if (initObject_.empty()) return;
    languages_.clear();
    if (any) {
        for (const auto& known : kSpeechLanguages) {
            const std::string code(known.code);
            if (webSpeechHasVoice(code.c_str())) languages_.push_back({std::string(known.name), code});
        }
    }
    ready_ = any;
    if (!any) log_.debug("the browser offers no speech voices; names are not spoken");
    messages_.post({initObject_, initMethod_, any ? "0" : "-1"});
    initObject_.clear();
}

std::vector<SpeechLanguage> WebSpeechService::availableLanguages() const {
    return languages_;
}

void WebSpeechService::setLanguage(const SpeechLanguage& language) {
    const bool listed = std::any_of(languages_.begin(), languages_.end(),
                                    [&](const SpeechLanguage& l) { return l.code == language.code; });
    if (!listed) {
        log_.debug("speech: no voice for " + language.name + " (" + language.code + ")");
        return;
    }
    languageCode_ = language.code;
}

void WebSpeechService::speak(const SpeakRequest& request) {
    if (!ready_) return;
    const std::uint64_t generation = ++generation_;
    if (!request.addToQueue) {
        cutOffBelow_ = generation;
        pending_.clear();
    }
    pending_.push_back({generation, request.callbackObject, request.callbackMethod, request.utteranceId});
    webSpeechSpeak(request.text.c_str(), languageCode_.c_str(), request.volume,
                   static_cast<double>(generation >> 32), static_cast<double>(generation & 0xffffffffu),
                   request.addToQueue ? 0 : 1);
}

void WebSpeechService::utteranceEnded(std::uint64_t generation, bool spoken) {
    if (generation < cutOffBelow_) return;
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Pending& p) { return p.generation == generation; });
    if (it == pending_.end()) return;
    if (!spoken) log_.debug("speech: the browser could not speak utterance " + it->utteranceId);
    if (!it->object.empty()) messages_.post({it->object, it->method, it->utteranceId});
    pending_.erase(it);
}

void WebSpeechService::shutdown() {
    if (!ready_ && pending_.empty()) return;
    cutOffBelow_ = generation_ + 1;
    pending_.clear();
    ready_ = false;
    webSpeechCancel();
}

}  // namespace engine
