// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include "engine/audio/clip_loader.h"

namespace pack {

namespace {

// An empty file that opens gives an empty vector, not nullopt. parseWav turns that away by its
// size check, and readOgg tests for it before decoding.
std::optional<std::vector<unsigned char>> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Assembled byte by byte, so the result depends neither on the host's byte order nor on the
// alignment of p. Each byte is widened before its shift, since a top byte of 0x80 or more shifted
// by 24 would not fit a signed int. The caller guarantees four readable bytes.
uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// One sample of the given format at p, as -1..1.
float decodeSample(const unsigned char* p, int bits, bool isFloat) {
    // Copied rather than read through a cast pointer, because a sample may start at an address not
    // aligned for a float. parseWav lets floats through only at 32 bits, so four bytes are there.
    if (isFloat) {
        float f = 0;
        std::memcpy(&f, p, 4);
        return f;
    }
    switch (bits) {
        // 8-bit WAV samples are unsigned with silence at 128: byte 0 gives -1, 128 gives 0 and 255
        // gives about 0.992.
        case 8:
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        // The cast to int16_t brings the sign back: bytes FF FF read as 65535, become -1 and
        // decode to -1/32768.
        case 16:
            return static_cast<float>(static_cast<int16_t>(le16(p))) / 32768.0f;
        case 24: {
            // The three bytes go into the top of a 32-bit word so that their sign bit lands in bit
            // 31; the shift back by 8 then carries the sign down. Bytes 00 00 80 make 0x80000000,
            // which shifts to -8388608 and decodes to -1.
            int32_t v =
                static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                     static_cast<uint32_t>(p[2]) << 24);
            return static_cast<float>(v >> 8) / 8388608.0f;
        }
        // Only 32-bit integers arrive here, since parseWav has refused every other width by then.
        default:
            return static_cast<float>(static_cast<int32_t>(le32(p))) / 2147483648.0f;
    }
}

// Writes the low 16 bits of v, low byte first; higher bits are dropped, which put32 relies on to
// write its two halves in order.
void put16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace

// Walks the chunks first and judges the format afterwards, so fmt and data may come in either
// order and unknown chunks are stepped over. If one of the two is repeated, the later one wins.
// `error` may be null and is left alone on success.
std::optional<Sound> parseWav(const std::vector<unsigned char>& bytes, std::string* error) {
    auto fail = [&](const std::string& message) -> std::optional<Sound> {
        if (error != nullptr) *error = message;
        return std::nullopt;
    };
    // The length is tested first, so that the comparisons at offsets 0 and 8 stay inside the
    // buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("not a RIFF WAVE file");
    }
    int channels = 0, rate = 0, bits = 0, format = 0;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // The condition keeps a whole chunk header, four bytes of name and four of size, readable at
    // pos.
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        const size_t size = le32(chunk + 4);
        const size_t body = pos + 8;
        // Compared by subtraction, which cannot wrap because the loop condition keeps body within
        // the file. Past this check, the whole chunk body lies inside the buffer, and the reads
        // below depend on that.
        if (size > bytes.size() - body) return fail("a chunk runs past the end of the file");
        // The last basic field, the bit depth, ends 16 bytes into the body, so a shorter fmt chunk
        // is not read at all and counts as absent.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = static_cast<int>(le32(chunk + 12));
            bits = le16(chunk + 22);
            if (format == 0xFFFE && size >= 40) format = le16(chunk + 32);  // extensible: the sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Points into `bytes` without copying; the samples are all decoded before the function
            // returns.
            data = chunk + 8;
            dataSize = size;
        }
        // RIFF pads a chunk of odd size with one byte that its size does not count: a body of 5
        // bytes moves pos on by 6. If the pad is absent at the end of the file, pos merely lands
        // past the end and the loop stops.
        pos = body + size + (size & 1);
    }
    if (channels == 0 || data == nullptr) return fail("no fmt or data chunk");
    const bool isFloat = format == 3;
    // Format 1 is integer PCM and 3 is IEEE float. The widths allowed here are whole bytes, so
    // frameBytes below cannot be zero, and they are the ones decodeSample can handle.
    if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(isFloat && bits == 32)) {
        return fail("unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) +
                    " bit");
    }
    // The rate was read as unsigned and cast to int, so a huge value shows up here as negative.
    if (rate <= 0 || channels > 8) return fail("bad rate or channel count");
    const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
    // give 2 frames.
    const size_t frames = dataSize / frameBytes;
    Sound sound;
    sound.rate = rate;
    sound.samples.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
            sum += decodeSample(data + f * frameBytes + static_cast<size_t>(c * bits / 8), bits, isFloat);
        }
        // The mean of the channels, not their sum, so that integer samples stay within -1..1 after
        // mixing.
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
    // parseWav knows nothing of the file, so its reason is caught here and passed on with the path
    // in front.
    auto sound = parseWav(*bytes, &why);
    if (!sound && error != nullptr) *error = path.string() + ": " + why;
    return sound;
}

std::optional<Sound> parseOgg(const std::vector<unsigned char>& bytes, std::string* error) {
    // The app's own decoder (libvorbisfile), so the pack holds only what the app reads.
    std::string why;
    const auto pcm = engine::decodeClip(bytes, &why);
    if (!pcm || pcm->channels < 1) {
        if (error != nullptr) *error = "not a readable Ogg Vorbis file (" + why + ")";
        return std::nullopt;
    }
    const auto channels = static_cast<size_t>(pcm->channels);
    Sound sound;
    sound.rate = pcm->sampleRate;
    sound.samples.resize(pcm->frames());
    for (size_t f = 0; f < sound.samples.size(); ++f) {
        float sum = 0;
        for (size_t c = 0; c < channels; ++c) sum += static_cast<float>(pcm->samples[f * channels + c]);
        sound.samples[f] = sum / static_cast<float>(channels) / 32768.0f;
    }
    return sound;
}

std::optional<Sound> readOgg(const std::filesystem::path& path, std::string* error) {
    const auto bytes = readBytes(path);
    if (!bytes || bytes->empty()) {
        if (error != nullptr) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::string why;
    auto sound = parseOgg(*bytes, &why);
    if (!sound && error != nullptr) *error = path.string() + ": " + why;
    return sound;
}

// The extension alone decides, compared exactly: anything other than ".ogg" goes to the WAV
// reader, which then checks the header itself.
std::optional<Sound> readSound(const std::filesystem::path& path, std::string* error) {
    if (path.extension() == ".ogg") return readOgg(path, error);
    return readWav(path, error);
}

bool writeWav(const Sound& sound, const std::filesystem::path& path, std::string* error) {
    const auto count = static_cast<uint32_t>(sound.samples.size());
    std::vector<unsigned char> out;
    out.reserve(44 + static_cast<size_t>(count) * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 bytes: the 44-byte header less 8 is 36, plus two bytes a
    // sample. A clip of 100 samples writes 236 here in a file of 244 bytes.
    put32(out, 36 + count * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(sound.rate));
    // Bytes per second, then bytes per frame, then bits per sample; all three follow from one
    // 16-bit channel and must change together.
    put32(out, static_cast<uint32_t>(sound.rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, count * 2);
    for (const float s : sound.samples) {
        // Clamped before scaling, so that the rounded value fits int16_t: 1.0 becomes 32767 and
        // -1.0 becomes -32767. Reading divides by 32768, so full scale comes back as about
        // 0.99997.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(out, static_cast<uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Also catches a file that could not be opened, since the stream is then already in its failed
    // state.
    if (!file) {
        if (error != nullptr) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Encodes in memory: libvorbis turns samples into packets, libogg packs the packets into pages,
// and `append` collects the pages. The libvorbis states are built on one another, info then dsp
// then block, so each must outlive the ones made after it.
std::optional<std::vector<unsigned char>> encodeOgg(const Sound& sound, float quality, std::string* error) {
    auto fail = [&](const std::string& message) -> std::optional<std::vector<unsigned char>> {
        if (error != nullptr) *error = message;
        return std::nullopt;
    };
    if (sound.rate <= 0 || sound.samples.empty()) return fail("an empty clip cannot be encoded");
    vorbis_info info;
    vorbis_info_init(&info);
    // On failure only `info` has been set up, so it is all there is to clear.
    if (vorbis_encode_init_vbr(&info, 1, sound.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return fail("libvorbis cannot encode mono at " + std::to_string(sound.rate) + " Hz, quality " +
                    std::to_string(quality));
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    // A fixed serial number, so that a pack built twice is the same to the byte.
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<unsigned char> out;
    ogg_page page;
    // A page only points into memory held by the stream, so both of its parts are copied out
    // before the stream is used again.
    auto append = [&](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    ogg_packet header, commentHeader, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
    // Decoders expect the three headers in this order: identification, comment, codebooks.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codebooks);
    // The headers on pages of their own, as the format asks, before the first audio page.
    while (ogg_stream_flush(&stream, &page) != 0) append(page);

    // Moves everything the encoder has ready into the output: blocks to packets, packets to the
    // stream, full pages to `out`. It runs after each vorbis_analysis_wrote; a page not yet full
    // stays in the stream until later packets fill it or the final flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here, because the bitrate manager takes the block and hands
            // out its packets in the loop below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append(page);
            }
        }
    };
    // Feeding in pieces keeps the encoder's buffer small: 10000 samples go in as 4096, 4096 and
    // 1808.
    constexpr size_t kChunk = 4096;
    for (size_t start = 0; start < sound.samples.size(); start += kChunk) {
        const size_t count = std::min(kChunk, sound.samples.size() - start);
        // The encoder owns this buffer, one array per channel, and index 0 is the single mono
        // channel. The call after the copy tells it how many samples were really filled in.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        std::copy_n(sound.samples.begin() + static_cast<long>(start), count, buffer[0]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end: the last packet carries the exact length
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) append(page);

    // Cleared in the reverse of the order of creation, as block refers to dsp and dsp to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

bool writeClip(const Sound& sound, const std::filesystem::path& path, std::string* error) {
    // Decoded to 16 bits, a sample must stay below this (as a WAV of the clip does).
    constexpr float kDecodedCeiling = 0.985f;
    // Only this copy is made quieter; `sound` keeps the length and rate that each decoded result
    // is compared with.
    Sound encoded = sound;
    std::optional<std::vector<unsigned char>> bytes;
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string why;
        bytes = encodeOgg(encoded, kClipQuality, &why);
        // If the encoding failed, decoding is skipped and `why` still holds the encoder's reason.
        const auto decoded = bytes ? parseOgg(*bytes, &why) : std::nullopt;
        if (!decoded) {
            if (error != nullptr) *error = path.string() + ": " + why;
            return false;
        }
        if (decoded->samples.size() != sound.samples.size() || decoded->rate != sound.rate) {
            if (error != nullptr)
                *error = path.string() + ": decodes to " + std::to_string(decoded->samples.size()) +
                         " samples at " + std::to_string(decoded->rate) + " Hz, not " +
                         std::to_string(sound.samples.size()) + " at " + std::to_string(sound.rate);
            return false;
        }
        const float decodedPeak = peak(*decoded);
        // Leaving here keeps in `bytes` the very encoding that was just checked, and that is what
        // gets written.
        if (decodedPeak < kDecodedCeiling) break;
        // The fourth try is the last. Since it either passes or returns, the code after the loop
        // always has an accepted encoding.
        if (attempt == 3) {
            if (error != nullptr)
                *error = path.string() + ": decodes with a peak of " + std::to_string(decodedPeak);
            return false;
        }
        // The ripple of the lossy encoding pushes peaks past full scale: a little quieter.
        const float gain = kDecodedCeiling * 0.98f / decodedPeak;
        // The gains add up over the tries. A decoded peak of 1.0 scales the clip by 0.985 * 0.98,
        // about 0.965. Samples decoded to 16 bits stop at full scale, so a larger overshoot looks
        // like 1.0 too and may need another round.
        for (float& s : encoded.samples) s *= gain;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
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
    // Summed in double, because adding many small squares in float would lose precision on a long
    // clip.
    for (const float s : sound.samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(sound.samples.size())));
}

float activeRms(const Sound& sound) {
    // A fiftieth of a second: 441 samples at 22050 Hz. At least 1, or the loop below would never
    // advance at a rate under 50.
    const size_t window = std::max<size_t>(1, static_cast<size_t>(sound.rate / 50));
    std::vector<double> energies;
    for (size_t start = 0; start < sound.samples.size(); start += window) {
        const size_t end = std::min(sound.samples.size(), start + window);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
        // The last window may be short, so it is divided by its own length; in the final mean it
        // counts as much as a full one.
        energies.push_back(sum / static_cast<double>(end - start));
    }
    if (energies.empty()) return 0;
    const double loudest = *std::max_element(energies.begin(), energies.end());
    double sum = 0;
    size_t used = 0;
    for (const double e : energies) {
        // These are mean squares, so a tenth in RMS is 0.1 * 0.1 = 0.01 here. The loudest window
        // passes its own test, and in a silent clip all windows pass and the result is 0.
        if (e >= loudest * 0.01) {  // a tenth of the loudest window's RMS
            sum += e;
            ++used;
        }
    }
    return used == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(used)));
}

Sound trimSilence(const Sound& sound, float threshold, double padSeconds) {
    // Relative to the peak, so quiet and loud recordings are trimmed alike. In a silent clip the
    // level is 0 and every sample counts as quiet; at most the last `pad` samples are then left.
    const float level = peak(sound) * threshold;
    size_t first = 0, last = sound.samples.size();
    while (first < last && std::abs(sound.samples[first]) <= level) ++first;
    while (last > first && std::abs(sound.samples[last - 1]) <= level) --last;
    const auto pad = static_cast<size_t>(padSeconds * sound.rate);
    // The test keeps the unsigned subtraction from wrapping. With 0.03 s at 22050 Hz the pad is
    // 661 samples: a start at 1000 moves back to 339, one at 500 to 0.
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
    // A clip that already fits is returned as it is, without any fade.
    if (sound.samples.size() <= max) return sound;
    Sound out;
    out.rate = sound.rate;
    out.samples.assign(sound.samples.begin(), sound.samples.begin() + static_cast<long>(max));
    // Faded after the cut, so that the fade ends on the new last sample.
    fadeEdges(out, 0.0, fadeSeconds);
    return out;
}

void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds) {
    const size_t n = sound.samples.size();
    // Each fade is held to the clip's length. On a short clip the two may overlap, and the samples
    // in both are then scaled twice.
    const auto in = std::min(n, static_cast<size_t>(fadeInSeconds * sound.rate));
    const auto out = std::min(n, static_cast<size_t>(fadeOutSeconds * sound.rate));
    for (size_t i = 0; i < in; ++i) {
        // t starts at 0 and stays below 1, so the first sample is silenced and the gain rises
        // smoothly, passing 0.5 halfway. A fade of no length skips the loop, and with it the
        // division by zero.
        const double t = static_cast<double>(i) / static_cast<double>(in);
        sound.samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
    }
    for (size_t i = 0; i < out; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(out);
        // The same curve counted back from the end, so the very last sample becomes 0.
        sound.samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
    }
}

void normaliseLoudness(Sound& sound, float target) {
    const float level = activeRms(sound);
    // A silent or empty clip stays as it is; dividing by its level would blow noise up or give
    // infinity.
    if (level <= 1e-6f) return;
    // Very peaky clips would be bent too hard; give up some loudness instead.
    const float gain = std::min(target / level, 1.6f / std::max(peak(sound), 1e-6f));
    // Up to the knee samples are only scaled. Above it tanh takes over with the same slope, so
    // there is no corner, and flattens towards the ceiling: 1.0 becomes about 0.917, and 1.6, the
    // highest peak the gain aims for, about 0.969. Bending lowers the loudness a little below
    // `target`.
    constexpr float kKnee = 0.7f, kCeiling = 0.97f;
    for (float& s : sound.samples) {
        const float v = s * gain, a = std::abs(v);
        s = a <= kKnee
                ? v
                : std::copysign(kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee)), v);
    }
}

}  // namespace pack
