// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/clip_cache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/clip_loader.h"

namespace engine {

namespace {

// As the decoder: longer clips are refused.
constexpr double kMaxClipSeconds = 600.0;

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::uint32_t u32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

enum class WavLength { Known, NeedsDecoding, Unreadable };

// The length of a WAV file from its chunks: the whole frames of its data chunk.
WavLength wavSeconds(std::ifstream& in, std::uint64_t fileSize, double* seconds) {
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), 12) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return WavLength::Unreadable;
    std::uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::uint64_t at = 12;
    while (at + 8 <= fileSize) {
        std::array<unsigned char, 8> head{};
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(head.data()), 8)) return WavLength::Unreadable;
        const std::uint32_t size = u32(head.data() + 4);
        const std::uint64_t body = at + 8;
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 26> fmt{};
            const std::size_t want = size >= 26 ? 26 : 16;
            if (size < 16 ||
                !in.read(reinterpret_cast<char*>(fmt.data()), static_cast<std::streamsize>(want)))
                return WavLength::Unreadable;
            tag = u16(fmt.data());
            channels = u16(fmt.data() + 2);
            rate = u32(fmt.data() + 4);
            blockAlign = u16(fmt.data() + 12);
            bits = u16(fmt.data() + 14);
            // The extensible header names the encoding in its sub-format.
            if (tag == 0xFFFE) tag = want == 26 ? u16(fmt.data() + 24) : 0;
            haveFormat = true;
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            // Only the forms that the decoder reads, one block per frame, are
            // measured here: integer PCM (1), float (3), A-law (6), mu-law (7).
            // Anything else, and a data chunk that the file cuts off, is left
            // to the decoder, which reads or refuses it.
            const bool readable = (tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                                  (tag == 3 && (bits == 32 || bits == 64)) ||
                                  ((tag == 6 || tag == 7) && bits == 8);
            if (!haveFormat || !readable || channels == 0 || rate == 0 ||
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
// every clip, several times the cost of reading two pages.
bool vorbisSeconds(std::ifstream& in, std::uint64_t fileSize, double* seconds) {
    // A page: "OggS", version 0, flags, granule position (8 bytes), serial,
    // sequence, checksum, the number of segments and their sizes, the body.
    constexpr std::size_t kPageHead = 27;
    std::array<unsigned char, kPageHead + 255 + 16> first{};
    const auto firstSize = static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, first.size()));
    if (!in.read(reinterpret_cast<char*>(first.data()), static_cast<std::streamsize>(firstSize)))
        return false;
    if (firstSize < kPageHead || std::memcmp(first.data(), "OggS", 4) != 0) return false;
    const std::size_t packet = kPageHead + first[26];
    if (packet + 16 > firstSize || first[packet] != 1 ||
        std::memcmp(first.data() + packet + 1, "vorbis", 6) != 0)
        return false;
    const std::uint32_t rate = u32(first.data() + packet + 12);
    if (first[packet + 11] < 1 || rate == 0) return false;

    // The last page starts within the last 64 KiB (a page holds at most 65,307 bytes).
    const std::uint64_t tailSize = std::min<std::uint64_t>(fileSize, 65536 + kPageHead);
    std::vector<unsigned char> tail(static_cast<std::size_t>(tailSize));
    in.seekg(static_cast<std::streamoff>(fileSize - tailSize));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size())))
        return false;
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

// The length of a clip file from its header, or from decoding it where the
// header alone does not tell; below 0 (with the reason) when it is unreadable.
double clipFileSeconds(const std::string& path, const std::string& name, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        setError(error, "cannot open " + path + " (no such file)");
        return -1;
    }
    const std::uint64_t fileSize = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    std::array<char, 4> magic{};
    if (ec || !in.read(magic.data(), 4)) {
        setError(error, "cannot read " + path);
        return -1;
    }
    in.seekg(0);
    double seconds = -1;
    WavLength wav = WavLength::Unreadable;
    if (std::memcmp(magic.data(), "RIFF", 4) == 0) {
        wav = wavSeconds(in, fileSize, &seconds);
    } else if (std::memcmp(magic.data(), "OggS", 4) == 0) {
        if (!vorbisSeconds(in, fileSize, &seconds)) seconds = -1;
    }
    if (wav == WavLength::NeedsDecoding || seconds < 0 || seconds > kMaxClipSeconds) {
        // The decoder knows every form, and says what is wrong with the file.
        AudioClipPtr decoded = loadClip(path, name, error);
        return decoded ? decoded->length : -1;
    }
    return seconds;
}

}  // namespace

double FileClipData::measureLength() const {
    if (measured_ < 0) measured_ = std::max(0.0, clipFileSeconds(path, path, nullptr));
    return measured_;
}

AudioClipPtr openClip(const std::string& path, std::string name, std::string* error) {
    const double seconds = clipFileSeconds(path, name, error);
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

std::shared_ptr<const PcmClipData> ClipCache::samples(const AudioClip& clip, std::string* error) {
    if (auto pcm = std::dynamic_pointer_cast<const PcmClipData>(clip.data)) return pcm;
    const auto* file = dynamic_cast<const FileClipData*>(clip.data.get());
    if (!file) return nullptr;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->path != file->path) continue;
        entries_.splice(entries_.begin(), entries_, it);
        return entries_.front().pcm;
    }
    const AudioClipPtr decoded = loadClip(file->path, clip.name, error);
    if (!decoded) return nullptr;
    auto pcm = std::dynamic_pointer_cast<const PcmClipData>(decoded->data);
    if (!pcm) return nullptr;
    entries_.push_front({file->path, pcm});
    if (entries_.size() > maxClips_) entries_.pop_back();
    return pcm;
}

}  // namespace engine
