// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Making clips: decoding WAV and Ogg Vorbis files, simulated clips without
// samples, and generated tones.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio.h"
#include "engine/audio/pcm_clip.h"

namespace engine {

// What a clip may be: longer, larger or stranger files are refused before
// their samples are decoded. Calls and names last a few seconds.
constexpr double kMaxClipSeconds = 120.0;
constexpr std::size_t kMaxClipFileBytes = std::size_t{64} << 20;
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;
constexpr int kMaxClipChannels = 8;

// Decodes a WAV or Ogg Vorbis file (told apart by its content, not its name) into
// a clip whose length is exact to the sample. Needs no sound device. On failure
// returns null and says why in `error`.
AudioClipPtr loadClip(const std::string& path, std::string name, std::string* error);

// Decodes the bytes of a WAV or Ogg Vorbis file (mono or stereo afterwards, more
// channels mixed down). On failure returns null and says why in `error`, without
// a file name.
std::shared_ptr<PcmClipData> decodeClip(std::span<const std::uint8_t> bytes, std::string* error);

// A clip of the given length without samples (headless runs): devices play it as silence.
AudioClipPtr makeSimulatedClip(std::string name, double seconds);

// A mono sine tone at half of full scale, for tests and placeholders.
AudioClipPtr makeToneClip(std::string name, double seconds, double frequencyHz, int sampleRate = 44100);

}  // namespace engine
