// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/picture_uploads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::gl {
namespace {

struct Ready {
    std::size_t index;
    std::vector<Pixels> levels;
    std::string error;
};

Ready read(const PictureUpload& upload, std::size_t index) {
    Ready r{index, {}, {}};
    if (!textureLevels(*upload.picture, upload.width, upload.height, &r.levels, &r.error)) r.levels.clear();
    return r;
}

// Pictures larger than this are streamed where they can be.
constexpr std::size_t kStreamBytes = 2u << 20;
// Workers start a picture only while the pictures being read or waiting to be
// stored take at most this much memory (or none at all, for one larger).
constexpr std::size_t kBudgetBytes = 4u << 20;

std::size_t bytesOf(const PictureUpload& upload) {
    return static_cast<std::size_t>(upload.width) * static_cast<std::size_t>(upload.height) * 16 / 3;
}

// Whether the upload can be streamed: large, with a sink, and prepared at its size.
bool streamable(const PictureUpload& upload) {
    if (!upload.storeRows || upload.picture->preparedFile.empty() || bytesOf(upload) <= kStreamBytes)
        return false;
    PreparedSize size;
    return readPreparedSize(upload.picture->preparedFile, &size, nullptr) && size.width == upload.width &&
           size.height == upload.height;
}

void stream(PictureUpload& upload) {
    if (streamPreparedPicture(upload.picture->preparedFile, upload.storeRows, nullptr)) return;
    // Damaged: the levels from the picture itself replace what was stored.
    const Ready r = read(upload, 0);
    upload.store(r.levels, r.error);
}

}  // namespace

void runUploads(std::vector<PictureUpload>& uploads) {
    std::vector<std::size_t> pooled;
    std::vector<std::size_t> streamed;
    for (std::size_t i = 0; i < uploads.size(); ++i)
        (streamable(uploads[i]) ? streamed : pooled).push_back(i);
    const int threads = std::min(static_cast<int>(pooled.size()),
                                 std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8));
    if (threads <= 1) {
        for (std::size_t i : streamed) stream(uploads[i]);
        for (std::size_t i : pooled) {
            const Ready r = read(uploads[i], i);
            uploads[i].store(r.levels, r.error);
        }
        return;
    }
    std::mutex mutex;
    std::condition_variable readyChanged, roomChanged;
    std::deque<Ready> ready;
    std::size_t next = 0;
    std::size_t inFlight = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (;;) {
                std::size_t index = 0;
                {
                    std::unique_lock lock(mutex);
                    roomChanged.wait(lock, [&] {
                        return next >= pooled.size() || inFlight == 0 ||
                               inFlight + bytesOf(uploads[pooled[next]]) <= kBudgetBytes;
                    });
                    if (next >= pooled.size()) return;
                    index = pooled[next++];
                    inFlight += bytesOf(uploads[index]);
                }
                Ready r = read(uploads[index], index);
                {
                    const std::lock_guard lock(mutex);
                    ready.push_back(std::move(r));
                }
                readyChanged.notify_one();
            }
        });
    // The large pictures stream on this thread while the workers read the rest.
    for (std::size_t i : streamed) stream(uploads[i]);
    for (std::size_t stored = 0; stored < pooled.size(); ++stored) {
        Ready r;
        {
            std::unique_lock lock(mutex);
            readyChanged.wait(lock, [&] { return !ready.empty(); });
            r = std::move(ready.front());
            ready.pop_front();
        }
        uploads[r.index].store(r.levels, r.error);
        r.levels.clear();
        r.levels.shrink_to_fit();
        {
            const std::lock_guard lock(mutex);
            inFlight -= bytesOf(uploads[r.index]);
        }
        roomChanged.notify_all();
    }
    for (std::thread& w : workers) w.join();
#ifdef __GLIBC__
    // The pages of the pictures read and freed go back to the system now,
    // rather than staying with the allocator until it needs them again.
    malloc_trim(0);
#endif
}

}  // namespace engine::gl
