// SPDX-License-Identifier: GPL-3.0-or-later
// WAV files: any bytes are decoded or refused with a reason; what is decoded
// holds whole frames, and the mix down to stereo keeps them whole.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/channel_mix.h"
#include "engine/audio/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PcmClipData pcm;
    std::uint32_t mask = 0;
    std::string error;
    if (!engine::readWav(std::span<const std::uint8_t>(data, size), pcm, &mask, &error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    // The clip loader refuses these shapes before it mixes.
    if (pcm.channels < 1 || pcm.sampleRate < 1) return 0;
    const std::size_t frames = pcm.frames();
    if (pcm.samples.size() != frames * static_cast<std::size_t>(pcm.channels)) std::abort();
    engine::mixDownToStereo(pcm, engine::wavSpeakers(pcm.channels, mask));
    if (pcm.channels > 2 || pcm.frames() != frames) std::abort();
    return 0;
}
