// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/clip_loader.h"
#include "engine/audio/clip_cache.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/pcm_clip.h"
#include "support/temp_dir.h"

// Checks that WAV and Ogg Vorbis files become 16-bit PCM clips, by full decoding with loadClip and
// by openClip, which must report the same length and refuse the same bad files, and that ClipCache
// decodes opened clips on demand. WAV input is put together in memory: formatChunk and ramp make
// the parts, wavFile wraps them, and makeWav joins the steps. Ogg input comes from the sox
// program, started as a child process with this environment; tests that cannot do without it are
// skipped. Files live in a temporary directory for each test.
extern char** environ;

namespace engine {
namespace {

// WAV fields are little-endian. Writing them byte by byte gives the same file on any host.
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A format chunk's body: the 16 bytes every WAV has, and the extensible header's
// 24 more when `extensible` (with the format tag as the sub-format and `mask`).
std::string formatChunk(int formatTag, int bits, int channels, int rate, bool extensible = false,
                        std::uint32_t mask = 0) {
    // The bytes of one frame over all channels: 16-bit stereo gives 2 * 16 / 8 = 4.
    const int blockAlign = channels * bits / 8;
    std::string fmt;
    // With the extensible header this field holds only the marker 0xFFFE, and the real format tag
    // moves into the sub-format below.
    put16(fmt, static_cast<std::uint16_t>(extensible ? 0xFFFE : formatTag));
    put16(fmt, static_cast<std::uint16_t>(channels));
    put32(fmt, static_cast<std::uint32_t>(rate));
    put32(fmt, static_cast<std::uint32_t>(rate * blockAlign));
    put16(fmt, static_cast<std::uint16_t>(blockAlign));
    put16(fmt, static_cast<std::uint16_t>(bits));
    if (extensible) {
        // Counts the bytes after this field: 2 for the valid bits, 4 for the mask and 16 for the
        // sub-format. The whole body is then 16 + 2 + 22 = 40 bytes.
        put16(fmt, 22);
        put16(fmt, static_cast<std::uint16_t>(bits));
        put32(fmt, mask);
        put16(fmt, static_cast<std::uint16_t>(formatTag));
        // The length 14 must be given, because the literal starts with a zero byte and would
        // otherwise make an empty string. With the tag before it, this completes the 16-byte
        // sub-format identifier.
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return fmt;
}

// A RIFF WAVE file of a format chunk, any chunks between, and a data chunk.
std::string wavFile(const std::string& fmt, const std::string& data, const std::string& between = "") {
    std::string body = "WAVEfmt ";
    put32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt + between + "data";
    put32(body, static_cast<std::uint32_t>(data.size()));
    body += data;
    std::string wav = "RIFF";
    // The RIFF size covers everything after itself, from "WAVE" to the last sample, so it can be
    // written only when the body is complete.
    put32(wav, static_cast<std::uint32_t>(body.size()));
    return wav + body;
}

// `frames` frames of a sine of about -1..1, channel c shifted by c radians, in the given sample layout.
std::string ramp(int formatTag, int bits, int channels, std::uint32_t frames) {
    std::string data;
    for (std::uint32_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            // Channel 0 starts at exactly 0, and the shift by channel keeps the channels
            // different, so they cannot be swapped without changing the data.
            const double value = std::sin(0.05 * f + c);  // -1..1
            if (formatTag == 3 && bits == 32) {
                const float v = static_cast<float>(value);
                std::uint32_t bitsOf;
                // Copying the bytes is the defined way to get at a float's bits; a pointer cast
                // would break the aliasing rules.
                std::memcpy(&bitsOf, &v, 4);
                put32(data, bitsOf);
            } else if (formatTag == 3) {
                std::uint64_t bitsOf;
                std::memcpy(&bitsOf, &value, 8);
                // The low half goes first, so the 8 bytes are little-endian as a whole.
                put32(data, static_cast<std::uint32_t>(bitsOf));
                put32(data, static_cast<std::uint32_t>(bitsOf >> 32));
            } else if (formatTag == 6 || formatTag == 7) {
                // Loud G.711 codes of the sine's sign (A-law 0xAA/0x2A, mu-law 0x80/0x00 are near full
                // scale).
                const bool up = value >= 0;
                // Only the sign of the sine is kept, so the result is a square wave. That is
                // enough for the checks on length and peak made with it.
                data += static_cast<char>(formatTag == 6 ? (up ? 0xAA : 0x2A) : (up ? 0x80 : 0x00));
            } else if (bits == 8) {
                // 8-bit WAV samples are unsigned around 128. The scale of 100 keeps them within
                // 28..228, inside a byte.
                data += static_cast<char>(static_cast<std::uint8_t>(128 + std::lround(100 * value)));
            } else if (bits == 16) {
                // The peak is about 20000 / 32768 = 0.61 of full scale.
                // SixteenBitWavSamplesAreKeptUnchanged repeats this formula, so the two must
                // change together.
                put16(data,
                      static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(20000 * value))));
            } else if (bits == 24) {
                const auto v =
                    static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(5.0e6 * value)));
                // The scale of 5.0e6 stays below the 24-bit limit of 8388608, so the three low
                // bytes hold the whole value with its sign, and the fourth can be dropped.
                data += static_cast<char>(v & 0xFF);
                data += static_cast<char>((v >> 8) & 0xFF);
                data += static_cast<char>((v >> 16) & 0xFF);
            } else {  // 32-bit integer
                put32(data,
                      static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(1.0e9 * value))));
            }
        }
    }
    return data;
}

// A WAV file of `frames` frames of the sine, in the given sample layout.
std::string makeWav(int formatTag, int bits, int channels, int rate, std::uint32_t frames,
                    bool extensible = false) {
    return wavFile(formatChunk(formatTag, bits, channels, rate, extensible),
                   ramp(formatTag, bits, channels, frames));
}

using testutil::readFile;
using testutil::writeFile;

double peak(const PcmClipData& pcm) {
    int m = 0;
    // Widening to int first matters for -32768, whose absolute value does not fit in 16 bits. Here
    // it gives 32768 / 32768 = 1.0.
    for (std::int16_t s : pcm.samples) m = std::max(m, std::abs(static_cast<int>(s)));
    return m / 32768.0;
}

// One sample layout with its size. The frames are counted per channel, so the expected length is
// frames / rate whatever the channel count: 12345 frames at 48000 Hz last 0.2571875 s.
struct WavCase {
    const char* what;
    int formatTag;
    int bits;
    int channels;
    int rate;
    std::uint32_t frames;
    bool extensible = false;
};

TEST(ClipLoader, WavFilesGiveTheirExactLengthInEverySampleLayout) {
    const WavCase cases[] = {
        {"16-bit mono", 1, 16, 1, 44100, 33075},    // 0.75 s
        {"16-bit stereo", 1, 16, 2, 48000, 12345},  // not a round length
        {"8-bit mono", 1, 8, 1, 22050, 11025},
        {"32-bit integer stereo", 1, 32, 2, 16000, 8000},
        {"32-bit float mono", 3, 32, 1, 44100, 4410},
        {"64-bit float stereo", 3, 64, 2, 44100, 4410},
        {"24-bit mono", 1, 24, 1, 48000, 4800},
        {"A-law mono", 6, 8, 1, 8000, 800},
        {"mu-law mono", 7, 8, 1, 8000, 800},
        {"16-bit stereo behind the extensible header", 1, 16, 2, 44100, 4410, true},
        {"24-bit mono behind the extensible header", 1, 24, 1, 96000, 9600, true},
        {"four channels, mixed down to stereo", 1, 16, 4, 44100, 22050},
    };
    testutil::TempDir dir;
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("clip.wav");
        writeFile(path, makeWav(c.formatTag, c.bits, c.channels, c.rate, c.frames, c.extensible));
        std::string error;
        const AudioClipPtr clip = loadClip(path, "name/en/0", &error);
        ASSERT_NE(clip, nullptr) << error;
        // The name is the one the caller passes in, not the path.
        EXPECT_EQ(clip->name, "name/en/0");
        EXPECT_DOUBLE_EQ(clip->length, static_cast<double>(c.frames) / c.rate);
        const auto* pcm = dynamic_cast<const PcmClipData*>(clip->data.get());
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->sampleRate, c.rate);
        // Mono and stereo keep their channels, and anything wider comes out as stereo.
        EXPECT_EQ(pcm->channels, std::min(c.channels, 2));
        EXPECT_EQ(pcm->frames(), c.frames);
        // The layouts have different levels, about 0.61 for 16-bit and 0.47 for 32-bit integer, so
        // the bound sits well below both and only catches samples that were lost.
        EXPECT_GT(peak(*pcm), 0.25) << "the samples were lost in decoding";
        const AudioClipPtr opened = openClip(path, "name/en/0", &error);
        ASSERT_NE(opened, nullptr) << error;
        EXPECT_DOUBLE_EQ(opened->length, clip->length) << "the header alone gives another length";
    }
}

TEST(ClipLoader, SixteenBitWavSamplesAreKeptUnchanged) {
    testutil::TempDir dir;
    const std::string path = dir.file("ramp.wav");
    writeFile(path, makeWav(1, 16, 1, 8000, 100));
    std::string error;
    const AudioClipPtr clip = loadClip(path, "ramp", &error);
    ASSERT_NE(clip, nullptr) << error;
    // A cast to a reference throws when the data is of another type, so the test fails here
    // instead of reading the wrong object.
    const auto& pcm = dynamic_cast<const PcmClipData&>(*clip->data);
    ASSERT_EQ(pcm.samples.size(), 100u);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        ASSERT_EQ(pcm.samples[i], static_cast<std::int16_t>(std::lround(20000 * std::sin(0.05 * i))))
            << "sample " << i;
}

// Runs a program with an argument list (no shell); false when it cannot be started.
bool run(std::vector<std::string> args, int* status) {
    // argv points into the strings of args, so args must stay alive and unchanged until the child
    // has started. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Searches PATH for the program. A missing one may be reported here or only later as exit
    // status 127, depending on the system; makeOgg treats both as failure.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int raw = 0;
    // A signal can interrupt the wait, which is then tried again, as the child's status would
    // otherwise be lost. A child that did not exit normally is reported as -1.
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
}

// Makes a sine-tone Ogg Vorbis file with sox; false when sox is not there.
bool makeOgg(const std::string& path, int rate, int channels, const std::string& seconds) {
    int status = 0;
    // The -n stands for no input file, since the sound comes from the synth effect. The duration
    // stays text because it is passed on as an argument.
    if (!run({"sox", "-n", "-r", std::to_string(rate), "-c", std::to_string(channels), path, "synth", seconds,
              "sine", "440"},
             &status))
        return false;
    return status == 0;
}

TEST(ClipLoader, OggVorbisFilesGiveTheirExactLength) {
    struct OggCase {
        int rate;
        int channels;
        const char* seconds;
        std::size_t frames;
    };
    // The frames are the duration times the rate: 0.75 * 44100 = 33075 and 1.2 * 22050 = 26460.
    const OggCase cases[] = {{44100, 1, "0.75", 33075}, {22050, 2, "1.2", 26460}};
    testutil::TempDir dir;
    for (const OggCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        const std::string path = dir.file("call.ogg");
        // Without a sox that can write Ogg Vorbis the test counts as skipped, not failed.
        if (!makeOgg(path, c.rate, c.channels, c.seconds))
            GTEST_SKIP() << "sox cannot make Ogg Vorbis files here";
        std::string error;
        const AudioClipPtr clip = loadClip(path, "call/0", &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_DOUBLE_EQ(clip->length, static_cast<double>(c.frames) / c.rate);
        const auto& pcm = dynamic_cast<const PcmClipData&>(*clip->data);
        EXPECT_EQ(pcm.channels, c.channels);
        EXPECT_EQ(pcm.frames(), c.frames);
        EXPECT_GT(peak(pcm), 0.5);
        const AudioClipPtr opened = openClip(path, "call/0", &error);
        ASSERT_NE(opened, nullptr) << error;
        EXPECT_DOUBLE_EQ(opened->length, clip->length) << "the header alone gives another length";
    }
}

TEST(ClipLoader, TheContentDecidesTheFormatNotTheFileName) {
    testutil::TempDir dir;
    const std::string ogg = dir.file("real.ogg");
    if (!makeOgg(ogg, 44100, 1, "0.5")) GTEST_SKIP() << "sox cannot make Ogg Vorbis files here";
    // Each file carries the other format's extension, so a loader that went by the name would fail
    // on both. Both last 0.5 s; the WAV has 4000 frames at 8000 Hz.
    writeFile(dir.file("misnamed.wav"), readFile(ogg));
    writeFile(dir.file("misnamed.ogg"), makeWav(1, 16, 1, 8000, 4000));
    std::string error;
    const AudioClipPtr fromOgg = loadClip(dir.file("misnamed.wav"), "a", &error);
    ASSERT_NE(fromOgg, nullptr) << error;
    EXPECT_DOUBLE_EQ(fromOgg->length, 0.5);
    const AudioClipPtr fromWav = loadClip(dir.file("misnamed.ogg"), "b", &error);
    ASSERT_NE(fromWav, nullptr) << error;
    EXPECT_DOUBLE_EQ(fromWav->length, 0.5);
}

TEST(ClipLoader, BadFilesGiveAnErrorThatNamesTheFile) {
    testutil::TempDir dir;
    const std::string wav = makeWav(1, 16, 1, 8000, 4000);
    std::string ogg;
    // Without sox this stays empty, and the two Ogg cases below fall back to the bare mark "OggS",
    // which must be refused as well.
    if (makeOgg(dir.file("good.ogg"), 44100, 1, "0.5")) ogg = readFile(dir.file("good.ogg"));
    struct BadCase {
        const char* what;
        std::string bytes;
        bool write;
    };
    // The cuts rely on the layout of the plain WAV: bytes 0-11 hold the RIFF and WAVE marks, 12-35
    // the format chunk (channels at 22, block size at 32), 36-43 the data header, then the
    // samples. The block size 3 contradicts 16-bit mono, which needs 2. In an Ogg file the first
    // page header takes 28 bytes and the packet type one more, so the word "vorbis" stands at
    // 29-34, where the last case spoils it.
    const BadCase cases[] = {
        {"a missing file", "", false},
        {"an empty file", "", true},
        {"text", "this is not a sound at all", true},
        {"a WAV header only", wav.substr(0, 12), true},
        {"a WAV without its format chunk", wav.substr(0, 12) + wav.substr(36), true},
        {"a WAV whose format says 0 channels", wav.substr(0, 22) + std::string(2, '\0') + wav.substr(24),
         true},
        {"a WAV cut off inside its samples", wav.substr(0, wav.size() - 1001), true},
        {"a WAV cut off inside its format chunk", wav.substr(0, 30), true},
        {"a WAV of an encoding it does not read (ADPCM)", wavFile(formatChunk(2, 4, 1, 8000), "abcd"), true},
        {"a WAV whose block size contradicts its format", wav.substr(0, 32) + "\x03" + wav.substr(33), true},
        {"a WAV whose samples come before its format",
         wav.substr(0, 12) + wav.substr(36) + wav.substr(12, 24), true},
        {"an Ogg page header only", ogg.empty() ? std::string("OggS") : ogg.substr(0, 40), true},
        {"an Ogg whose first packet is not a Vorbis header",
         ogg.size() < 40 ? std::string("OggS") : ogg.substr(0, 29) + "vorbiz" + ogg.substr(35), true},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("bad.wav");
        // All cases share one path, so the last file is removed first; a case that writes nothing
        // must find nothing.
        std::filesystem::remove(path);
        if (c.write) writeFile(path, c.bytes);
        // Both ways of reading must refuse each file, so a bad file is already noticed on opening
        // and not only when it is played. The pointers can share a list because the two functions
        // have the same signature.
        for (auto* read : {&loadClip, &openClip}) {
            std::string error;
            EXPECT_EQ(read(path, "bad", &error), nullptr);
            EXPECT_NE(error.find(path), std::string::npos) << "the error does not name the file: " << error;
        }
    }
}

TEST(ClipLoader, ChunksBeforeTheSamplesAreSkippedWithTheirPadding) {
    testutil::TempDir dir;
    std::string list = "LIST";
    put32(list, 5);  // odd: one pad byte follows
    // The size 5 covers "INFOx" only. The zero byte after it is the padding that brings the next
    // chunk to an even offset, and a reader that trusts the size alone would look for "fact" one
    // byte too early.
    list += std::string("INFOx") + '\0';
    std::string fact = "fact";
    put32(fact, 4);
    put32(fact, 4000);
    const std::string path = dir.file("chunks.wav");
    writeFile(path, wavFile(formatChunk(1, 16, 1, 8000), ramp(1, 16, 1, 4000), list + fact));
    std::string error;
    const AudioClipPtr clip = loadClip(path, "chunks", &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_DOUBLE_EQ(clip->length, 0.5);
    const auto& pcm = dynamic_cast<const PcmClipData&>(*clip->data);
    // Sample 1 is checked because sample 0 is zero, as silence would be. Its value is 20000 *
    // sin(0.05), rounded to 1000, which a start shifted by one byte would not give.
    EXPECT_EQ(pcm.samples[1], static_cast<std::int16_t>(std::lround(20000 * std::sin(0.05))));
}

TEST(ClipLoader, MoreChannelsMixDownToStereoByWhereTheirSpeakersStand) {
    // Six channels (front left, right, centre, low frequency, back left, right) with sound in one only.
    struct MixCase {
        const char* what;
        int loudChannel;
        bool left;
        bool right;
    };
    const MixCase cases[] = {
        {"front left", 0, true, false},          {"front right", 1, false, true},
        {"centre to both sides", 2, true, true}, {"low frequency left out", 3, false, false},
        {"back left", 4, true, false},           {"back right", 5, false, true},
    };
    testutil::TempDir dir;
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string data;
        for (int f = 0; f < 100; ++f)
            for (int ch = 0; ch < 6; ++ch)
                put16(data, static_cast<std::uint16_t>(ch == c.loudChannel ? 30000 : 0));
        const std::string path = dir.file("six.wav");
        // The mask 0x3F sets the six lowest speaker bits, which stand for the order given above.
        // The extensible header is needed because the plain one has no place for a mask.
        writeFile(path, wavFile(formatChunk(1, 16, 6, 8000, true, 0x3F), data));
        std::string error;
        const AudioClipPtr clip = loadClip(path, "six", &error);
        ASSERT_NE(clip, nullptr) << error;
        const auto& pcm = dynamic_cast<const PcmClipData&>(*clip->data);
        ASSERT_EQ(pcm.channels, 2);
        ASSERT_EQ(pcm.frames(), 100u);
        // Only silence or sound on each side of the first frame is compared, so the mixing levels
        // may change without breaking this test.
        EXPECT_EQ(pcm.samples[0] > 0, c.left) << "left " << pcm.samples[0];
        EXPECT_EQ(pcm.samples[1] > 0, c.right) << "right " << pcm.samples[1];
    }
}

TEST(ClipCache, DecodesAClipWhenPlayedAndKeepsOnlyTheLastFew) {
    testutil::TempDir dir;
    std::vector<AudioClipPtr> clips;
    for (int i = 0; i < 3; ++i) {
        const std::string path = dir.file("clip" + std::to_string(i) + ".wav");
        // The clips get 800, 1600 and 2400 frames, so each can be told from the others by its
        // length.
        writeFile(path, makeWav(1, 16, 1, 8000, 800u * static_cast<std::uint32_t>(i + 1)));
        std::string error;
        clips.push_back(openClip(path, "clip", &error));
        ASSERT_NE(clips.back(), nullptr) << error;
        // Opening gives the clip a length but no PCM data yet; the cache has to supply the
        // samples.
        EXPECT_EQ(dynamic_cast<const PcmClipData*>(clips.back()->data.get()), nullptr)
            << "decoded on opening";
    }
    ClipCache cache(2);
    std::string error;
    const auto first = cache.samples(*clips[0], &error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(first->frames(), 800u);
    // Compares the pointers, not the contents: a second decoding would give equal samples in
    // another object.
    EXPECT_EQ(cache.samples(*clips[0], &error), first) << "decoded again while cached";
    ASSERT_NE(cache.samples(*clips[1], &error), nullptr);
    ASSERT_NE(cache.samples(*clips[2], &error), nullptr);
    // The cache holds two clips, so asking for clips 1 and 2 pushed out clip 0 and it is decoded
    // anew. The pointer kept in first holds the old samples alive, so the new ones cannot land at
    // the same address and look unchanged.
    EXPECT_NE(cache.samples(*clips[0], &error), first) << "the oldest clip stayed decoded";

    const AudioClipPtr tone = makeToneClip("tone", 0.1, 440.0, 8000);
    EXPECT_EQ(cache.samples(*tone, &error).get(), tone->data.get()) << "a decoded clip keeps its own samples";
    // A simulated clip has a length but no data, so there is nothing to decode and the result is
    // null.
    EXPECT_EQ(cache.samples(*makeSimulatedClip("quiet", 1.0), &error), nullptr);

    // A clip that is not read until played measures itself then.
    const AudioClipPtr lazy = fileClip(dir.file("clip2.wav"), "lazy");
    // A negative length marks a clip not yet measured. This check must come before the call to
    // seconds(), which reads the file to find the length.
    EXPECT_LT(lazy->length, 0.0) << "measured before it was played";
    EXPECT_DOUBLE_EQ(lazy->seconds(), clips[2]->length);
    // A file that cannot be read counts as 0 s here, with no error to handle.
    EXPECT_DOUBLE_EQ(fileClip(dir.file("gone.wav"), "gone")->seconds(), 0.0);

    // Clip 1 was opened while its file was there, but its samples are read only on demand, so the
    // failure comes at decoding and must still name the file.
    std::filesystem::remove(dir.file("clip1.wav"));
    error.clear();
    // A new cache is used so that no samples decoded earlier can stand in for the removed file.
    ClipCache fresh;
    EXPECT_EQ(fresh.samples(*clips[1], &error), nullptr);
    EXPECT_NE(error.find("clip1.wav"), std::string::npos) << error;
}

TEST(ClipLoader, GeneratedClips) {
    const AudioClipPtr simulated = makeSimulatedClip("call/7", 1.25);
    EXPECT_EQ(simulated->name, "call/7");
    EXPECT_DOUBLE_EQ(simulated->length, 1.25);
    EXPECT_EQ(simulated->data, nullptr);

    const AudioClipPtr tone = makeToneClip("tone", 0.5, 440.0, 8000);
    EXPECT_DOUBLE_EQ(tone->length, 0.5);
    const auto& pcm = dynamic_cast<const PcmClipData&>(*tone->data);
    // 0.5 s at 8000 Hz make 4000 frames, and the tone's peak lies at half of full scale.
    EXPECT_EQ(pcm.frames(), 4000u);
    EXPECT_NEAR(peak(pcm), 0.5, 0.01);
}

}  // namespace
}  // namespace engine
