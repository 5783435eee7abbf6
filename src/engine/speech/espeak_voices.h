// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// espeak-ng itself: starting it, choosing a voice for each speech language by what
// the voice does with a word in that language's script, and synthesising text.
//
// espeak-ng keeps one global state: one EspeakEngine exists at a time, and every
// call on it comes from the thread that made it (the speech worker).
//
// espeak-ng is started once per process and stays loaded until the process ends:
// espeak-ng 1.51 hangs in espeak_Terminate() once espeak_Initialize() has run a
// second time, and a second start on other data leaves it half-working. A later
// engine therefore reuses the first start; it cannot change the data folder.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/speech.h"

namespace engine {

struct VoiceChoice {
    SpeechLanguage language;
    std::string voice;  // espeak-ng voice identifier, e.g. "sit/cmn-Latn-pinyin"
};

class EspeakEngine {
public:
    // Samples whose RMS stays below this are taken as silence.
    static constexpr double kAudibleRms = 200.0;
    // Longer utterances are cut off here (seconds).
    static constexpr double kMaxUtteranceSeconds = 120.0;

    // Starts espeak-ng on the data in `dataFolder` (the folder that holds
    // espeak-ng-data; empty: the installed data), or reuses the process's start on
    // that same folder. A start that failed is tried again.
    explicit EspeakEngine(const std::string& dataFolder);
    ~EspeakEngine();
    EspeakEngine(const EspeakEngine&) = delete;
    EspeakEngine& operator=(const EspeakEngine&) = delete;

    bool started() const { return sampleRate_ > 0; }
    // Why it did not start (empty when it did).
    const std::string& problem() const { return problem_; }
    int sampleRate() const { return sampleRate_; }
    // "espeak-ng 1.51, data in /usr/lib/x86_64-linux-gnu/espeak-ng-data"
    std::string description() const;
    // The espeak-ng-data folder in use.
    std::string dataPath() const;

    // The data folder of this process's espeak-ng start (as given to the
    // constructor), or nothing before a successful start.
    static std::optional<std::string> startedOn();
    // The espeak-ng-data folder of the installed data (espeak-ng's own default);
    // empty while espeak-ng runs on other data.
    static std::string installedDataPath();

    // For each speech language, in their order, the first of its espeak-ng voices
    // (by espeak-ng's priority) that reads a test word of its script into audible
    // speech; languages without such a voice are left out.
    std::vector<VoiceChoice> chooseVoices();

    // True when `voice` reads all of `text` as the language `code`: every letter is
    // of that language's script, and the voice neither switches to another
    // language for part of it nor finds nothing to say.
    bool reads(const std::string& voice, const std::string& code, const std::string& text);

    // The mono samples of `text` spoken by `voice`, at sampleRate(); nothing when
    // the voice cannot be loaded or `cancelled` returned true during synthesis.
    std::optional<std::vector<std::int16_t>> synthesize(const std::string& voice, const std::string& text,
                                                        const std::function<bool()>& cancelled = {});

private:
    bool selectVoice(const std::string& voice);

    int sampleRate_ = 0;
    std::string problem_;
};

// Root mean square of 16-bit samples (0 for none).
double rms(const std::vector<std::int16_t>& samples);

}  // namespace engine
