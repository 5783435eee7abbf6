// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding clips kept in their files on a worker thread, so that a long clip
// never holds up a frame. A clip already decoded (or that does not decode)
// answers at once; the others are decoded in the order asked.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio.h"
#include "engine/audio/clip_cache.h"
#include "engine/audio/pcm_clip.h"

namespace engine {

class ClipDecoder {
public:
    // Called once with the clip's samples (null: none, or the file does not
    // decode, with the reason in `error` the first time) and how long the
    // caller waited for them.
    using Done = std::function<void(std::shared_ptr<const PcmClipData> pcm, const std::string& error,
                                    std::chrono::steady_clock::duration waited)>;

    explicit ClipDecoder(std::size_t maxClips = 8) : cache_(maxClips) {}
    // Drops the requests not started and waits for the one being decoded
    // (bounded: a clip's length and size are capped before it is decoded).
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    // Calls `now` on this thread when the samples are ready within `wait`;
    // otherwise `later` on the worker thread once they are.
    void decode(const AudioClip& clip, std::chrono::milliseconds wait, const Done& now, Done later);

private:
    struct Job;
    void run();

    ClipCache cache_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    bool noThreads_ = false;  // no worker could be started: decodes on the caller's thread
    std::thread worker_;      // started on the first clip that needs decoding
};

}  // namespace engine
