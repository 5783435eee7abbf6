// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The globe's latitude/longitude mesh on the unit sphere, in the convention of
// engine::sphereDirection: texture u runs with longitude -180..180, v from the
// north pole (0) to the south pole (1). The seam column is doubled so u never
// jumps inside a triangle; triangles wind counter-clockwise seen from outside.

#include <cstdint>
#include <vector>

namespace engine::gl {

struct SphereVertex {
    float x, y, z;  // unit position, also the normal
    float u, v;
};

struct SphereMesh {
    std::vector<SphereVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles
};

// `columns` segments around, `rows` from pole to pole (the app uses 96 x 48).
SphereMesh buildSphereMesh(int columns, int rows);

}  // namespace engine::gl
