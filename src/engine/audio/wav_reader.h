// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading RIFF WAVE files into 16-bit samples, without any sound library: integer
// PCM of 8, 16, 24 or 32 bits, IEEE float of 32 or 64 bits, A-law and mu-law,
// also behind the extensible format header.

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/pcm_clip.h"

namespace engine {

// Decodes a whole WAV file's bytes; the channels stay as the file has them, and
// `channelMask` gets the extensible header's speaker positions (0 when the file
// gives none). A data chunk that the file cuts off, a missing or contradictory
// format chunk and an encoding outside the list above are refused: returns
// false and says why in `error` (the caller names the file).
bool readWav(std::span<const std::uint8_t> bytes, PcmClipData& pcm, std::uint32_t* channelMask,
             std::string* error);

}  // namespace engine
