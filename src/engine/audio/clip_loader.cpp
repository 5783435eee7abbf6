// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/clip_loader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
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

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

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

int memorySeek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemorySource*>(source);
    const auto size = static_cast<ogg_int64_t>(m->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(m->at);
    if (whence == SEEK_END) base = size;
    if (offset < -base || offset > size - base) return -1;
    m->at = static_cast<std::size_t>(base + offset);
    return 0;
}

long memoryTell(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->at);
}

struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        if (open) ov_clear(&file);
    }
};

// Decodes through libvorbisfile, which checks every page's checksum and every
// header it reads. The format and the length come from the headers and are
// checked before a sample is decoded, so an absurd or very long clip costs
// neither time nor memory.
bool decodeVorbis(std::span<const std::uint8_t> bytes, PcmClipData& pcm, std::string* error) {
    MemorySource source{bytes, 0};
    const ov_callbacks callbacks{&memoryRead, &memorySeek, nullptr, &memoryTell};
    VorbisFile vf;
    if (ov_open_callbacks(&source, &vf.file, nullptr, 0, callbacks) != 0) {
        setError(error, "not a readable Ogg Vorbis file");
        return false;
    }
    vf.open = true;
    if (ov_streams(&vf.file) != 1) {
        setError(error,
                 "an Ogg file of " + std::to_string(ov_streams(&vf.file)) + " chained streams (one is read)");
        return false;
    }
    const vorbis_info* info = ov_info(&vf.file, 0);
    const ogg_int64_t total = ov_pcm_total(&vf.file, 0);
    if (!info || total < 0) {
        setError(error, "an Ogg Vorbis file without a length");
        return false;
    }
    if (!checkShape(info->channels, static_cast<int>(std::clamp<long>(info->rate, 0, INT32_MAX)),
                    static_cast<std::uint64_t>(total), error))
        return false;
    pcm.channels = info->channels;
    pcm.sampleRate = static_cast<int>(info->rate);
    const std::size_t wanted = static_cast<std::size_t>(total) * static_cast<std::size_t>(info->channels);
    pcm.samples.resize(wanted);
    std::size_t have = 0;
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    while (have < wanted) {
        int stream = 0;
        const long got = ov_read(&vf.file, reinterpret_cast<char*>(pcm.samples.data() + have),
                                 static_cast<int>(std::min<std::size_t>((wanted - have) * 2, 1 << 16)),
                                 bigEndian, 2, 1, &stream);
        if (got == 0) break;
        if (got < 0 || stream != 0) {
            setError(error, "a damaged Ogg Vorbis file (its samples do not decode)");
            return false;
        }
        have += static_cast<std::size_t>(got) / 2;
    }
    if (have != wanted) {
        setError(error, "a damaged Ogg Vorbis file (" + std::to_string(have) + " of its " +
                            std::to_string(wanted) + " samples decode)");
        return false;
    }
    mixDownToStereo(pcm, vorbisSpeakers(pcm.channels));
    return true;
}

}  // namespace

std::shared_ptr<PcmClipData> decodeClip(std::span<const std::uint8_t> bytes, std::string* error) {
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
    clip->length = seconds > 0.0 ? seconds : 0.0;
    return clip;
}

AudioClipPtr makeToneClip(std::string name, double seconds, double frequencyHz, int sampleRate) {
    auto pcm = std::make_shared<PcmClipData>();
    pcm->channels = 1;
    pcm->sampleRate = sampleRate > 0 ? sampleRate : 44100;
    const auto frames = static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * pcm->sampleRate));
    pcm->samples.resize(frames);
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
