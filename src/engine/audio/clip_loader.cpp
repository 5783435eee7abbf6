// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/clip_loader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/channel_mix.h"
#include "engine/audio/pcm_clip.h"
#include "engine/audio/wav_reader.h"
#include "engine/services/file_read.h"

namespace engine {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Callers may pass null when they do not want the reason.
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The size is checked before the comparison, so input too short to hold the magic gives false and
// is not read past its end.
bool startsWith(std::span<const std::uint8_t> bytes, std::size_t offset, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, magic, n) == 0;
}

bool checkShape(int channels, int sampleRate, std::uint64_t frames, std::string* error) {
    if (channels < 1 || sampleRate < 1) {
        setError(error, "no channels or no sample rate");
        return false;
    }
    if (channels > kMaxClipChannels) {
        setError(error, std::to_string(channels) + " channels (at most " + std::to_string(kMaxClipChannels) +
                            " are read)");
        return false;
    }
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
        setError(error, "a sample rate of " + std::to_string(sampleRate) + " Hz (read are " +
                            std::to_string(kMinSampleRate) + " to " + std::to_string(kMaxSampleRate) +
                            " Hz)");
        return false;
    }
    if (static_cast<double>(frames) / sampleRate > kMaxClipSeconds) {
        setError(error, "longer than " + std::to_string(static_cast<int>(kMaxClipSeconds)) + " seconds");
        return false;
    }
    return true;
}

bool decodeWav(std::span<const std::uint8_t> bytes, PcmClipData& pcm, std::string* error) {
    // Stays 0 unless the reader sets it, and 0 makes wavSpeakers take the first positions in
    // order.
    std::uint32_t mask = 0;
    if (!readWav(bytes, pcm, &mask, error)) return false;
    if (!checkShape(pcm.channels, pcm.sampleRate, pcm.frames(), error)) return false;
    mixDownToStereo(pcm, wavSpeakers(pcm.channels, mask));
    return true;
}

// libvorbisfile reads the clip from memory through these callbacks.
struct MemorySource {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::size_t memoryRead(void* out, std::size_t size, std::size_t count, void* source) {
    auto* m = static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (m->bytes.size() - m->at) / size);
    std::memcpy(out, m->bytes.data() + m->at, items * size);
    m->at += items * size;
    return items;
}

struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        if (open) ov_clear(&file);
    }
};

// Ogg's page checksum: CRC-32 of polynomial 0x04C11DB7, not reflected, over
// the page with its checksum field taken as zero.
std::uint32_t pageChecksum(const std::uint8_t* page, std::size_t size) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = i >= 22 && i < 26 ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

enum class PageRun { Whole, Broken, Damaged };

// The granule position (the count of samples) of the last page when the bytes
// are one unbroken run of Ogg pages of one logical stream, each of which
// checks. Anything else (a damaged page, garbage between pages, a chained or
// multiplexed file, a cut page) is refused
// before libvorbisfile sees it. The decoder then reads the stream from the
// start, as if it could not seek: its search through the links of a file that
// it can seek in leaks on some damaged ones.
PageRun onePageRun(std::span<const std::uint8_t> bytes, std::uint64_t* lastGranule) {
    constexpr std::size_t kPageHead = 27;
    std::size_t at = 0;
    std::uint32_t serial = 0;
    std::uint64_t granule = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kPageHead || std::memcmp(bytes.data() + at, "OggS", 4) != 0 ||
            bytes[at + 4] != 0)
            return PageRun::Broken;
        const std::uint8_t* page = bytes.data() + at;
        const std::uint32_t pageSerial =
            static_cast<std::uint32_t>(page[14]) | static_cast<std::uint32_t>(page[15]) << 8 |
            static_cast<std::uint32_t>(page[16]) << 16 | static_cast<std::uint32_t>(page[17]) << 24;
        if (at == 0) serial = pageSerial;
        if (pageSerial != serial) return PageRun::Broken;
        const std::size_t segments = page[26];
        if (bytes.size() - at < kPageHead + segments) return PageRun::Broken;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += page[kPageHead + i];
        if (bytes.size() - at - kPageHead - segments < body) return PageRun::Broken;
        const std::uint32_t stored =
            static_cast<std::uint32_t>(page[22]) | static_cast<std::uint32_t>(page[23]) << 8 |
            static_cast<std::uint32_t>(page[24]) << 16 | static_cast<std::uint32_t>(page[25]) << 24;
        if (pageChecksum(page, kPageHead + segments + body) != stored) return PageRun::Damaged;
        std::uint64_t pageGranule = 0;
        for (int i = 7; i >= 0; --i) pageGranule = pageGranule << 8 | page[6 + i];
        if (pageGranule != ~std::uint64_t{0}) granule = pageGranule;  // -1: no packet ends on the page
        at += kPageHead + segments + body;
    }
    if (at == 0) return PageRun::Broken;
    *lastGranule = granule;
    return PageRun::Whole;
}

// Decodes through libvorbisfile, which checks every page's checksum and every
// header it reads. The format and the length come from the headers and are
// checked before a sample is decoded, so an absurd or very long clip costs
// neither time nor memory.
bool decodeVorbis(std::span<const std::uint8_t> bytes, PcmClipData& pcm, std::string* error) {
    std::uint64_t frames = 0;
    switch (onePageRun(bytes, &frames)) {
        case PageRun::Whole:
            break;
        case PageRun::Broken:
            setError(error, "not one unbroken Ogg stream (cut, chained or with bytes between its pages)");
            return false;
        case PageRun::Damaged:
            setError(error, "a damaged Ogg Vorbis file (a page's checksum does not match)");
            return false;
    }
    MemorySource source{bytes, 0};
    const ov_callbacks callbacks{&memoryRead, nullptr, nullptr, nullptr};
    VorbisFile vf;
    if (ov_open_callbacks(&source, &vf.file, nullptr, 0, callbacks) != 0) {
        setError(error, "not a readable Ogg Vorbis file");
        return false;
    }
    vf.open = true;
    const vorbis_info* info = ov_info(&vf.file, -1);
    if (!info) {
        setError(error, "not a readable Ogg Vorbis file");
        return false;
    }
    if (!checkShape(info->channels, static_cast<int>(std::clamp<long>(info->rate, 0, INT32_MAX)), frames,
                    error))
        return false;
    pcm.channels = info->channels;
    pcm.sampleRate = static_cast<int>(info->rate);
    const std::size_t wanted = static_cast<std::size_t>(frames) * static_cast<std::size_t>(info->channels);
    // One frame more than the last page says: a stream that holds more is refused.
    pcm.samples.resize(wanted + static_cast<std::size_t>(info->channels));
    std::size_t have = 0;
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    while (have < pcm.samples.size()) {
        int stream = 0;
        const long got =
            ov_read(&vf.file, reinterpret_cast<char*>(pcm.samples.data() + have),
                    static_cast<int>(std::min<std::size_t>((pcm.samples.size() - have) * 2, 1 << 16)),
                    bigEndian, 2, 1, &stream);
        if (got == 0) break;
        if (got < 0) {
            setError(error, "a damaged Ogg Vorbis file (its samples do not decode)");
            return false;
        }
        have += static_cast<std::size_t>(got) / 2;
    }
    if (have > wanted) {
        setError(error, "a damaged Ogg Vorbis file (more samples than its last page counts)");
        return false;
    }
    pcm.samples.resize(have);
    mixDownToStereo(pcm, vorbisSpeakers(pcm.channels));
    return true;
}

}  // namespace

std::shared_ptr<PcmClipData> decodeClip(std::span<const std::uint8_t> bytes, std::string* error) {
    // The Vorbis decoder takes the length as an int, so larger input is refused before the cast in
    // decodeVorbis.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        setError(error, "the file is too large");
        return nullptr;
    }
    auto pcm = std::make_shared<PcmClipData>();
    bool decoded = false;
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) {
        decoded = decodeWav(bytes, *pcm, error);
    } else if (startsWith(bytes, 0, "OggS")) {
        decoded = decodeVorbis(bytes, *pcm, error);
    } else {
        setError(error, "neither a WAV nor an Ogg Vorbis file");
    }
    // A failed decode may have partly filled the clip, which is dropped here.
    return decoded ? pcm : nullptr;
}

AudioClipPtr loadClip(const std::string& path, std::string name, std::string* error) {
    Bytes bytes;
    if (!readRegularFile(path, kMaxClipFileBytes, bytes, error)) return nullptr;
    std::string why;
    std::shared_ptr<PcmClipData> pcm = decodeClip(bytes, &why);
    if (!pcm) {
        setError(error, path + ": " + why);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = pcm->seconds();
    clip->data = std::move(pcm);
    return clip;
}

AudioClipPtr makeSimulatedClip(std::string name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // A length below 0 would mean "not yet measured" to AudioClip, so negative input becomes 0.
    // The data stays null, which marks the clip as simulated.
    clip->length = seconds > 0.0 ? seconds : 0.0;
    return clip;
}

AudioClipPtr makeToneClip(std::string name, double seconds, double frequencyHz, int sampleRate) {
    auto pcm = std::make_shared<PcmClipData>();
    pcm->channels = 1;
    pcm->sampleRate = sampleRate > 0 ? sampleRate : 44100;
    // Rounds to whole frames, so the clip's length, taken from the samples below, can differ
    // slightly from the one asked for. Negative seconds give an empty clip.
    const auto frames = static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * pcm->sampleRate));
    pcm->samples.resize(frames);
    // The phase advance per sample, in radians: 441 Hz at 44100 Hz gives 2 pi / 100, a wave that
    // repeats every 100 samples. The peak of 16383 is half of the 16-bit range.
    const double step = 2.0 * std::numbers::pi * frequencyHz / pcm->sampleRate;
    for (std::size_t i = 0; i < frames; ++i)
        pcm->samples[i] =
            static_cast<std::int16_t>(std::lround(16383.0 * std::sin(step * static_cast<double>(i))));
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = pcm->seconds();
    clip->data = std::move(pcm);
    return clip;
}

}  // namespace engine
