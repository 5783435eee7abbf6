// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the speech service sends its samples: a mixer channel of its own.

#include <cstddef>
#include <cstdint>

namespace engine {

// The device channel of speech; channel 0 belongs to the controller's audio source.
inline constexpr int kSpeechChannel = 1;

class SpeechOutput {
public:
    virtual ~SpeechOutput() = default;
    // Plays a copy of mono 16-bit samples on `channel`, cutting off what plays there.
    // `volume` runs from 0 (silent) to 1 (loudest), `pan` from -1 (left) to 1 (right).
    // Returns false when the output makes no sound and keeps no time (no device):
    // the caller then times the sound by its length.
    virtual bool playPcm(int channel, const std::int16_t* samples, std::size_t count, int sampleRate,
                         float volume, float pan) = 0;
    virtual void stop(int channel) = 0;
    // True while the sound last started on `channel` plays (any thread may ask).
    virtual bool isPlaying(int channel) const = 0;
};

}  // namespace engine
