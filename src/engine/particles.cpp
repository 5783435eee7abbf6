// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A small deterministic generator, so that a scripted run draws the same sparks.
float nextUnit(std::uint32_t& state) {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

void spawnBurst(ParticleEffect& e, Vec3 origin) {
    const auto& s = e.settings;
    for (int i = 0; i < s.count; ++i) {
        // A direction on the unit sphere, narrowed toward +y by `spread`.
        const float u = nextUnit(e.seed);
        const float v = nextUnit(e.seed);
        // Spread 1 gives cosines from 1 down to -1, the whole sphere; 0.5 stops at 0, the upper
        // half; 0 sends everything straight up.
        const float cosTheta = 1.0f - std::clamp(s.spread, 0.0f, 1.0f) * 2.0f * u;
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = 2.0f * kPi * v;
        const Vec3 dir(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        // One draw serves all four channels, so the colour lies on the line from A to B.
        // Reordering the draws changes what a given seed produces.
        const float t = nextUnit(e.seed);
        Particle p;
        p.position = origin + dir * s.spawnRadius;
        p.velocity = dir * lerp(s.speedMin, s.speedMax, nextUnit(e.seed));
        p.color = {lerp(s.colorA.r, s.colorB.r, t), lerp(s.colorA.g, s.colorB.g, t),
                   lerp(s.colorA.b, s.colorB.b, t), lerp(s.colorA.a, s.colorB.a, t)};
        p.size = lerp(s.sizeMin, s.sizeMax, nextUnit(e.seed));
        p.lifetime = s.lifetime * lerp(0.7f, 1.0f, nextUnit(e.seed));
        e.particles.push_back(p);
    }
}

}  // namespace

void stepParticles(ParticleEffect& e, Vec3 origin, double clock, float dt) {
    if (e.startClock < 0) e.startClock = clock;
    for (auto& p : e.particles) {
        p.age += dt;
        p.velocity += e.settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    e.particles.erase(std::remove_if(e.particles.begin(), e.particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      e.particles.end());
    // Due times count from startClock: with an interval of 0.5 and a start at 10, bursts fall at
    // 10, 10.5 and 11, and a late frame catches up on all that are due. Spawning after the ageing
    // step leaves new particles at age 0.
    while (e.burstsDone < e.settings.bursts &&
           clock >= e.startClock + e.burstsDone * static_cast<double>(e.settings.burstInterval)) {
        spawnBurst(e, origin);
        ++e.burstsDone;
    }
}

}  // namespace engine
