// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/clip_loader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/channel_mix.h"
#include "engine/audio/pcm_clip.h"
#include "engine/audio/wav_reader.h"

namespace engine {

namespace {

// Clips longer than this are refused rather than filling memory.
constexpr double kMaxClipSeconds = 600.0;

using Bytes = std::vector<std::uint8_t>;

// Callers may pass null when they do not want the reason.
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool readFile(const std::string& path, Bytes& out, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        setError(error, "cannot open " + path + " (no such file)");
        return false;
    }
    // Opened at its end, so that the position is the file's size; the seek back to 0 below is
    // needed before reading. An empty file passes here and is refused by decodeClip, as it matches
    // neither format.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        setError(error, "cannot open " + path);
        return false;
    }
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(out.data()), size)) {
        setError(error, "cannot read " + path);
        return false;
    }
    return true;
}

// The size is checked before the comparison, so input too short to hold the magic gives false and
// is not read past its end.
bool startsWith(std::span<const std::uint8_t> bytes, std::size_t offset, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, magic, n) == 0;
}

// Rejects a zero rate before dividing by it. Exactly 600 seconds still passes: at 44100 Hz that is
// 26,460,000 frames, and one more is refused.
bool checkShape(int channels, int sampleRate, std::size_t frames, std::string* error) {
    if (channels < 1 || sampleRate < 1) {
        setError(error, "no channels or no sample rate");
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

bool decodeVorbis(std::span<const std::uint8_t> bytes, PcmClipData& pcm, std::string* error) {
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    // The decoder allocates the output with malloc and leaves it to the caller, so it is owned
    // before the first check and freed on every return.
    std::unique_ptr<short, decltype(&std::free)> owned(output, &std::free);
    if (frames < 0 || !output) {
        setError(error, "not a readable Ogg Vorbis file");
        return false;
    }
    pcm.channels = channels;
    pcm.sampleRate = rate;
    // Checked before the copy, so that an overlong clip does not take the memory a second time.
    if (!checkShape(channels, rate, static_cast<std::size_t>(frames), error)) return false;
    // The frame count is per channel, while the output is interleaved: 1000 frames of 6 channels
    // are 6000 values.
    pcm.samples.assign(output,
                       output + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    mixDownToStereo(pcm, vorbisSpeakers(channels));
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
    if (!readFile(path, bytes, error)) return nullptr;
    // Decoding reasons do not name the file, so they are collected here and prefixed with the
    // path; those of readFile already contain it.
    std::string why;
    std::shared_ptr<PcmClipData> pcm = decodeClip(bytes, &why);
    if (!pcm) {
        setError(error, path + ": " + why);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // Must be read before the next line moves pcm away.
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
