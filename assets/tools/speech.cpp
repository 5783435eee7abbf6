#include "speech.h"

#include <espeak-ng/speak_lib.h>

#include <vector>

namespace pack {

namespace {

// The callback has no user pointer of its own; espeak passes the one given to
// espeak_Synth in every event.
int collect(short* wav, int count, espeak_EVENT* events) {
    if (wav == nullptr || count <= 0 || events == nullptr) return 0;
    auto* out = static_cast<std::vector<float>*>(events->user_data);
    if (out == nullptr) return 0;
    for (int i = 0; i < count; ++i) out->push_back(static_cast<float>(wav[i]) / 32768.0f);
    return 0;
}

}  // namespace

Speaker::Speaker() {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        error_ = "espeak-ng could not start (is espeak-ng-data installed?)";
        return;
    }
    rate_ = rate;
    espeak_SetSynthCallback(collect);
    // A little slower than the default, for children.
    espeak_SetParameter(espeakRATE, 150, 0);
    ok_ = true;
}

Speaker::~Speaker() {
    if (ok_) espeak_Terminate();
}

bool Speaker::setVoice(const std::string& voice, std::string* error) {
    // Voice files are named by language ("en-gb"); look the voice up by that.
    espeak_VOICE wanted{};
    wanted.languages = voice.c_str();
    if (!ok_ ||
        (espeak_SetVoiceByName(voice.c_str()) != EE_OK && espeak_SetVoiceByProperties(&wanted) != EE_OK)) {
        if (error != nullptr) *error = "espeak-ng has no voice '" + voice + "'";
        return false;
    }
    espeak_SetParameter(espeakRATE, 150, 0);
    return true;
}

Sound Speaker::speak(const std::string& text, std::string* error) {
    std::vector<float> samples;
    const espeak_ERROR result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    if (result != EE_OK || espeak_Synchronize() != EE_OK || samples.empty()) {
        if (error != nullptr) *error = "espeak-ng could not say '" + text + "'";
        return {};
    }
    Sound sound;
    sound.rate = rate_;
    sound.samples = std::move(samples);
    return sound;
}

Sound finishNameClip(const Sound& spoken) {
    Sound clip = trimSilence(spoken, 0.02f, 0.03);
    normaliseLoudness(clip, 0.16f);
    fadeEdges(clip, 0.005, 0.02);
    return clip;
}

}  // namespace pack
