// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Vector and rotation types of the platform layer.
//
// World space is left-handed with y up: x to the right, z away from a camera whose
// rotation is the identity. Rotations are unit quaternions; applying a quaternion
// about an axis follows the left-hand rule in this space.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;

// Euler angles in degrees, applied about the world axes in the order z, then x, then y.
Quat eulerDegrees(float x, float y, float z);
inline Quat eulerDegrees(Vec3 e) {
    return eulerDegrees(e.x, e.y, e.z);
}

// Rotation of `degrees` about `axis` (unit length).
Quat angleAxisDegrees(float degrees, Vec3 axis);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};

}  // namespace engine
