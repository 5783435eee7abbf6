// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/clip_cache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/clip_loader.h"
#include "engine/services/file_read.h"

namespace engine {

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

using Bytes = std::span<const std::uint8_t>;

std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

enum class WavLength { Known, NeedsDecoding, Unreadable };

bool saneShape(std::uint32_t channels, std::uint32_t rate) {
    return channels >= 1 && channels <= static_cast<std::uint32_t>(kMaxClipChannels) &&
           rate >= static_cast<std::uint32_t>(kMinSampleRate) &&
           rate <= static_cast<std::uint32_t>(kMaxSampleRate);
}

// The length of a WAV file from its chunks: the whole frames of its data chunk.
WavLength wavSeconds(Bytes file, double* seconds) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return WavLength::Unreadable;
    std::uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::uint64_t at = 12;
    const std::uint64_t fileSize = file.size();
    while (at + 8 <= fileSize) {
        const std::uint8_t* head = file.data() + at;
        const std::uint32_t size = u32(head + 4);
        const std::uint64_t body = at + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            const std::size_t want = size >= 26 ? 26 : 16;
            if (size < 16 || body + want > fileSize) return WavLength::Unreadable;
            const std::uint8_t* fmt = file.data() + body;
            tag = u16(fmt);
            channels = u16(fmt + 2);
            rate = u32(fmt + 4);
            blockAlign = u16(fmt + 12);
            bits = u16(fmt + 14);
            // The extensible header names the encoding in its sub-format.
            if (tag == 0xFFFE) tag = want == 26 ? u16(fmt + 24) : 0;
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            // Only the forms that the decoder reads, one block per frame, are
            // measured here: integer PCM (1), float (3), A-law (6), mu-law (7).
            // Anything else, and a data chunk that the file cuts off, is left
            // to the decoder, which reads or refuses it.
            const bool readable = (tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                                  (tag == 3 && (bits == 32 || bits == 64)) ||
                                  ((tag == 6 || tag == 7) && bits == 8);
            if (!haveFormat || !readable || !saneShape(channels, rate) ||
                blockAlign != channels * (bits / 8) || size > fileSize - body)
                return WavLength::NeedsDecoding;
            *seconds = static_cast<double>(size / blockAlign) / rate;
            return WavLength::Known;
        }
        at = body + size + (size & 1u);
    }
    return WavLength::Unreadable;
}

// The length of an Ogg Vorbis file from its pages alone: the sample rate of the
// identification header on the first page and the granule position (the count
// of samples) of the last page. Opening a decoder would build the codebooks of
// every clip, several times the cost of reading two pages. Anything unusual is
// left to the decoder, which checks every page.
bool vorbisSeconds(Bytes file, double* seconds) {
    // A page: "OggS", version 0, flags, granule position (8 bytes), serial,
    // sequence, checksum, the number of segments and their sizes, the body.
    constexpr std::size_t kPageHead = 27;
    if (file.size() < kPageHead || std::memcmp(file.data(), "OggS", 4) != 0) return false;
    const std::size_t packet = kPageHead + file[26];
    if (packet + 16 > file.size() || file[packet] != 1 ||
        std::memcmp(file.data() + packet + 1, "vorbis", 6) != 0)
        return false;
    const std::uint32_t rate = u32(file.data() + packet + 12);
    if (!saneShape(file[packet + 11], rate)) return false;

    // The last page starts within the last 64 KiB (a page holds at most 65,307 bytes).
    const std::size_t tailSize = std::min<std::size_t>(file.size(), 65536 + kPageHead);
    const Bytes tail = file.subspan(file.size() - tailSize);
    for (std::size_t at = tail.size() >= kPageHead ? tail.size() - kPageHead + 1 : 0; at-- > 0;) {
        if (std::memcmp(tail.data() + at, "OggS", 4) != 0 || tail[at + 4] != 0) continue;
        // A real page ends exactly at the end of the file.
        const std::size_t segments = tail[at + 26];
        if (at + kPageHead + segments > tail.size()) continue;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += tail[at + kPageHead + i];
        if (at + kPageHead + segments + body != tail.size()) continue;
        std::uint64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = granule << 8 | tail[at + 6 + static_cast<std::size_t>(i)];
        if (granule == ~std::uint64_t{0}) return false;  // no packet ends on the page
        *seconds = static_cast<double>(granule) / rate;
        return true;
    }
    return false;
}

double clipFileSeconds(const std::string& path, std::string* error) {
    std::vector<std::uint8_t> file;
    if (!readRegularFile(path, kMaxClipFileBytes, file, error)) return -1;
    std::string why;
    const double seconds = clipSeconds(file, &why);
    if (seconds < 0) setError(error, path + ": " + why);
    return seconds;
}

}  // namespace

double clipSeconds(std::span<const std::uint8_t> file, std::string* error) {
    double seconds = -1;
    WavLength wav = WavLength::Unreadable;
    if (file.size() >= 4 && std::memcmp(file.data(), "RIFF", 4) == 0) {
        wav = wavSeconds(file, &seconds);
    } else if (file.size() >= 4 && std::memcmp(file.data(), "OggS", 4) == 0) {
        if (!vorbisSeconds(file, &seconds)) seconds = -1;
    }
    if (wav == WavLength::NeedsDecoding || seconds < 0 || seconds > kMaxClipSeconds) {
        // The decoder knows every form, and says what is wrong with the file.
        const std::shared_ptr<PcmClipData> decoded = decodeClip(file, error);
        return decoded ? decoded->seconds() : -1;
    }
    return seconds;
}

double FileClipData::measureLength() const {
    if (measured_ < 0) measured_ = std::max(0.0, clipFileSeconds(path, nullptr));
    return measured_;
}

AudioClipPtr openClip(const std::string& path, std::string name, std::string* error) {
    const double seconds = clipFileSeconds(path, error);
    if (seconds < 0) return nullptr;
    auto data = std::make_shared<FileClipData>();
    data->path = path;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = seconds;
    clip->data = std::move(data);
    return clip;
}

AudioClipPtr fileClip(const std::string& path, std::string name) {
    auto data = std::make_shared<FileClipData>();
    data->path = path;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = -1.0;
    clip->data = std::move(data);
    return clip;
}

std::shared_ptr<const PcmClipData> ClipCache::findLocked(const std::string& path) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->path != path) continue;
        entries_.splice(entries_.begin(), entries_, it);
        return entries_.front().pcm;
    }
    return nullptr;
}

ClipCache::Held ClipCache::held(const AudioClip& clip, std::shared_ptr<const PcmClipData>* pcm) {
    *pcm = std::dynamic_pointer_cast<const PcmClipData>(clip.data);
    if (*pcm) return Held::Samples;
    const auto* file = dynamic_cast<const FileClipData*>(clip.data.get());
    if (!file) return Held::Samples;
    std::lock_guard lock(mutex_);
    *pcm = findLocked(file->path);
    if (*pcm) return Held::Samples;
    return failed_.contains(file->path) ? Held::Failed : Held::NotYet;
}

std::shared_ptr<const PcmClipData> ClipCache::samples(const AudioClip& clip, std::string* error) {
    std::shared_ptr<const PcmClipData> pcm;
    if (held(clip, &pcm) != Held::NotYet) return pcm;
    const std::string& path = static_cast<const FileClipData&>(*clip.data).path;
    std::string why;
    const AudioClipPtr decoded = loadClip(path, clip.name, &why);
    if (decoded) pcm = std::dynamic_pointer_cast<const PcmClipData>(decoded->data);
    std::lock_guard lock(mutex_);
    if (!pcm) {
        if (failed_.insert(path).second) setError(error, why);
        return nullptr;
    }
    if (auto other = findLocked(path)) return other;  // decoded meanwhile on another thread
    entries_.push_front({path, pcm});
    if (entries_.size() > maxClips_) entries_.pop_back();
    return pcm;
}

}  // namespace engine
