// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/picture_uploads.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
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

// A piece of a streamed picture: rows of one level.
struct Piece {
    int level, width, height, y, rows;
    std::vector<std::uint8_t> rgba;
};

// What a reading thread hands to the storing one: a picture read whole, or a piece.
struct Item {
    std::size_t index = 0;  // of the upload
    std::size_t bytes = 0;  // counted against the budget until stored
    Ready whole;
    std::optional<Piece> piece;
};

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
    // Everything read waits here for this thread to store it, in the order it
    // was read: the workers' pictures whole, and the large pictures' pieces,
    // which one more thread reads one picture after the other. This thread
    // only stores, so the reading of the large pictures overlaps their upload
    // and the cards read meanwhile are stored between their pieces instead of
    // after them.
    std::mutex mutex;
    std::condition_variable readyChanged, roomChanged;
    std::deque<Item> ready;
    std::size_t next = 0;
    std::size_t inFlight = 0;
    int running = threads + (streamed.empty() ? 0 : 1);  // threads still reading
    const auto waitForRoom = [&](std::unique_lock<std::mutex>& lock, std::size_t bytes) {
        roomChanged.wait(lock, [&] { return inFlight == 0 || inFlight + bytes <= kBudgetBytes; });
        inFlight += bytes;
    };
    const auto hand = [&](Item item) {
        {
            const std::lock_guard lock(mutex);
            ready.push_back(std::move(item));
        }
        readyChanged.notify_one();
    };
    const auto finished = [&] {
        {
            const std::lock_guard lock(mutex);
            --running;
        }
        readyChanged.notify_one();
    };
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
                    if (next >= pooled.size()) break;
                    index = pooled[next++];
                    inFlight += bytesOf(uploads[index]);
                }
                hand({index, bytesOf(uploads[index]), read(uploads[index], index), {}});
            }
            finished();
        });
    if (!streamed.empty())
        workers.emplace_back([&] {
            for (std::size_t index : streamed) {
                const PictureUpload& upload = uploads[index];
                const bool whole = streamPreparedPicture(
                    upload.picture->preparedFile,
                    [&](int level, int width, int height, int y, int rows, const std::uint8_t* data) {
                        Piece piece{level, width, height, y, rows, {}};
                        const std::size_t bytes = static_cast<std::size_t>(width) * 4 * rows;
                        {
                            std::unique_lock lock(mutex);
                            waitForRoom(lock, bytes);
                        }
                        piece.rgba.assign(data, data + bytes);
                        hand({index, bytes, {}, std::move(piece)});
                    },
                    nullptr);
                if (whole) continue;
                // Damaged: the levels from the picture itself replace what was stored.
                {
                    std::unique_lock lock(mutex);
                    waitForRoom(lock, bytesOf(upload));
                }
                hand({index, bytesOf(upload), read(upload, index), {}});
            }
            finished();
        });
    for (;;) {
        Item item;
        {
            std::unique_lock lock(mutex);
            readyChanged.wait(lock, [&] { return !ready.empty() || running == 0; });
            if (ready.empty()) break;
            item = std::move(ready.front());
            ready.pop_front();
        }
        const PictureUpload& upload = uploads[item.index];
        if (item.piece) {
            const Piece& p = *item.piece;
            upload.storeRows(p.level, p.width, p.height, p.y, p.rows, p.rgba.data());
        } else {
            upload.store(item.whole.levels, item.whole.error);
        }
        const std::size_t bytes = item.bytes;
        item = {};  // freed before more is read
        {
            const std::lock_guard lock(mutex);
            inFlight -= bytes;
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
