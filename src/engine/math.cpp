// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/math.h"

namespace engine {

Quat angleAxisDegrees(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, axis);
}

Quat eulerDegrees(float x, float y, float z) {
    const Quat qx = angleAxisDegrees(x, {1, 0, 0});
    const Quat qy = angleAxisDegrees(y, {0, 1, 0});
    const Quat qz = angleAxisDegrees(z, {0, 0, 1});
    // z is applied first, then x, then y (all about the world axes).
    return qy * qx * qz;
}

}  // namespace engine
