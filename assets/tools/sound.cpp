#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace pack {

namespace {

std::optional<std::vector<unsigned char>> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// One sample of the given format at p, as -1..1.
float decodeSample(const unsigned char* p, int bits, bool isFloat) {
    if (isFloat) {
        float f = 0;
        std::memcpy(&f, p, 4);
        return f;
    }
    switch (bits) {
        case 8:
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(le16(p))) / 32768.0f;
        case 24: {
            int32_t v =
                static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                     static_cast<uint32_t>(p[2]) << 24);
            return static_cast<float>(v >> 8) / 8388608.0f;
        }
        default:
            return static_cast<float>(static_cast<int32_t>(le32(p))) / 2147483648.0f;
    }
}

void put16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace

std::optional<Sound> parseWav(const std::vector<unsigned char>& bytes, std::string* error) {
    auto fail = [&](const std::string& message) -> std::optional<Sound> {
        if (error != nullptr) *error = message;
        return std::nullopt;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("not a RIFF WAVE file");
    }
    int channels = 0, rate = 0, bits = 0, format = 0;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        const size_t size = le32(chunk + 4);
        const size_t body = pos + 8;
        if (size > bytes.size() - body) return fail("a chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = static_cast<int>(le32(chunk + 12));
            bits = le16(chunk + 22);
            if (format == 0xFFFE && size >= 40) format = le16(chunk + 32);  // extensible: the sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        pos = body + size + (size & 1);
    }
    if (channels == 0 || data == nullptr) return fail("no fmt or data chunk");
    const bool isFloat = format == 3;
    if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(isFloat && bits == 32)) {
        return fail("unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) +
                    " bit");
    }
    if (rate <= 0 || channels > 8) return fail("bad rate or channel count");
    const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
    const size_t frames = dataSize / frameBytes;
    Sound sound;
    sound.rate = rate;
    sound.samples.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
            sum += decodeSample(data + f * frameBytes + static_cast<size_t>(c * bits / 8), bits, isFloat);
        }
        sound.samples[f] = sum / static_cast<float>(channels);
    }
    return sound;
}

std::optional<Sound> readWav(const std::filesystem::path& path, std::string* error) {
    const auto bytes = readBytes(path);
    if (!bytes) {
        if (error != nullptr) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::string why;
    auto sound = parseWav(*bytes, &why);
    if (!sound && error != nullptr) *error = path.string() + ": " + why;
    return sound;
}

std::optional<Sound> readOgg(const std::filesystem::path& path, std::string* error) {
    const auto bytes = readBytes(path);
    if (!bytes || bytes->empty()) {
        if (error != nullptr) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes->data(), static_cast<int>(bytes->size()), &channels, &rate, &decoded);
    if (frames < 0 || decoded == nullptr || channels < 1) {
        if (error != nullptr) *error = path.string() + ": not a readable Ogg Vorbis file";
        std::free(decoded);
        return std::nullopt;
    }
    Sound sound;
    sound.rate = rate;
    sound.samples.resize(static_cast<size_t>(frames));
    for (size_t f = 0; f < sound.samples.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += static_cast<float>(decoded[f * static_cast<size_t>(channels) + static_cast<size_t>(c)]);
        sound.samples[f] = sum / static_cast<float>(channels) / 32768.0f;
    }
    std::free(decoded);
    return sound;
}

std::optional<Sound> readSound(const std::filesystem::path& path, std::string* error) {
    if (path.extension() == ".ogg") return readOgg(path, error);
    return readWav(path, error);
}

bool writeWav(const Sound& sound, const std::filesystem::path& path, std::string* error) {
    const auto count = static_cast<uint32_t>(sound.samples.size());
    std::vector<unsigned char> out;
    out.reserve(44 + static_cast<size_t>(count) * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(out, 36 + count * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(sound.rate));
    put32(out, static_cast<uint32_t>(sound.rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, count * 2);
    for (const float s : sound.samples) {
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(out, static_cast<uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        if (error != nullptr) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

float peak(const Sound& sound) {
    float p = 0;
    for (const float s : sound.samples) p = std::max(p, std::abs(s));
    return p;
}

float rms(const Sound& sound) {
    if (sound.samples.empty()) return 0;
    double sum = 0;
    for (const float s : sound.samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(sound.samples.size())));
}

float activeRms(const Sound& sound) {
    const size_t window = std::max<size_t>(1, static_cast<size_t>(sound.rate / 50));
    std::vector<double> energies;
    for (size_t start = 0; start < sound.samples.size(); start += window) {
        const size_t end = std::min(sound.samples.size(), start + window);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
        energies.push_back(sum / static_cast<double>(end - start));
    }
    if (energies.empty()) return 0;
    const double loudest = *std::max_element(energies.begin(), energies.end());
    double sum = 0;
    size_t used = 0;
    for (const double e : energies) {
        if (e >= loudest * 0.01) {  // a tenth of the loudest window's RMS
            sum += e;
            ++used;
        }
    }
    return used == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(used)));
}

Sound trimSilence(const Sound& sound, float threshold, double padSeconds) {
    const float level = peak(sound) * threshold;
    size_t first = 0, last = sound.samples.size();
    while (first < last && std::abs(sound.samples[first]) <= level) ++first;
    while (last > first && std::abs(sound.samples[last - 1]) <= level) --last;
    const auto pad = static_cast<size_t>(padSeconds * sound.rate);
    first = first > pad ? first - pad : 0;
    last = std::min(sound.samples.size(), last + pad);
    Sound out;
    out.rate = sound.rate;
    out.samples.assign(sound.samples.begin() + static_cast<long>(first),
                       sound.samples.begin() + static_cast<long>(last));
    return out;
}

Sound limitLength(const Sound& sound, double maxSeconds, double fadeSeconds) {
    const auto max = static_cast<size_t>(maxSeconds * sound.rate);
    if (sound.samples.size() <= max) return sound;
    Sound out;
    out.rate = sound.rate;
    out.samples.assign(sound.samples.begin(), sound.samples.begin() + static_cast<long>(max));
    fadeEdges(out, 0.0, fadeSeconds);
    return out;
}

void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds) {
    const size_t n = sound.samples.size();
    const auto in = std::min(n, static_cast<size_t>(fadeInSeconds * sound.rate));
    const auto out = std::min(n, static_cast<size_t>(fadeOutSeconds * sound.rate));
    for (size_t i = 0; i < in; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(in);
        sound.samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
    }
    for (size_t i = 0; i < out; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(out);
        sound.samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
    }
}

void normaliseLoudness(Sound& sound, float target) {
    const float level = activeRms(sound);
    if (level <= 1e-6f) return;
    // Very peaky clips would be bent too hard; give up some loudness instead.
    const float gain = std::min(target / level, 1.6f / std::max(peak(sound), 1e-6f));
    constexpr float kKnee = 0.7f, kCeiling = 0.97f;
    for (float& s : sound.samples) {
        const float v = s * gain, a = std::abs(v);
        s = a <= kKnee
                ? v
                : std::copysign(kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee)), v);
    }
}

}  // namespace pack
