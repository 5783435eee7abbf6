// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A burst of sprites: each particle flies from the object's position with its own
// speed and colour, falls under gravity and fades out over its lifetime. The
// renderer draws live particles as camera-facing quads.

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

struct ParticleSettings {
    int count = 40;  // particles per burst
    int bursts = 1;  // bursts, one every `burstInterval` seconds
    float burstInterval = 0.5f;
    Color colorA{1, 1, 1, 1};  // each particle's colour lies between A and B
    Color colorB{1, 1, 1, 1};
    float sizeMin = 0.3f, sizeMax = 0.6f;    // world units
    float speedMin = 2.0f, speedMax = 5.0f;  // world units per second
    Vec3 gravity{0, -4.0f, 0};
    float lifetime = 1.0f;  // seconds
    float spread = 1.0f;    // 1: all directions; smaller: a cone around +y
    float spawnRadius = 0;  // each particle starts this far out along its direction
    TexturePtr sprite;      // null: a soft round dot
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0;
    float age = 0;
    float lifetime = 1;
};

struct ParticleEffect {
    ParticleSettings settings;
    std::vector<Particle> particles;
    double startClock = -1;  // engine clock of the first burst; -1 until the first frame
    int burstsDone = 0;
    std::uint32_t seed = 1;
};

// Advances an effect to `clock` (spawning due bursts around `origin`).
void stepParticles(ParticleEffect& effect, Vec3 origin, double clock, float dt);

}  // namespace engine
