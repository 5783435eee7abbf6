#include "engine/audio/clip_loader.h"

#include <SDL.h>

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
#include <vector>

#include "engine/audio/pcm_clip.h"
#include "engine/audio/pcm_convert.h"

namespace engine {

namespace {

// Clips longer than this are refused rather than filling memory.
constexpr double kMaxClipSeconds = 600.0;

using Bytes = std::vector<std::uint8_t>;

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool readFile(const std::string& path, Bytes& out, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        setError(error, "cannot open " + path + " (no such file)");
        return false;
    }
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

bool startsWith(const Bytes& bytes, std::size_t offset, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, magic, n) == 0;
}

// Keeps mono and stereo as they are; mixes more channels down to stereo.
bool toMonoOrStereo(PcmClipData& pcm, std::string* error) {
    if (pcm.channels <= 2) return true;
    std::vector<std::uint8_t> stereo;
    if (!convertPcm(pcm.samples.data(), pcm.samples.size() * sizeof(std::int16_t),
                    s16Format(pcm.channels, pcm.sampleRate), s16Format(2, pcm.sampleRate), stereo, error))
        return false;
    pcm.samples.resize(stereo.size() / sizeof(std::int16_t));
    std::memcpy(pcm.samples.data(), stereo.data(), pcm.samples.size() * sizeof(std::int16_t));
    pcm.channels = 2;
    return true;
}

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

bool decodeWav(const Bytes& bytes, PcmClipData& pcm, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        setError(error, SDL_GetError());
        return false;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        setError(error, std::string("not a readable WAV file (") + SDL_GetError() + ")");
        return false;
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    pcm.channels = spec.channels;
    pcm.sampleRate = spec.freq;
    // Whole frames only: a file cut off inside a frame loses that partial frame.
    const std::size_t frameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes == 0) {
        setError(error, "no channels or no sample size");
        return false;
    }
    if (!checkShape(pcm.channels, pcm.sampleRate, length / frameBytes, error)) return false;
    const std::size_t usable = length / frameBytes * frameBytes;
    std::vector<std::uint8_t> s16;
    if (!convertPcm(buffer, usable, {spec.format, spec.channels, spec.freq},
                    s16Format(spec.channels, spec.freq), s16, error))
        return false;
    pcm.samples.resize(s16.size() / sizeof(std::int16_t));
    std::memcpy(pcm.samples.data(), s16.data(), pcm.samples.size() * sizeof(std::int16_t));
    return true;
}

bool decodeVorbis(const Bytes& bytes, PcmClipData& pcm, std::string* error) {
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    std::unique_ptr<short, decltype(&std::free)> owned(output, &std::free);
    if (frames < 0 || !output) {
        setError(error, "not a readable Ogg Vorbis file");
        return false;
    }
    pcm.channels = channels;
    pcm.sampleRate = rate;
    if (!checkShape(channels, rate, static_cast<std::size_t>(frames), error)) return false;
    pcm.samples.assign(output,
                       output + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    return true;
}

}  // namespace

AudioClipPtr loadClip(const std::string& path, std::string name, std::string* error) {
    Bytes bytes;
    if (!readFile(path, bytes, error)) return nullptr;
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        setError(error, path + ": the file is too large");
        return nullptr;
    }
    auto pcm = std::make_shared<PcmClipData>();
    std::string why;
    bool decoded = false;
    if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) {
        decoded = decodeWav(bytes, *pcm, &why);
    } else if (startsWith(bytes, 0, "OggS")) {
        decoded = decodeVorbis(bytes, *pcm, &why);
    } else {
        why = "neither a WAV nor an Ogg Vorbis file";
    }
    if (decoded) decoded = toMonoOrStereo(*pcm, &why);
    if (!decoded) {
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
