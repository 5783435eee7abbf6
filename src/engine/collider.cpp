// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

namespace engine {

// Measures how far along a ray a sphere or box is first hit, in world units, and gives no value
// when the shape is missed or lies wholly behind the origin. A ray that starts inside reports
// where it leaves. The sphere test works in world space and needs a unit direction, while the box
// test moves the ray into the object's space and measures the hit back in the world.
std::optional<float> raySphere(const Ray& ray, Vec3 center, float radius) {
    const Vec3 oc = ray.origin - center;
    const float b = glm::dot(oc, ray.direction);
    const float c = glm::dot(oc, oc) - radius * radius;
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float s = std::sqrt(disc);
    float t = -b - s;
    if (t < 0) t = -b + s;
    if (t < 0) return std::nullopt;
    return t;
}

namespace {

std::optional<float> rayBox(const Transform& transform, const Ray& ray, Vec3 center, Vec3 size) {
    // Slab test in the box's local space; distances are mapped back to world units.
    const Mat4 toLocal = transform.worldToLocal();
    const Vec3 o = Vec3(toLocal * Vec4(ray.origin, 1.0f)) - center;
    const Vec3 d = Vec3(toLocal * Vec4(ray.direction, 0.0f));
    const Vec3 half = size * 0.5f;
    float tMin = -INFINITY, tMax = INFINITY;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it misses unless it already
        // runs between them; this also avoids dividing by zero.
        if (std::abs(d[i]) < 1e-9f) {
            if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
            continue;
        }
        // With half 0.5, origin -2 and direction 1 on this axis, the ray is between the faces from
        // 1.5 to 2.5. The box is hit only where all three intervals overlap.
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    const float tLocal = tMin >= 0 ? tMin : tMax;
    if (tLocal < 0) return std::nullopt;
    const Vec3 hitLocal = o + d * tLocal + center;
    const Vec3 hitWorld = transform.transformPoint(hitLocal);
    return glm::length(hitWorld - ray.origin);
}

}  // namespace

std::optional<float> Collider::raycast(const Transform& transform, const Ray& ray) const {
    if (shape == Shape::Sphere) {
        const Vec3 s = glm::abs(transform.lossyScale());
        // The sphere stays a sphere under uneven scale and follows the largest axis: radius 0.5 at
        // scale (1, 2, 1) becomes 1.
        const float worldRadius = radius * std::max({s.x, s.y, s.z});
        return raySphere(ray, transform.transformPoint(center), worldRadius);
    }
    return rayBox(transform, ray, center, size);
}

}  // namespace engine
