// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/wav_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// Turns a WAV file's bytes into interleaved 16-bit samples in one walk over its chunks. The format
// chunk is parsed and kept; the data chunk then selects a converter for that encoding, checks the
// layout against it, and runs the converter once per sample, which ends the walk. Chunks of other
// kinds are stepped over. A failure returns at once with a message, and the clip is written only
// after the checks have passed.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatALaw = 6;
constexpr std::uint16_t kFormatMuLaw = 7;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, low byte first, so it works at odd addresses and on hosts of either byte
// order.
std::uint16_t read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
std::uint32_t read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Returns false so that readWav() can report and leave in one statement; a null `error` drops the
// text.
bool fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
    std::uint32_t channelMask = 0;  // speaker positions of the extensible header; 0 when not given
};

std::optional<Format> readFormat(std::span<const std::uint8_t> chunk, std::string* error) {
    if (chunk.size() < 16) {
        fail(error, "the WAV format chunk is too short");
        return std::nullopt;
    }
    Format f;
    f.tag = read16(chunk.data());
    f.channels = read16(chunk.data() + 2);
    // Capped at 2^30 because a 32-bit rate above the int range would turn negative in the cast.
    f.sampleRate = static_cast<int>(std::min<std::uint32_t>(read32(chunk.data() + 4), 1u << 30));
    f.blockAlign = read16(chunk.data() + 12);
    f.bits = read16(chunk.data() + 14);
    if (f.tag == kFormatExtensible) {
        // The mask takes bytes 20 to 23 and the sub-format's GUID bytes 24 to 39, hence 40.
        if (chunk.size() < 40) {
            fail(error, "the WAV extensible format chunk is too short");
            return std::nullopt;
        }
        f.channelMask = read32(chunk.data() + 20);
        f.tag = read16(chunk.data() + 24);  // the first two bytes of the sub-format's GUID
    }
    return f;
}

// Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives
// 16383.5, rounded to 16384. Louder input is clipped, not wrapped.
std::int16_t fromUnit(double v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

// G.711 expansions to 16 bits.
std::int16_t fromALaw(std::uint8_t a) {
    // The stored byte has every other bit inverted. 0xD5 becomes 0x80: exponent 0, magnitude 8,
    // and a set top bit means positive here, so the result is 8.
    a ^= 0x55;
    const int exponent = (a >> 4) & 7;
    int magnitude = ((a & 0x0F) << 4) + 8;
    if (exponent > 0) magnitude = (magnitude + 0x100) << (exponent - 1);
    return static_cast<std::int16_t>((a & 0x80) ? magnitude : -magnitude);
}

// All bits are stored inverted, and a set top bit means negative after flipping. 0xFF becomes 0
// and gives 0x84 - 0x84 = 0; 0x00 becomes 0xFF and gives (252 << 7) - 132 = 32124, negated.
std::int16_t fromMuLaw(std::uint8_t u) {
    u = static_cast<std::uint8_t>(~u);
    const int exponent = (u >> 4) & 7;
    const int magnitude = ((((u & 0x0F) << 3) + 0x84) << exponent) - 0x84;
    return static_cast<std::int16_t>((u & 0x80) ? -magnitude : magnitude);
}

// One sample of the file in 16 bits; `p` points at its first byte.
using SampleReader = std::int16_t (*)(const std::uint8_t* p);

// Chosen once per file, so the sample loop need not look at the format again. Null means
// unsupported, which includes a known tag with another bit depth, such as 12-bit PCM.
SampleReader sampleReader(const Format& f) {
    if (f.tag == kFormatPcm) {
        switch (f.bits) {
            case 8:
                // 8-bit samples are unsigned with silence at 128: 0 maps to -32768, 128 to 0 and
                // 255 to 32512.
                return [](const std::uint8_t* p) { return static_cast<std::int16_t>((p[0] - 128) * 256); };
            case 16:
                return [](const std::uint8_t* p) { return static_cast<std::int16_t>(read16(p)); };
            case 24:
                // Skips the lowest byte and keeps the upper two, which truncates without rounding;
                // the 32-bit case below does the same with two bytes.
                return [](const std::uint8_t* p) { return static_cast<std::int16_t>(read16(p + 1)); };
            case 32:
                return [](const std::uint8_t* p) { return static_cast<std::int16_t>(read16(p + 2)); };
            default:
                return nullptr;
        }
    }
    if (f.tag == kFormatFloat && f.bits == 32) {
        return [](const std::uint8_t* p) {
            const std::uint32_t raw = read32(p);
            float v;
            std::memcpy(&v, &raw, sizeof v);
            // NaN would pass through the clamp unchanged and has no meaningful integer value, so
            // it becomes silence.
            return fromUnit(std::isnan(v) ? 0.0 : v);
        };
    }
    if (f.tag == kFormatFloat && f.bits == 64) {
        return [](const std::uint8_t* p) {
            const std::uint64_t raw = read32(p) | (static_cast<std::uint64_t>(read32(p + 4)) << 32);
            double v;
            std::memcpy(&v, &raw, sizeof v);
            return fromUnit(std::isnan(v) ? 0.0 : v);
        };
    }
    if (f.tag == kFormatALaw && f.bits == 8) return [](const std::uint8_t* p) { return fromALaw(p[0]); };
    if (f.tag == kFormatMuLaw && f.bits == 8) return [](const std::uint8_t* p) { return fromMuLaw(p[0]); };
    return nullptr;
}

}  // namespace

bool readWav(std::span<const std::uint8_t> bytes, PcmClipData& pcm, std::uint32_t* channelMask,
             std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail(error, "not a RIFF WAVE file");

    std::optional<Format> format;
    std::size_t at = 12;
    while (true) {
        // `at` never passes the end of the bytes, so this unsigned subtraction cannot wrap.
        if (bytes.size() - at < 8)
            return fail(error,
                        format ? "the WAV file has no data chunk" : "the WAV file has no format chunk");
        const std::uint8_t* header = bytes.data() + at;
        const std::size_t size = read32(header + 4);
        at += 8;
        const std::size_t left = bytes.size() - at;
        if (std::memcmp(header, "data", 4) == 0) {
            if (!format) return fail(error, "the WAV data chunk comes before its format chunk");
            if (size > left)
                return fail(error, "the WAV file is cut off: its data chunk holds " + std::to_string(left) +
                                       " of " + std::to_string(size) + " bytes");
            // The reader is looked up before the layout checks because a supported encoding has at
            // least 8 bits. With at least one channel, the expected block size is then nonzero,
            // and so is the divisor used for the frame count.
            const SampleReader reader = sampleReader(*format);
            if (!reader)
                return fail(error, "an unsupported WAV encoding (format " + std::to_string(format->tag) +
                                       ", " + std::to_string(format->bits) + " bits)");
            if (format->channels < 1 || format->sampleRate < 1)
                return fail(error, "no channels or no sample rate");
            // For 16-bit stereo this is 2 bytes, so the block size has to be 4.
            const int sampleBytes = format->bits / 8;
            if (format->blockAlign != format->channels * sampleBytes)
                return fail(error, "the WAV format's block size (" + std::to_string(format->blockAlign) +
                                       ") does not match its channels and sample size");
            // Whole frames only: a data chunk that ends inside a frame loses that partial frame.
            const std::size_t frames = size / static_cast<std::size_t>(format->blockAlign);
            pcm.channels = format->channels;
            pcm.sampleRate = format->sampleRate;
            if (channelMask) *channelMask = format->channelMask;
            pcm.samples.resize(frames * static_cast<std::size_t>(format->channels));
            const std::uint8_t* p = bytes.data() + at;
            // The reads stay inside the chunk: frames times block size is at most `size`, which
            // was checked against the bytes left.
            for (std::int16_t& s : pcm.samples) {
                s = reader(p);
                p += sampleBytes;
            }
            return true;
        }
        if (size > left) return fail(error, "the WAV file is cut off inside a chunk");
        if (std::memcmp(header, "fmt ", 4) == 0) {
            format = readFormat(bytes.subspan(at, size), error);
            if (!format) return false;
        }
        // A 5-byte chunk advances by 6. The size itself fits, but the pad byte may be absent at
        // the end of the file, so the next line pulls the position back by that one byte.
        at += size + (size & 1);  // chunks are padded to an even size
        if (at > bytes.size()) at = bytes.size();
    }
}

}  // namespace engine
