// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include <espeak-ng/speak_lib.h>

#include <vector>

namespace pack {

namespace {

// The callback has no user pointer of its own; espeak passes the one given to
// espeak_Synth in every event.
int collect(short* wav, int count, espeak_EVENT* events) {
    // espeak-ng also calls with a null `wav` when an utterance is finished. Returning 0 tells it
    // to carry on; 1 would stop the synthesis.
    if (wav == nullptr || count <= 0 || events == nullptr) return 0;
    // This is the address of the local vector in speak(), which lives until the synthesis has been
    // waited for.
    auto* out = static_cast<std::vector<float>*>(events->user_data);
    if (out == nullptr) return 0;
    for (int i = 0; i < count; ++i) out->push_back(static_cast<float>(wav[i]) / 32768.0f);
    return 0;
}

}  // namespace

Speaker::Speaker() {
    // Synchronous output hands the samples to the callback instead of playing them. The call
    // returns the sample rate, or a value that is not positive on failure; DONT_EXIT keeps the
    // library from ending the program when its data is missing.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        error_ = "espeak-ng could not start (is espeak-ng-data installed?)";
        return;
    }
    rate_ = rate;
    espeak_SetSynthCallback(collect);
    espeak_SetParameter(espeakRATE, kChildRate, 0);
    ok_ = true;
}

Speaker::~Speaker() {
    // Without a successful start there is nothing to shut down.
    if (ok_) espeak_Terminate();
}

bool Speaker::setVoice(const std::string& voice, std::string* error) {
    // Voice files are named by language ("en-gb"); look the voice up by that.
    espeak_VOICE wanted{};
    // Borrows the characters of `voice`, which outlives the lookup. The search by language runs
    // only when the one by name has failed.
    wanted.languages = voice.c_str();
    if (!ok_ ||
        (espeak_SetVoiceByName(voice.c_str()) != EE_OK && espeak_SetVoiceByProperties(&wanted) != EE_OK)) {
        if (error != nullptr) *error = "espeak-ng has no voice '" + voice + "'";
        return false;
    }
    espeak_SetParameter(espeakRATE, kChildRate, 0);
    return true;
}

void Speaker::setRate(int wordsPerMinute) {
    if (ok_) espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
}

Sound Speaker::speak(const std::string& text, std::string* error, bool phonemes) {
    std::vector<float> samples;
    const unsigned flags = espeakCHARS_UTF8 | (phonemes ? espeakPHONEMES : 0u);
    // The size counts the closing zero byte. The last argument comes back to collect() as
    // user_data, and that is how the samples reach this vector.
    const espeak_ERROR result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, &samples);
    // The vector is complete only after espeak_Synchronize. A text that yields no samples is a
    // failure too, even when both calls succeed.
    if (result != EE_OK || espeak_Synchronize() != EE_OK || samples.empty()) {
        if (error != nullptr) *error = "espeak-ng could not say '" + text + "'";
        return {};
    }
    Sound sound;
    sound.rate = rate_;
    sound.samples = std::move(samples);
    return sound;
}

std::string Speaker::phonemes(const std::string& text) {
    std::string out;
    // espeak-ng reads one clause per call, moves the cursor past it and sets it to null at the end
    // of the text. The clauses are joined with single spaces.
    const void* cursor = text.c_str();
    while (ok_ && cursor != nullptr) {
        const char* clause = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, 0);
        if (clause != nullptr) out += std::string(out.empty() ? "" : " ") + clause;
    }
    return out;
}

Sound finishNameClip(const Sound& spoken) {
    // The order matters: trimming comes first, so that pauses are gone and the fades fall on the
    // final edges. The 0.03 s of quiet kept at the end is as long as the fade-out, which thus
    // spares the voice.
    Sound clip = trimSilence(spoken, 0.02f, 0.03);
    normaliseLoudness(clip, kClipLoudness);
    fadeEdges(clip, 0.01, 0.03);
    return clip;
}

std::string nameClipFault(const Sound& clip) {
    constexpr double kShortest = 0.15, kLongest = 3.5;
    // Tested first, so an empty clip is called silent rather than short. The limit is 0.12 / 4 =
    // 0.03.
    if (activeRms(clip) < kClipLoudness / 4) return "is nearly silent";
    if (clip.seconds() < kShortest) return "is shorter than " + std::to_string(kShortest) + " s";
    if (clip.seconds() > kLongest) return "is longer than " + std::to_string(kLongest) + " s";
    return "";
}

std::string readingFault(const std::string& text, const std::string& phonemes) {
    if (phonemes.find('(') != std::string::npos) return "is partly read as another language: " + phonemes;
    // Spaces, underscores and bars alone carry no sound; empty phonemes end here as well.
    if (phonemes.find_first_not_of(" _|") == std::string::npos) return "has nothing to say";
    // Chinese characters (U+4E00..U+9FFF, three UTF-8 bytes from E4 to E9) are one
    // syllable each, and each syllable of the Mandarin voices ends in its tone digits.
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Only lead bytes are counted; continuation bytes 80..BF match neither branch and are
        // passed over. Two characters take six bytes and count as 2.
        if (byte >= 0xE4 && byte <= 0xE9)
            ++characters;
        else if (byte < 0x80 || byte >= 0xC0)
            return "";  // not only Chinese characters
    }
    size_t syllables = 0;
    for (size_t i = 0; i < phonemes.size(); ++i) {
        const bool digit = phonemes[i] >= '0' && phonemes[i] <= '9';
        // A digit counts only where a run of digits begins, so a tone of several digits is one
        // syllable: "ta51ma214" has 2.
        if (digit && (i == 0 || phonemes[i - 1] < '0' || phonemes[i - 1] > '9')) ++syllables;
    }
    if (characters > 0 && syllables != characters)
        return "is read as " + std::to_string(syllables) + " syllables, not " + std::to_string(characters) +
               ": " + phonemes;
    return "";
}

}  // namespace pack
