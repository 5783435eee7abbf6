#include "engine/audio/clip_loader.h"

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

extern char** environ;

namespace engine {
namespace {

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A WAV file of `frames` frames of a ramp, in the given sample layout.
std::string makeWav(int formatTag, int bits, int channels, int rate, std::uint32_t frames) {
    std::string data;
    for (std::uint32_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            const double value = std::sin(0.05 * f + c);  // -1..1
            if (formatTag == 3) {
                const float v = static_cast<float>(value);
                std::uint32_t bitsOf;
                std::memcpy(&bitsOf, &v, 4);
                put32(data, bitsOf);
            } else if (bits == 8) {
                data += static_cast<char>(static_cast<std::uint8_t>(128 + std::lround(100 * value)));
            } else if (bits == 16) {
                put16(data,
                      static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(20000 * value))));
            } else {  // 32-bit integer
                put32(data,
                      static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(1.0e9 * value))));
            }
        }
    }
    const int blockAlign = channels * bits / 8;
    std::string wav = "RIFF";
    put32(wav, static_cast<std::uint32_t>(36 + data.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, static_cast<std::uint16_t>(formatTag));
    put16(wav, static_cast<std::uint16_t>(channels));
    put32(wav, static_cast<std::uint32_t>(rate));
    put32(wav, static_cast<std::uint32_t>(rate * blockAlign));
    put16(wav, static_cast<std::uint16_t>(blockAlign));
    put16(wav, static_cast<std::uint16_t>(bits));
    wav += "data";
    put32(wav, static_cast<std::uint32_t>(data.size()));
    return wav + data;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

double peak(const PcmClipData& pcm) {
    int m = 0;
    for (std::int16_t s : pcm.samples) m = std::max(m, std::abs(static_cast<int>(s)));
    return m / 32768.0;
}

struct WavCase {
    const char* what;
    int formatTag;
    int bits;
    int channels;
    int rate;
    std::uint32_t frames;
};

TEST(ClipLoader, WavFilesGiveTheirExactLengthInEverySampleLayout) {
    const WavCase cases[] = {
        {"16-bit mono", 1, 16, 1, 44100, 33075},    // 0.75 s
        {"16-bit stereo", 1, 16, 2, 48000, 12345},  // not a round length
        {"8-bit mono", 1, 8, 1, 22050, 11025},
        {"32-bit integer stereo", 1, 32, 2, 16000, 8000},
        {"32-bit float mono", 3, 32, 1, 44100, 4410},
        {"four channels, mixed down to stereo", 1, 16, 4, 44100, 22050},
    };
    testutil::TempDir dir;
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("clip.wav");
        writeFile(path, makeWav(c.formatTag, c.bits, c.channels, c.rate, c.frames));
        std::string error;
        const AudioClipPtr clip = loadClip(path, "name/en/0", &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->name, "name/en/0");
        EXPECT_DOUBLE_EQ(clip->length, static_cast<double>(c.frames) / c.rate);
        const auto* pcm = dynamic_cast<const PcmClipData*>(clip->data.get());
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->sampleRate, c.rate);
        EXPECT_EQ(pcm->channels, std::min(c.channels, 2));
        EXPECT_EQ(pcm->frames(), c.frames);
        EXPECT_GT(peak(*pcm), 0.25) << "the samples were lost in decoding";
    }
}

TEST(ClipLoader, SixteenBitWavSamplesAreKeptUnchanged) {
    testutil::TempDir dir;
    const std::string path = dir.file("ramp.wav");
    writeFile(path, makeWav(1, 16, 1, 8000, 100));
    std::string error;
    const AudioClipPtr clip = loadClip(path, "ramp", &error);
    ASSERT_NE(clip, nullptr) << error;
    const auto& pcm = dynamic_cast<const PcmClipData&>(*clip->data);
    ASSERT_EQ(pcm.samples.size(), 100u);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        ASSERT_EQ(pcm.samples[i], static_cast<std::int16_t>(std::lround(20000 * std::sin(0.05 * i))))
            << "sample " << i;
}

// Runs a program with an argument list (no shell); false when it cannot be started.
bool run(std::vector<std::string> args, int* status) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
}

// Makes a sine-tone Ogg Vorbis file with sox; false when sox is not there.
bool makeOgg(const std::string& path, int rate, int channels, const std::string& seconds) {
    int status = 0;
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
    const OggCase cases[] = {{44100, 1, "0.75", 33075}, {22050, 2, "1.2", 26460}};
    testutil::TempDir dir;
    for (const OggCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        const std::string path = dir.file("call.ogg");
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
    }
}

TEST(ClipLoader, TheContentDecidesTheFormatNotTheFileName) {
    testutil::TempDir dir;
    const std::string ogg = dir.file("real.ogg");
    if (!makeOgg(ogg, 44100, 1, "0.5")) GTEST_SKIP() << "sox cannot make Ogg Vorbis files here";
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
    if (makeOgg(dir.file("good.ogg"), 44100, 1, "0.5")) ogg = readFile(dir.file("good.ogg"));
    struct BadCase {
        const char* what;
        std::string bytes;
        bool write;
    };
    const BadCase cases[] = {
        {"a missing file", "", false},
        {"an empty file", "", true},
        {"text", "this is not a sound at all", true},
        {"a WAV header only", wav.substr(0, 12), true},
        {"a WAV without its format chunk", wav.substr(0, 12) + wav.substr(36), true},
        {"a WAV whose format says 0 channels", wav.substr(0, 22) + std::string(2, '\0') + wav.substr(24),
         true},
        {"an Ogg page header only", ogg.empty() ? std::string("OggS") : ogg.substr(0, 40), true},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("bad.wav");
        std::filesystem::remove(path);
        if (c.write) writeFile(path, c.bytes);
        std::string error;
        EXPECT_EQ(loadClip(path, "bad", &error), nullptr);
        EXPECT_NE(error.find(path), std::string::npos) << "the error does not name the file: " << error;
    }
}

TEST(ClipLoader, GeneratedClips) {
    const AudioClipPtr simulated = makeSimulatedClip("call/7", 1.25);
    EXPECT_EQ(simulated->name, "call/7");
    EXPECT_DOUBLE_EQ(simulated->length, 1.25);
    EXPECT_EQ(simulated->data, nullptr);

    const AudioClipPtr tone = makeToneClip("tone", 0.5, 440.0, 8000);
    EXPECT_DOUBLE_EQ(tone->length, 0.5);
    const auto& pcm = dynamic_cast<const PcmClipData&>(*tone->data);
    EXPECT_EQ(pcm.frames(), 4000u);
    EXPECT_NEAR(peak(pcm), 0.5, 0.01);
}

}  // namespace
}  // namespace engine
