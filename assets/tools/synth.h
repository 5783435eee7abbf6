// SPDX-License-Identifier: GPL-3.0-or-later
// Made calls for the animals that have no recording: small, soft sounds
// (bubbles, a buzz, a chirp, a plop, ...) built from tones and filtered noise.
#pragma once

#include <cstdint>
#include <string>

#include "sound.h"

namespace pack {

// A deterministic random source, the same on every machine (std's
// distributions are not), so the pack is built identically everywhere.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next();
    // Uniform in [lo, hi).
    double uniform(double lo, double hi);

private:
    uint64_t state_;
};

inline constexpr int kMadeRate = 44100;

// The sound of one kind of madeCallKinds(); `seed` varies pitch and rhythm so
// two animals with the same kind do not sound the same. Empty for an unknown kind.
// The result is 0.5 to 2.5 seconds long, faded at both ends, not yet normalised.
Sound makeCall(const std::string& kind, uint64_t seed);

// The finding game's own sounds: "right" (two bright rising notes), "wrong" (a
// soft low falling pair, kind rather than harsh) and "cheer" (a rising run of
// notes with twinkles, for the end of a round). Faded at both ends, not yet
// normalised; empty for an unknown kind.
Sound makeGameSound(const std::string& kind);
// The loudness they are evened out to: below the calls (kClipLoudness), since
// they sound next to a call or a name.
inline constexpr float kGameSoundLoudness = 0.07f;

}  // namespace pack
