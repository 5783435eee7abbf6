// SPDX-License-Identifier: GPL-3.0-or-later
// Mono sound clips for the pack: reading WAV and Ogg Vorbis, writing 16-bit WAV
// and Ogg Vorbis, and the clean-up every clip gets (silence trimmed, loudness
// evened out, edges faded so nothing clicks).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pack {

// The loudness (active RMS, about -18 dBFS) of every clip in the pack, calls and names alike.
inline constexpr float kClipLoudness = 0.12f;

struct Sound {
    int rate = 22050;            // samples per second
    std::vector<float> samples;  // -1..1

    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// PCM WAV (8, 16, 24 or 32 bit integer, or 32-bit float), channels mixed to mono.
std::optional<Sound> parseWav(const std::vector<unsigned char>& bytes, std::string* error);
std::optional<Sound> readWav(const std::filesystem::path& path, std::string* error);
// Ogg Vorbis, channels mixed to mono.
std::optional<Sound> parseOgg(const std::vector<unsigned char>& bytes, std::string* error);
std::optional<Sound> readOgg(const std::filesystem::path& path, std::string* error);
// By extension: .wav or .ogg.
std::optional<Sound> readSound(const std::filesystem::path& path, std::string* error);
// 16-bit mono PCM.
bool writeWav(const Sound& sound, const std::filesystem::path& path, std::string* error);

// The quality of the pack's clips (libvorbis's scale, -0.1..1): speech and calls
// decode without audible loss at about a tenth of the WAV's size.
inline constexpr float kClipQuality = 0.4f;
// Mono Ogg Vorbis at the clip's own rate, variable bit rate of `quality`. The
// same clip always makes the same bytes.
std::optional<std::vector<unsigned char>> encodeOgg(const Sound& sound, float quality, std::string* error);
// The clip as the pack stores it: Ogg Vorbis at kClipQuality, written to `path`.
// Decoded again before it is written, it must keep its length to the sample and
// stay clear of full scale; where the encoding's ripple would reach it, the clip is
// encoded again a little quieter.
bool writeClip(const Sound& sound, const std::filesystem::path& path, std::string* error);

float peak(const Sound& sound);
float rms(const Sound& sound);
// RMS over the loud parts only (20 ms windows above a tenth of the loudest
// window), so a clip with pauses is judged by how loud it sounds.
float activeRms(const Sound& sound);

// Drops leading and trailing samples quieter than `threshold` times the peak,
// keeping `padSeconds` of the quiet on each side.
Sound trimSilence(const Sound& sound, float threshold, double padSeconds);
// Cuts the clip to at most `maxSeconds`, fading the cut out over `fadeSeconds`.
Sound limitLength(const Sound& sound, double maxSeconds, double fadeSeconds);
// Smooth (raised-cosine) fade in and fade out.
void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds);
// Scales the clip so that activeRms() is `target`; samples that would pass
// about 0.7 are bent smoothly so that none reaches 1.
void normaliseLoudness(Sound& sound, float target);

}  // namespace pack
