// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speech service on espeak-ng. espeak-ng starts and speaks on a worker thread;
// the main thread only queues work and reads results. Speech plays on the output's
// speech channel; without an output it is silent and each utterance lasts as long
// as its samples would play.
//
// Replies: initialize posts "0" or "-1"; every utterance that ends by itself (or
// that the voice cannot read, at once, without a sound) posts its utterance id. An
// utterance cut off by a later one (add-to-queue false), or by shutdown, posts
// nothing. Audio streams do not matter on the desktop: all speech uses one channel.
// A text is spoken only when the voice reads all of it (EspeakEngine::reads): the
// Japanese voice reads kana, so a Japanese name in kanji ("象") completes unspoken.
// Shutdown stops the worker; espeak-ng itself stays loaded until the process ends
// (see espeak_voices.h), so a later initialize starts quickly.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/speech_output.h"
#include "engine/messages.h"
#include "engine/services/log.h"
#include "engine/speech.h"
#include "engine/speech/espeak_voices.h"

namespace engine {

class EspeakSpeechService final : public SpeechService {
public:
    struct Options {
        std::string dataFolder;  // the folder that holds espeak-ng-data; empty: the installed data
    };

    // Borrows all three; `output` may be null (silent). At most one service exists
    // at a time, since espeak-ng is one per process. Shut down before `output` goes.
    EspeakSpeechService(MessageQueue& messages, Log& log, SpeechOutput* output, Options options = {});
    ~EspeakSpeechService() override;
    EspeakSpeechService(const EspeakSpeechService&) = delete;
    EspeakSpeechService& operator=(const EspeakSpeechService&) = delete;

    // Starts espeak-ng on the worker (restarting it when it runs already).
    void initialize(const std::string& object, const std::string& method) override;
    bool isInitialized() const override;
    std::vector<SpeechLanguage> availableLanguages() const override;
    // Chooses the voice of a listed language (matched by code); others are logged and ignored.
    void setLanguage(const SpeechLanguage& language) override;
    void speak(const SpeakRequest& request) override;
    void shutdown() override;

    // The voice chosen for each listed language, once initialised.
    std::vector<VoiceChoice> voices() const;

private:
    struct Job {
        SpeakRequest request;
        VoiceChoice voice;             // empty voice: nothing to speak with
        std::uint64_t generation = 0;  // the job is cut off once generation_ moves past it
    };

    void run(std::string object, std::string method);
    void speakJob(EspeakEngine& engine, const Job& job);
    // Waits up to `seconds`; true when the job was cut off or the worker stops meanwhile.
    bool waitCutOff(const Job& job, double seconds);
    bool cutOff(const Job& job) const;  // caller holds mutex_
    // Worker lines for the log, written by the next main-thread call.
    void report(LogLevel level, std::string text);
    void flushReports() const;

    MessageQueue& messages_;
    Log& log_;
    SpeechOutput* output_;
    const Options options_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> pending_;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::vector<VoiceChoice> voices_;
    VoiceChoice current_;  // voice of the next utterance
    mutable std::vector<std::pair<LogLevel, std::string>> reports_;

    std::atomic<bool> ready_{false};
    std::thread worker_;
};

}  // namespace engine
