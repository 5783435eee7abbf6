// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/sphere_mesh.h"

#include <cassert>

#include "engine/visual.h"

namespace engine::gl {

// Builds the globe as a grid of (rows + 1) x (columns + 1) vertices, row by row from the north
// pole, then joins neighbouring grid points into triangles through 16-bit indices. Each pole is a
// whole row of vertices at one position that differ only in u.
SphereMesh buildSphereMesh(int columns, int rows) {
    // The highest index must fit in 16 bits; 96 x 48 segments need 97 * 49 = 4753 vertices.
    assert(columns >= 3 && rows >= 2 && (columns + 1) * (rows + 1) <= 65536);
    SphereMesh mesh;
    mesh.vertices.reserve(static_cast<std::size_t>((columns + 1) * (rows + 1)));
    for (int r = 0; r <= rows; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rows);
        const float latitude = 90.0f - 180.0f * v;
        for (int c = 0; c <= columns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(columns);
            const Vec3 p = sphereDirection(latitude, -180.0f + 360.0f * u);
            mesh.vertices.push_back({p.x, p.y, p.z, u, v});
        }
    }
    const auto at = [columns](int r, int c) { return static_cast<std::uint16_t>(r * (columns + 1) + c); };
    mesh.indices.reserve(static_cast<std::size_t>(columns * rows * 6));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Seen from outside, east (c + 1) lies to the right and south (r + 1) below.
            const auto topLeft = at(r, c), topRight = at(r, c + 1);
            const auto bottomLeft = at(r + 1, c), bottomRight = at(r + 1, c + 1);
            // In the first row both top corners are the pole, and in the last row both bottom
            // corners are, so one triangle of each such quad would have no area and is left out.
            if (r > 0) mesh.indices.insert(mesh.indices.end(), {topLeft, bottomLeft, topRight});
            if (r + 1 < rows) mesh.indices.insert(mesh.indices.end(), {topRight, bottomLeft, bottomRight});
        }
    }
    return mesh;
}

}  // namespace engine::gl
