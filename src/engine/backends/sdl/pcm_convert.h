// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device's conversion of 16-bit PCM to its own sample format, channels
// and rate, through SDL's audio streams (needs no open sound device).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PcmFormat {
    std::uint16_t sdlFormat = 0;  // an SDL AudioFormat value (AUDIO_S16SYS, AUDIO_F32SYS, ...)
    int channels = 0;
    int sampleRate = 0;
};

// The format of the clips and speech samples: native-endian signed 16-bit.
PcmFormat s16Format(int channels, int sampleRate);

// Converts `bytes` of audio from one format to another. On failure returns false
// and says why in `error`.
bool convertPcm(const void* data, std::size_t bytes, const PcmFormat& from, const PcmFormat& to,
                std::vector<std::uint8_t>& out, std::string* error);

}  // namespace engine
