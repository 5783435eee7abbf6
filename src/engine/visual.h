// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a renderer draws for an object: a textured, lit sphere (the globe), a flat
// card (a unit quad in the x-y plane whose face looks toward its own -z), or a
// backdrop (a card drawn unlit behind everything else).

#include <cmath>

#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

struct Visual {
    enum class Shape { Sphere, Card, Backdrop };
    Shape shape = Shape::Card;
    TexturePtr texture;
    Color tint = kWhite;
    bool lit = true;
    float radius = 1.0f;  // a sphere's radius in local units (a card is a unit quad)
};

// The point of a sphere visual's surface at a latitude and longitude (degrees),
// as a unit direction in its local space. Its picture is an equirectangular map
// (longitude -180..180 left to right, north at the top); longitude 0 on the
// equator faces -z and east lies toward +x, so a viewer outside sees the map
// the right way round.
inline Vec3 sphereDirection(float latitudeDeg, float longitudeDeg) {
    const float lat = latitudeDeg * kDegToRad;
    const float lon = longitudeDeg * kDegToRad;
    return {std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)};
}

// Playback speed of an object's animation (the scene may give the globe one).
struct Animator {
    float speed = 1.0f;
};

}  // namespace engine
