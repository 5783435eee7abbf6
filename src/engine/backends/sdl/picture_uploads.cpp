#include "engine/backends/sdl/picture_uploads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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

}  // namespace

void runUploads(std::vector<PictureUpload>& uploads) {
    const int threads = std::min(static_cast<int>(uploads.size()),
                                 std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8));
    if (threads <= 1) {
        for (std::size_t i = 0; i < uploads.size(); ++i) {
            const Ready r = read(uploads[i], i);
            uploads[i].store(r.levels, r.error);
        }
        return;
    }
    // Workers stop reading while this many pictures wait to be stored.
    const std::size_t maxWaiting = static_cast<std::size_t>(threads) * 2;
    std::mutex mutex;
    std::condition_variable readyChanged, roomChanged;
    std::deque<Ready> ready;
    std::size_t next = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (;;) {
                std::size_t index = 0;
                {
                    std::unique_lock lock(mutex);
                    roomChanged.wait(lock, [&] { return ready.size() < maxWaiting; });
                    if (next >= uploads.size()) return;
                    index = next++;
                }
                Ready r = read(uploads[index], index);
                {
                    const std::lock_guard lock(mutex);
                    ready.push_back(std::move(r));
                }
                readyChanged.notify_one();
            }
        });
    for (std::size_t stored = 0; stored < uploads.size(); ++stored) {
        Ready r;
        {
            std::unique_lock lock(mutex);
            readyChanged.wait(lock, [&] { return !ready.empty(); });
            r = std::move(ready.front());
            ready.pop_front();
        }
        roomChanged.notify_all();
        uploads[r.index].store(r.levels, r.error);
    }
    for (std::thread& w : workers) w.join();
}

}  // namespace engine::gl
