// SPDX-License-Identifier: GPL-3.0-or-later
// The pack tool's sound clean-up, its WAV reader, its Ogg Vorbis writer and its made calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

#include "card.h"
#include "manifest.h"
#include "pack_steps.h"
#include "sound.h"
#include "support/temp_dir.h"
#include "synth.h"

namespace {

// Runs the clean-up steps, the file readers and writers, the made calls and the picture tint on
// small inputs built here, whose length, loudness or colour is known beforehand. Sounds are mono
// float samples of about -1..1 with their rate. Round trips go through the tool's own writers and
// a temporary directory, while wavBytes lays out WAV headers by hand, so the parser also meets
// layouts and damage that no writer here produces. The tests share no state and can run in any
// order.
pack::Sound sine(double seconds, double amplitude, int rate = 22050) {
    pack::Sound s;
    s.rate = rate;
    s.samples.resize(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.samples.size(); ++i) {
        s.samples[i] = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / rate));
    }
    return s;
}

pack::Sound withSilence(const pack::Sound& body, double before, double after) {
    pack::Sound s;
    s.rate = body.rate;
    // The pauses are given in seconds and become samples at the body's own rate, so the lengths
    // add up: 1.0 + 0.5 + 2.0 s gives 3.5 s.
    s.samples.assign(static_cast<size_t>(before * body.rate), 0.0f);
    s.samples.insert(s.samples.end(), body.samples.begin(), body.samples.end());
    s.samples.insert(s.samples.end(), static_cast<size_t>(after * body.rate), 0.0f);
    return s;
}

TEST(SoundCleanup, TrimKeepsOnlyThePadAroundTheSound) {
    const pack::Sound padded = withSilence(sine(0.5, 0.4), 1.0, 2.0);
    // The sine passes the threshold 0.02 within its first samples, so the cut lands almost exactly
    // at its ends and 0.5 + 0.06 = 0.56 s remains.
    const pack::Sound trimmed = pack::trimSilence(padded, 0.02f, 0.03);
    EXPECT_NEAR(trimmed.seconds(), 0.5 + 2 * 0.03, 0.005);
}

TEST(SoundCleanup, LoudnessReachesTheTargetWithoutClipping) {
    struct Case {
        double amplitude;
        double pauseSeconds;  // a quiet gap must not make the clip louder
    };
    // The cases need a large gain, a reduction, and a gain beside a pause. In the last, 0.4 s of
    // sound in 1.9 s would have an RMS over the whole clip of only 0.46 times that of the sound,
    // and a gain taken from it would be more than twice too high.
    for (const Case c : {Case{0.01, 0}, Case{0.9, 0}, Case{0.05, 1.5}}) {
        pack::Sound s = withSilence(sine(0.4, c.amplitude), 0, c.pauseSeconds);
        pack::normaliseLoudness(s, 0.12f);
        EXPECT_NEAR(pack::activeRms(s), 0.12f, 0.012f)
            << "amplitude " << c.amplitude << ", pause " << c.pauseSeconds;
        EXPECT_LT(pack::peak(s), 0.98f);
    }
}

TEST(SoundCleanup, LongCallsAreCutAndFadedOut) {
    // The 9 s input is far over the limit of 4 s, so the cut falls inside a running wave. Without
    // a fade the clip could end on a loud sample, heard as a click.
    const pack::Sound call = pack::finishCall(sine(9.0, 0.3, 44100));
    EXPECT_LE(call.seconds(), 4.0 + 1e-6);
    EXPECT_LT(std::abs(call.samples.back()), 1e-3f);
    EXPECT_LT(std::abs(call.samples.front()), 1e-3f);
}

TEST(WavFiles, WrittenClipsReadBackTheSame) {
    const pack::Sound original = sine(0.25, 0.5, 44100);
    const testutil::TempDir dir;
    const auto file = dir.path() / "roundtrip.wav";
    std::string error;
    ASSERT_TRUE(pack::writeWav(original, file, &error)) << error;
    const auto back = pack::readWav(file, &error);
    // The samples are already in memory, so the file can go before the checks that may end the
    // test.
    std::filesystem::remove(file);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->rate, 44100);
    ASSERT_EQ(back->samples.size(), original.samples.size());
    // Every 97th sample is enough: a period is about 100 samples, so the steps drift through all
    // parts of the wave. The tolerance leaves room for rounding to 16 bits, where one step is
    // about 0.00003.
    for (size_t i = 0; i < original.samples.size(); i += 97)
        EXPECT_NEAR(back->samples[i], original.samples[i], 1e-4f);
}

TEST(OggFiles, StoredClipsDecodeToTheirLengthWithoutClipping) {
    struct Case {
        int rate;
        double amplitude;  // 0.97: as loud as the loudness step lets a peak be
    };
    const testutil::TempDir dir;
    for (const Case c : {Case{8000, 0.5}, Case{22050, 0.97}, Case{44100, 0.97}}) {
        // A sine with a click in it: the lossy encoding overshoots most on edges.
        pack::Sound original = sine(0.7, c.amplitude, c.rate);
        // Forty samples from the middle are held at the amplitude. This adds sharp edges without
        // raising the peak of the original.
        for (size_t i = original.samples.size() / 2; i < original.samples.size() / 2 + 40; ++i)
            original.samples[i] = static_cast<float>(c.amplitude);
        const auto file = dir.path() / ("clip" + std::to_string(c.rate) + ".ogg");
        std::string error;
        ASSERT_TRUE(pack::writeClip(original, file, &error)) << error;
        const auto back = pack::readOgg(file, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->rate, c.rate);
        // Vorbis codes sound in blocks, so the exact count shows that the true end is stored and
        // obeyed, with no padding left over.
        EXPECT_EQ(back->samples.size(), original.samples.size()) << c.rate;
        EXPECT_LT(pack::peak(*back), 0.99f) << c.rate;
        // Made quieter only as much as the ripple needs: by less than 1 dB.
        EXPECT_NEAR(pack::rms(*back), pack::rms(original), pack::rms(original) * 0.1f) << c.rate;
        // The same clip makes the same file, so a pack built again is the same.
        const auto again = dir.path() / "again.ogg";
        ASSERT_TRUE(pack::writeClip(original, again, &error)) << error;
        EXPECT_EQ(std::filesystem::file_size(again), std::filesystem::file_size(file));
        EXPECT_EQ(pack::readOgg(again, nullptr)->samples, back->samples) << c.rate;
    }
}

// Builds a WAV file with the plain 44-byte header at 8000 Hz. The values in raw are interleaved by
// channel and stored as given, so 8-bit values must already be in their unsigned form.
std::vector<unsigned char> wavBytes(int channels, int bits, const std::vector<int>& raw) {
    auto put = [](std::vector<unsigned char>& b, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
    };
    const int bytesPer = bits / 8;
    const auto dataSize = static_cast<uint32_t>(raw.size() * static_cast<size_t>(bytesPer));
    std::vector<unsigned char> b = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8 bytes: 36 bytes of header remain, plus the samples. Four
    // 16-bit values give 36 + 8 = 44.
    put(b, 36 + dataSize, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(b, 16, 4);
    put(b, 1, 2);
    put(b, static_cast<uint32_t>(channels), 2);
    put(b, 8000, 4);
    put(b, static_cast<uint32_t>(8000 * channels * bytesPer), 4);
    put(b, static_cast<uint32_t>(channels * bytesPer), 2);
    put(b, static_cast<uint32_t>(bits), 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(b, dataSize, 4);
    // The cast keeps the two's complement bits and put writes the low bytes first: -16384 becomes
    // 00 C0 in 16 bits.
    for (const int v : raw) put(b, static_cast<uint32_t>(v), bytesPer);
    return b;
}

TEST(WavFiles, StereoAndEightBitBecomeMono) {
    // Each pair is one frame and is averaged: 16384 and -16384 give 0, while two of 16384 give
    // 16384 / 32768 = 0.5.
    const auto stereo = pack::parseWav(wavBytes(2, 16, {16384, -16384, 16384, 16384}), nullptr);
    ASSERT_TRUE(stereo);
    ASSERT_EQ(stereo->samples.size(), 2u);
    EXPECT_FLOAT_EQ(stereo->samples[0], 0.0f);
    EXPECT_FLOAT_EQ(stereo->samples[1], 0.5f);
    // 8-bit WAV samples are unsigned with silence at 128, so 255 gives 127 / 128 = 0.992 and 0
    // gives exactly -1.
    const auto eight = pack::parseWav(wavBytes(1, 8, {128, 255, 0}), nullptr);
    ASSERT_TRUE(eight);
    EXPECT_FLOAT_EQ(eight->samples[0], 0.0f);
    EXPECT_NEAR(eight->samples[1], 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(eight->samples[2], -1.0f);
}

TEST(WavFiles, DamagedFilesAreRefusedWithAReason) {
    std::vector<unsigned char> truncated = wavBytes(1, 16, {1, 2, 3, 4});
    // The header still promises 8 bytes of samples, but only 4 remain.
    truncated.resize(truncated.size() - 4);  // the data chunk now runs past the end
    std::vector<unsigned char> wrongFormat = wavBytes(1, 16, {1, 2});
    // Byte 20 is the low byte of the format tag: 12 bytes of RIFF and WAVE marks, then 8 of chunk
    // name and size, come before it.
    wrongFormat[20] = 2;  // ADPCM
    const std::vector<unsigned char> notWav = {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0};
    for (const auto& bytes : {truncated, wrongFormat, notWav}) {
        std::string error;
        EXPECT_FALSE(pack::parseWav(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(MadeCalls, EveryKindIsAShortSoftSound) {
    // The loop follows the tool's own list, so a kind added there is checked here without a change
    // to this test.
    for (const std::string& kind : pack::madeCallKinds()) {
        const pack::Sound s = pack::makeCall(kind, 42);
        // An unknown kind gives an empty sound and no error. This must be ruled out first, because
        // front() and back() need at least one sample.
        ASSERT_FALSE(s.samples.empty()) << kind << " is listed but not made";
        EXPECT_GE(s.seconds(), 0.5) << kind;
        EXPECT_LE(s.seconds(), 2.5) << kind;
        EXPECT_GT(pack::activeRms(s), 0.05f) << kind << " is nearly silent";
        EXPECT_LT(std::abs(s.samples.front()), 1e-3f) << kind << " starts with a click";
        EXPECT_LT(std::abs(s.samples.back()), 1e-3f) << kind << " ends with a click";
    }
    EXPECT_TRUE(pack::makeCall("roar", 1).samples.empty());
}

TEST(MadeCalls, SameSeedSameSoundOtherSeedOtherSound) {
    // A seed fixes the whole sound sample for sample, which lets a pack be built again with the
    // same calls.
    const pack::Sound a = pack::makeCall("bubbles", 7), b = pack::makeCall("bubbles", 7),
                      c = pack::makeCall("bubbles", 8);
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_NE(a.samples, c.samples);
}

TEST(PictureTouches, TintGivesAFlatPictureTheTintColour) {
    pack::Image black(4, 4);
    for (int y = 0; y < 4; ++y) {
        // Only the left column is transparent. The rest is opaque black, which multiplying by a
        // colour would leave black, so the tint has to bring in its own colour.
        for (int x = 0; x < 4; ++x) black.at(x, y) = {0, 0, 0, x == 0 ? 0.0f : 1.0f};
    }
    const pack::Image gold = pack::tinted(black, *pack::parseColour("#E3A940"));
    // 0xE3 is 227 of 255, about 0.89, and 0x40 is about 0.25. The two differ enough to show red
    // and blue swapped.
    EXPECT_NEAR(gold.at(2, 2).r, 0xE3 / 255.0f, 0.01f);
    EXPECT_NEAR(gold.at(2, 2).b, 0x40 / 255.0f, 0.01f);
    EXPECT_EQ(gold.at(0, 1).a, 0.0f) << "transparent pixels stay transparent";
}

}  // namespace
