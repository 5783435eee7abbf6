// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decoded samples of a clip, kept as loaded; the device converts them to its
// own format when it first plays the clip.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio.h"

namespace engine {

struct PcmClipData final : AudioClipData {
    std::vector<std::int16_t> samples;  // interleaved, `channels` per frame
    int channels = 1;                   // 1 or 2
    int sampleRate = 44100;

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

}  // namespace engine
