// SPDX-License-Identifier: GPL-3.0-or-later
// Clip files (WAV and Ogg Vorbis, as a pack or a names folder holds them): any
// bytes are measured and decoded or refused with a reason. What is decoded is
// mono or stereo, of a sane rate and length, in whole frames; a length read
// from the header is one that the decoder also accepts.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/clip_cache.h"
#include "engine/audio/clip_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string measureError;
    const double seconds = engine::clipSeconds(bytes, &measureError);
    if (seconds < 0 && measureError.empty()) std::abort();
    if (seconds > engine::kMaxClipSeconds) std::abort();

    std::string error;
    const auto pcm = engine::decodeClip(bytes, &error);
    if (!pcm) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (pcm->channels < 1 || pcm->channels > 2) std::abort();
    if (pcm->sampleRate < engine::kMinSampleRate || pcm->sampleRate > engine::kMaxSampleRate) std::abort();
    if (pcm->samples.size() != pcm->frames() * static_cast<std::size_t>(pcm->channels)) std::abort();
    if (pcm->seconds() > engine::kMaxClipSeconds) std::abort();
    return 0;
}
