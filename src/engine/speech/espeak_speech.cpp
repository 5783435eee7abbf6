// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/speech/espeak_speech.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace engine {

namespace {

// espeak-ng is one per process.
std::atomic<bool> gServiceExists{false};

// How often the worker asks the output whether an utterance still plays.
constexpr auto kPlayingPoll = std::chrono::milliseconds(10);

}  // namespace

EspeakSpeechService::EspeakSpeechService(MessageQueue& messages, Log& log, SpeechOutput* output,
                                         Options options)
    : messages_(messages), log_(log), output_(output), options_(std::move(options)) {
    // exchange reads and sets the flag in one step, so two constructors cannot both see false. It
    // stands outside the assert so that it still runs where asserts are compiled out.
    [[maybe_unused]] const bool existed = gServiceExists.exchange(true);
    assert(!existed && "only one EspeakSpeechService may exist at a time");
}

EspeakSpeechService::~EspeakSpeechService() {
    // The worker uses this object's members, so it must be joined before they are destroyed.
    shutdown();
    gServiceExists = false;
}

void EspeakSpeechService::initialize(const std::string& object, const std::string& method) {
    // The old worker must be gone first: assigning to a joinable std::thread ends the process, and
    // clearing stopping_ earlier could let that worker carry on.
    shutdown();
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    worker_ = std::thread([this, object, method] { run(object, method); });
}

// Works on a service that was never started, too. stopping_ changes under the mutex so that the
// worker cannot miss it between testing and falling asleep. The join happens without the mutex,
// which the worker needs in order to finish. The flush comes last to catch the lines it reported
// on its way out.
void EspeakSpeechService::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_.clear();
        ++generation_;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    ready_ = false;
    {
        std::lock_guard lock(mutex_);
        voices_.clear();
        current_ = {};
    }
    flushReports();
}

bool EspeakSpeechService::isInitialized() const {
    flushReports();
    return ready_;
}

std::vector<SpeechLanguage> EspeakSpeechService::availableLanguages() const {
    flushReports();
    std::lock_guard lock(mutex_);
    std::vector<SpeechLanguage> out;
    for (const auto& v : voices_) out.push_back(v.language);
    return out;
}

std::vector<VoiceChoice> EspeakSpeechService::voices() const {
    std::lock_guard lock(mutex_);
    return voices_;
}

void EspeakSpeechService::setLanguage(const SpeechLanguage& language) {
    // Must come before the lock: flushReports takes the same mutex, which is not recursive.
    flushReports();
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(voices_.begin(), voices_.end(),
                                    [&](const VoiceChoice& v) { return v.language.code == language.code; });
    if (found == voices_.end()) {
        log_.error("Speech: no voice for the language " + language.name + " (" + language.code + ")");
        return;
    }
    // Affects later calls of speak only, as each queued job carries its own copy of the voice.
    current_ = *found;
}

void EspeakSpeechService::speak(const SpeakRequest& request) {
    flushReports();
    if (!ready_) return;
    {
        std::lock_guard lock(mutex_);
        // With generation 4 playing and two jobs waiting, a request that does not queue drops both
        // and moves to 5; the playing job still holds 4 and so counts as cut off. A queued request
        // leaves the number alone, and the playing job goes on.
        if (!request.addToQueue) {
            pending_.clear();
            ++generation_;
        }
        pending_.push_back({request, current_, generation_});
    }
    wake_.notify_all();
}

bool EspeakSpeechService::cutOff(const Job& job) const {
    return stopping_ || generation_ != job.generation;
}

bool EspeakSpeechService::waitCutOff(const Job& job, double seconds) {
    std::unique_lock lock(mutex_);
    // A queued request wakes this wait too, but the predicate stays false and the wait goes on for
    // the time left.
    return wake_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return cutOff(job); });
}

void EspeakSpeechService::run(std::string object, std::string method) {
    // The engine lives on the worker's stack, so it is created, used and destroyed on this one
    // thread.
    EspeakEngine engine(options_.dataFolder);
    if (!engine.started()) {
        report(LogLevel::Error, "Speech: espeak-ng did not start (" + engine.problem() + ")");
        messages_.post({object, method, "-1"});
        return;
    }
    std::vector<VoiceChoice> chosen = engine.chooseVoices();
    std::string summary = "Speech: " + engine.description() + "; voices:";
    for (const auto& v : chosen) summary += " " + v.language.name + " (" + v.voice + ")";
    if (chosen.empty()) summary += " none";
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;  // shut down while starting: nobody waits for the reply
        voices_ = chosen;
        // Before any language is set: English, espeak-ng's own default, or the first one.
        const auto english = std::find_if(chosen.begin(), chosen.end(),
                                          [](const VoiceChoice& v) { return v.language.code == "en"; });
        if (english != chosen.end())
            current_ = *english;
        else if (!chosen.empty())
            current_ = chosen.front();
        // Set after voices_ and current_ and before the "0" is posted, so whoever handles that
        // reply can speak at once.
        ready_ = true;
    }
    report(LogLevel::Debug, summary);
    messages_.post({object, method, "0"});

    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
            // Stopping wins over jobs still waiting.
            if (stopping_) break;
            job = std::move(pending_.front());
            pending_.pop_front();
        }
        // Runs without the mutex: speakJob locks it again to ask about cut-offs, and speak must be
        // able to get in meanwhile.
        speakJob(engine, job);
    }
}

void EspeakSpeechService::speakJob(EspeakEngine& engine, const Job& job) {
    const SpeakRequest& request = job.request;
    const auto done = [&] {
        messages_.post({request.callbackObject, request.callbackMethod, request.utteranceId});
    };
    const auto isCutOff = [&] {
        std::lock_guard lock(mutex_);
        return cutOff(job);
    };
    // A text the voice would spell out or read in another language is not spoken at all.
    if (job.voice.voice.empty() || !engine.reads(job.voice.voice, job.voice.language.code, request.text)) {
        done();
        return;
    }
    const auto samples = engine.synthesize(job.voice.voice, request.text, isCutOff);
    if (!samples) {
        if (!isCutOff()) done();  // the voice failed to load: nothing to hear
        return;
    }
    if (isCutOff()) return;
    // Maps 0..2 onto 0..1: the default 1.0 plays at 0.5, and 3.0 is clamped to full volume.
    const float volume = std::clamp(request.volume, 0.0f, 2.0f) / 2.0f;
    const bool timedByOutput = output_ && output_->playPcm(kSpeechChannel, samples->data(), samples->size(),
                                                           engine.sampleRate(), volume, request.pan);
    // Without an output, or when playPcm returns false, the length of the samples sets the time:
    // 44100 samples at 22050 Hz wait 2 seconds.
    if (timedByOutput) {
        while (output_->isPlaying(kSpeechChannel)) {
            // Waits on the condition instead of sleeping, so a cut-off stops the sound without
            // sitting out the poll.
            if (waitCutOff(job, std::chrono::duration<double>(kPlayingPoll).count())) {
                output_->stop(kSpeechChannel);
                return;
            }
        }
    } else if (waitCutOff(job, static_cast<double>(samples->size()) / engine.sampleRate())) {
        return;
    }
    // Asked once more, as a cut-off may arrive after the last wait and must then post nothing.
    if (!isCutOff()) done();
}

void EspeakSpeechService::report(LogLevel level, std::string text) {
    std::lock_guard lock(mutex_);
    reports_.emplace_back(level, std::move(text));
}

void EspeakSpeechService::flushReports() const {
    std::vector<std::pair<LogLevel, std::string>> lines;
    {
        std::lock_guard lock(mutex_);
        // Takes the lines under the lock and writes them outside it, so a slow log does not hold
        // up the worker.
        lines.swap(reports_);
    }
    for (const auto& [level, text] : lines) log_.write(level, text);
}

}  // namespace engine
