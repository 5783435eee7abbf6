// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/clip_decoder.h"

#include <system_error>
#include <utility>

namespace engine {

struct ClipDecoder::Job {
    AudioClip clip;
    std::chrono::steady_clock::time_point asked;
    std::mutex mutex;
    std::condition_variable doneSignal;
    bool done = false;
    std::shared_ptr<const PcmClipData> pcm;
    std::string error;
    Done later;  // set when the caller stopped waiting
};

ClipDecoder::~ClipDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ClipDecoder::decode(const AudioClip& clip, std::chrono::milliseconds wait, const Done& now, Done later) {
    std::shared_ptr<const PcmClipData> pcm;
    switch (cache_.held(clip, &pcm)) {
        case ClipCache::Held::Samples:
        case ClipCache::Held::Failed:
            now(pcm, {}, {});
            return;
        case ClipCache::Held::NotYet:
            break;
    }
    auto job = std::make_shared<Job>();
    job->clip = clip;
    job->asked = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable() && !noThreads_) {
            try {
                worker_ = std::thread([this] { run(); });
            } catch (const std::system_error&) {
                noThreads_ = true;  // a build without threads (the web page) decodes here
            }
        }
        if (!noThreads_) queue_.push_back(job);
    }
    if (noThreads_) {
        std::string error;
        std::shared_ptr<const PcmClipData> decoded = cache_.samples(clip, &error);
        now(decoded, error, std::chrono::steady_clock::now() - job->asked);
        return;
    }
    wake_.notify_one();
    std::unique_lock lock(job->mutex);
    if (job->doneSignal.wait_for(lock, wait, [&] { return job->done; })) {
        lock.unlock();
        now(job->pcm, job->error, std::chrono::steady_clock::now() - job->asked);
        return;
    }
    job->later = std::move(later);
}

void ClipDecoder::run() {
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        std::string error;
        std::shared_ptr<const PcmClipData> pcm = cache_.samples(job->clip, &error);
        Done later;
        {
            std::lock_guard lock(job->mutex);
            job->pcm = pcm;
            job->error = error;
            job->done = true;
            later = std::move(job->later);
        }
        job->doneSignal.notify_all();
        if (later) later(pcm, error, std::chrono::steady_clock::now() - job->asked);
    }
}

}  // namespace engine
