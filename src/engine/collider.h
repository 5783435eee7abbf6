// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shapes that receive clicks: a sphere or a box in the object's local space.

#include <optional>

#include "engine/camera.h"
#include "engine/math.h"

namespace engine {

class Transform;

// Distance along the ray to where it first meets the sphere (from inside: where
// it leaves it), if it does.
std::optional<float> raySphere(const Ray& ray, Vec3 center, float radius);

struct Collider {
    enum class Shape { Sphere, Box };
    Shape shape = Shape::Sphere;
    Vec3 center{0, 0, 0};
    float radius = 0.5f;  // sphere, local units
    Vec3 size{1, 1, 1};   // box, local units

    static Collider sphere(float radius, Vec3 center = {0, 0, 0}) {
        Collider c;
        c.shape = Shape::Sphere;
        c.radius = radius;
        c.center = center;
        return c;
    }
    static Collider box(Vec3 size, Vec3 center = {0, 0, 0}) {
        Collider c;
        c.shape = Shape::Box;
        c.size = size;
        c.center = center;
        return c;
    }

    // Distance along the ray to the first hit, if any.
    std::optional<float> raycast(const Transform& transform, const Ray& ray) const;
};

}  // namespace engine
