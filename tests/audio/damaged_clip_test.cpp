// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and hostile Ogg Vorbis clips: each is refused with a reason before or
// while it is decoded, a refusal is remembered, and a clip decoded on the
// worker thread reaches its caller once.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/clip_cache.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/clip_loader.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes seed(const char* name) {
    const std::string text = testutil::readFile(std::string(GLOBE_CLIP_SEEDS_DIR) + "/" + name);
    return Bytes(text.begin(), text.end());
}

// Ogg's page checksum (CRC-32, polynomial 0x04C11DB7, not reflected, over the
// page with its checksum field zero), so that a test can change a header and
// still hand the decoder a page that checks.
void fixPageChecksum(Bytes& file, std::size_t page) {
    const std::size_t segments = file[page + 26];
    std::size_t size = 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) size += file[page + 27 + i];
    for (int i = 0; i < 4; ++i) file[page + 22 + static_cast<std::size_t>(i)] = 0;
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint32_t>(file[page + i]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i)
        file[page + 22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
}

std::size_t lastPage(const Bytes& file) {
    std::size_t at = 0, last = 0;
    while (at < file.size()) {
        last = at;
        std::size_t size = 27 + file[at + 26];
        for (std::size_t i = 0; i < file[at + 26]; ++i) size += file[at + 27 + i];
        at += size;
    }
    return last;
}

TEST(DamagedClips, EachIsRefusedWithAReason) {
    const Bytes good = seed("mono8k.ogg");
    std::string error;
    const auto pcm = decodeClip(good, &error);
    ASSERT_NE(pcm, nullptr) << error;
    EXPECT_EQ(pcm->frames(), 800u);

    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;  // a part of the error
    };
    std::vector<Case> cases;
    {
        // The comment header's count of comments made huge: its page no longer checks.
        Bytes b = good;
        const std::size_t vendor = 58 + 27 + b[58 + 26] + 7;
        const std::size_t count = vendor + 4 + (b[vendor] | b[vendor + 1] << 8);
        for (int i = 0; i < 4; ++i) b[count + static_cast<std::size_t>(i)] = 0xFF;
        cases.push_back({"a comment count changed", b, "checksum"});
        fixPageChecksum(b, 58);
        cases.push_back({"a comment count changed, the page's checksum fixed", b, "not a readable"});
    }
    {
        Bytes b = good;
        b[b.size() - 40] ^= 0x55;
        cases.push_back({"a byte of the samples flipped", b, "checksum"});
    }
    cases.push_back({"cut inside a page",
                     Bytes(good.begin(), good.begin() + static_cast<long>(good.size()) - 100), "cut"});
    {
        Bytes b = good;
        b.insert(b.begin() + 58, {'x', 'y', 'z'});
        cases.push_back({"garbage between two pages", b, "unbroken"});
    }
    {
        Bytes b = good;
        const std::uint32_t rate = 4238404;
        for (int i = 0; i < 4; ++i)
            b[28 + 12 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(rate >> (8 * i));
        fixPageChecksum(b, 0);
        cases.push_back({"a sample rate of 4,238,404 Hz", b, "sample rate"});
    }
    {
        // An hour at 8 kHz by its last page: refused before a sample is decoded.
        Bytes b = good;
        const std::size_t last = lastPage(b);
        const std::uint64_t granule = 3600ull * 8000;
        for (int i = 0; i < 8; ++i)
            b[last + 6 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(granule >> (8 * i));
        fixPageChecksum(b, last);
        cases.push_back({"an hour long by its header", b, "longer than"});
    }
    {
        Bytes b = good;
        Bytes other = seed("stereo.ogg");
        b.insert(b.end(), other.begin(), other.end());
        cases.push_back({"two chained streams", b, "chained"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        error.clear();
        EXPECT_EQ(decodeClip(c.bytes, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // What the header alone shows is refused when the clip is opened, not only when played.
    for (std::size_t i : {std::size_t{5}, std::size_t{6}}) {
        SCOPED_TRACE(cases[i].what);
        error.clear();
        EXPECT_LT(clipSeconds(cases[i].bytes, &error), 0.0);
        EXPECT_NE(error.find(cases[i].reason), std::string::npos) << error;
    }
}

TEST(DamagedClips, AFailedDecodeIsRememberedAndReportedOnce) {
    testutil::TempDir dir;
    Bytes good = seed("mono8k.ogg");
    const std::string path = dir.file("023.ogg");
    testutil::writeFile(path, std::string(good.begin(), good.end()));
    std::string error;
    const AudioClipPtr clip = openClip(path, "name/en/23", &error);
    ASSERT_NE(clip, nullptr) << error;
    // Damaged after opening, as a pack changed under a running app.
    good[good.size() - 40] ^= 0x55;
    testutil::writeFile(path, std::string(good.begin(), good.end()));
    ClipCache cache;
    EXPECT_EQ(cache.samples(*clip, &error), nullptr);
    EXPECT_NE(error.find("023.ogg"), std::string::npos) << error;
    for (int press = 0; press < 3; ++press) {
        error.clear();
        EXPECT_EQ(cache.samples(*clip, &error), nullptr);
        EXPECT_EQ(error, "") << "reported again";
    }
    std::shared_ptr<const PcmClipData> pcm;
    EXPECT_EQ(cache.held(*clip, &pcm), ClipCache::Held::Failed);
}

TEST(DamagedClips, NothingButARegularFileIsRead) {
    testutil::TempDir dir;
    const std::string fifo = dir.file("fifo.ogg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.ogg"));
    for (const std::string& path : {fifo, dir.file("folder.ogg")}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_EQ(openClip(path, "call/1", &error), nullptr);  // returns: a FIFO does not block it
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(loadClip(path, "call/1", &error), nullptr);
    }
}

TEST(ClipDecoder, AClipNotReadyInTimeArrivesOnTheWorkerOnce) {
    testutil::TempDir dir;
    const Bytes good = seed("stereo.ogg");
    testutil::writeFile(dir.file("a.ogg"), std::string(good.begin(), good.end()));
    std::string error;
    const AudioClipPtr clip = openClip(dir.file("a.ogg"), "call/2", &error);
    ASSERT_NE(clip, nullptr) << error;

    std::mutex mutex;
    std::condition_variable signal;
    int nowCalls = 0, laterCalls = 0;
    std::shared_ptr<const PcmClipData> got;
    const auto record = [&](int* calls) {
        return [&, calls](std::shared_ptr<const PcmClipData> pcm, const std::string&,
                          std::chrono::steady_clock::duration) {
            std::lock_guard lock(mutex);
            ++*calls;
            got = pcm;
            signal.notify_all();
        };
    };
    {
        ClipDecoder decoder;
        decoder.decode(*clip, std::chrono::milliseconds(0), record(&nowCalls), record(&laterCalls));
        std::unique_lock lock(mutex);
        ASSERT_TRUE(
            signal.wait_for(lock, std::chrono::seconds(20), [&] { return nowCalls + laterCalls == 1; }));
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->channels, 2);
        lock.unlock();
        // Decoded once: the second request answers at once, on this thread.
        decoder.decode(*clip, std::chrono::milliseconds(0), record(&nowCalls), record(&laterCalls));
        lock.lock();
        EXPECT_EQ(nowCalls + laterCalls, 2);
    }
    EXPECT_GE(nowCalls, 1);
}

}  // namespace
}  // namespace engine
