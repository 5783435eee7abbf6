// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/speech/espeak_voices.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string_view>

#include "engine/speech/speech_languages.h"
#include "engine/speech/speech_scripts.h"

namespace engine {

namespace {

// A greeting in each language's script: what a voice must read to be listed.
constexpr std::string_view testWord(std::string_view code) {
    if (code == "zh") return "你好";
    if (code == "en") return "hello";
    if (code == "fr") return "bonjour";
    if (code == "de") return "Hallo";
    if (code == "it") return "ciao";
    if (code == "ja") return "こんにちは";
    if (code == "ko") return "안녕";
    return "";
}

struct Candidate {
    std::string identifier;
    int rank;  // lower is better: espeak-ng's priority for the language, exact tags first
};

// The voices that name the language `code`, best first: a voice tagged "fr" by its
// priority for "fr", then voices tagged only with a variant ("fr-be", "zh-yue").
std::vector<Candidate> candidates(std::string_view code) {
    constexpr int kVariantOnly = 1000;
    std::vector<Candidate> out;
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (std::size_t i = 0; voices && voices[i]; ++i) {
        const espeak_VOICE* v = voices[i];
        if (!v->identifier || !v->languages) continue;
        int best = -1;
        // languages: a priority byte, then a language tag and its NUL, repeated; a 0 byte ends it.
        for (const char* p = v->languages; *p != 0;) {
            const int priority = static_cast<unsigned char>(*p);
            const std::string_view tag(p + 1);
            int rank = -1;
            if (tag == code)
                rank = priority;
            else if (tag.size() > code.size() && tag.starts_with(code) && tag[code.size()] == '-')
                rank = kVariantOnly + priority;
            if (rank >= 0) best = best < 0 ? rank : std::min(best, rank);
            p = tag.data() + tag.size() + 1;
        }
        if (best >= 0) out.push_back({v->identifier, best});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    return out;
}

// The synthesis under way: espeak-ng's synchronous mode calls back on this thread.
struct Synthesis {
    std::vector<std::int16_t>* out;
    const std::function<bool()>* cancelled;
    std::size_t maxSamples;
    bool stopped = false;
};
thread_local Synthesis* tSynthesis = nullptr;

// espeak-ng's one start in this process (see the header).
struct Runtime {
    std::mutex mutex;
    bool engineExists = false;
    bool started = false;
    int sampleRate = 0;
    std::string dataFolder;
    std::string voice;  // the voice espeak-ng has loaded
};

Runtime& runtime() {
    static Runtime r;
    return r;
}

int collectSamples(short* wav, int count, espeak_EVENT*) {
    Synthesis* s = tSynthesis;
    if (!s) return 1;
    if (wav && count > 0) s->out->insert(s->out->end(), wav, wav + count);
    if ((*s->cancelled && (*s->cancelled)()) || s->out->size() > s->maxSamples) {
        s->stopped = true;
        return 1;  // stops the synthesis
    }
    return 0;
}

}  // namespace

double rms(const std::vector<std::int16_t>& samples) {
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

EspeakEngine::EspeakEngine(const std::string& dataFolder) {
    Runtime& r = runtime();
    std::lock_guard lock(r.mutex);
    assert(!r.engineExists && "only one EspeakEngine may exist at a time");
    r.engineExists = true;
    if (r.started) {
        if (r.dataFolder == dataFolder) {
            sampleRate_ = r.sampleRate;
        } else {
            problem_ = "espeak-ng already runs on other data in this process (" +
                       (r.dataFolder.empty() ? std::string("the installed data") : r.dataFolder) + ")";
        }
        return;
    }
    const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, dataFolder.empty() ? nullptr : dataFolder.c_str(),
                          espeakINITIALIZE_DONT_EXIT);
    // espeak-ng reports missing data with a rate of 0 (or an error below 0).
    if (rate <= 0) {
        problem_ = "its data was not found" + (dataFolder.empty() ? std::string() : " in " + dataFolder);
        return;
    }
    espeak_SetSynthCallback(collectSamples);
    r.started = true;
    r.sampleRate = sampleRate_ = rate;
    r.dataFolder = dataFolder;
    r.voice.clear();
}

// espeak-ng stays loaded (see the header): only the claim on it ends.
EspeakEngine::~EspeakEngine() {
    Runtime& r = runtime();
    std::lock_guard lock(r.mutex);
    r.engineExists = false;
}

std::optional<std::string> EspeakEngine::startedOn() {
    Runtime& r = runtime();
    std::lock_guard lock(r.mutex);
    return r.started ? std::optional<std::string>(r.dataFolder) : std::nullopt;
}

std::string EspeakEngine::installedDataPath() {
    Runtime& r = runtime();
    std::lock_guard lock(r.mutex);
    // Setting the path while espeak-ng runs would move it off its data.
    if (r.started && !r.dataFolder.empty()) return "";
    if (!r.started) espeak_ng_InitializePath(nullptr);
    const char* path = nullptr;
    espeak_Info(&path);
    return path ? path : "";
}

std::string EspeakEngine::description() const {
    const char* version = espeak_Info(nullptr);
    return std::string("espeak-ng ") + (version ? version : "?") + ", data in " + dataPath();
}

std::string EspeakEngine::dataPath() const {
    const char* path = nullptr;
    espeak_Info(&path);
    return path ? path : "";
}

bool EspeakEngine::selectVoice(const std::string& voice) {
    std::string& loaded = runtime().voice;  // only this engine's thread touches it
    if (voice == loaded) return !loaded.empty();
    loaded.clear();
    if (voice.empty() || espeak_SetVoiceByName(voice.c_str()) != EE_OK) return false;
    loaded = voice;
    return true;
}

bool EspeakEngine::reads(const std::string& voice, const std::string& code, const std::string& text) {
    if (!started() || !voiceReadsScript(code, text) || !selectVoice(voice)) return false;
    std::string phonemes;
    const void* cursor = text.c_str();
    while (cursor != nullptr) {
        const char* clause = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, 0);
        if (clause) phonemes += clause;
    }
    // A part in another language is marked "(en)...": that is the voice giving up
    // on the script (naming the characters, or reading tone digits as numbers).
    const bool switches = phonemes.find('(') != std::string::npos;
    const bool empty = phonemes.find_first_not_of(" _|") == std::string::npos;
    return !switches && !empty;
}

std::optional<std::vector<std::int16_t>> EspeakEngine::synthesize(const std::string& voice,
                                                                  const std::string& text,
                                                                  const std::function<bool()>& cancelled) {
    if (!started() || !selectVoice(voice)) return std::nullopt;
    std::vector<std::int16_t> samples;
    Synthesis synthesis{&samples, &cancelled, static_cast<std::size_t>(kMaxUtteranceSeconds * sampleRate_)};
    assert(!tSynthesis);
    tSynthesis = &synthesis;
    // Plain text: no SSML and no [[phoneme]] input, so the text cannot steer espeak-ng.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    tSynthesis = nullptr;
    if (synthesis.stopped && cancelled && cancelled()) return std::nullopt;
    if (samples.size() > synthesis.maxSamples) samples.resize(synthesis.maxSamples);
    return samples;
}

std::vector<VoiceChoice> EspeakEngine::chooseVoices() {
    std::vector<VoiceChoice> chosen;
    if (!started()) return chosen;
    for (const auto& language : kSpeechLanguages) {
        const std::string code(language.code);
        const std::string word(testWord(language.code));
        for (const Candidate& candidate : candidates(language.code)) {
            if (!reads(candidate.identifier, code, word)) continue;
            const auto samples = synthesize(candidate.identifier, word);
            if (!samples || rms(*samples) < kAudibleRms) continue;
            chosen.push_back({{std::string(language.name), code}, candidate.identifier});
            break;
        }
    }
    return chosen;
}

}  // namespace engine
