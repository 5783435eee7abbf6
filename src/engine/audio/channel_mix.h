// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mixing clips of more than two channels down to stereo, with the speaker
// positions that each file format gives its channels.

#include <cstdint>
#include <vector>

#include "engine/audio/pcm_clip.h"

namespace engine {

// Where a channel's speaker stands, as far as a stereo mix cares.
enum class Speaker {
    FrontLeft,
    FrontRight,
    Centre,        // in front, behind or above the middle: half to each side
    LowFrequency,  // left out of the mix
    Left,          // beside or behind on the left
    Right,
};

// The speakers of a WAV file's channels: the extensible header's mask, or
// (mask 0) the first positions of the mask's order.
std::vector<Speaker> wavSpeakers(int channels, std::uint32_t mask);
// The speakers of an Ogg Vorbis stream's channels, in Vorbis's order.
std::vector<Speaker> vorbisSpeakers(int channels);

// Mixes a clip of more than two channels down to stereo; mono and stereo clips
// stay as they are. Front speakers count fully, the others at -3 dB, and each
// side is scaled so that the mix cannot clip.
void mixDownToStereo(PcmClipData& pcm, const std::vector<Speaker>& speakers);

}  // namespace engine
