#pragma once
// What a renderer draws for an object: a textured, lit sphere (the globe), a flat
// card (a unit quad in the x-y plane whose face looks toward its own -z), or a
// full-screen picture behind everything.

#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

struct Visual {
    enum class Shape { Sphere, Card, Backdrop };
    Shape shape = Shape::Card;
    TexturePtr texture;
    Color tint = kWhite;
    bool lit = true;
};

// Playback speed of an object's animation (the scene may give the globe one).
struct Animator {
    float speed = 1.0f;
};

}  // namespace engine
