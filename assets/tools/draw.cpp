// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw.h"

#include <algorithm>
#include <cmath>

namespace pack {

// Builds shapes and paints as small functions and turns them into pixels in fill. Each function
// holds copies of its arguments, so shapes can be nested and returned freely. Combining shapes is
// arithmetic on their distances, and nothing is drawn until fill asks for the value at each pixel
// centre. Only distances within half a pixel of the edge affect smoothness; further off, the sign
// alone matters.
Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf roundedRect(float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // Half the size of the box left after taking the radius off each side; the radius must not
    // exceed half the shorter side.
    const float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // The first term measures outside the reduced box, the second inside it. For (0, 0) to
        // (100, 60) with radius 10, the point (100, 30) gives 10 + 0 - 10 = 0, on the edge, and
        // the centre gives 0 - 20 - 10 = -30.
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf capsule(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        // The nearest point along the line, held between its ends, which rounds them. Equal ends
        // give a circle.
        const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - dx * t, py - dy * t) - halfWidth;
    };
}

Sdf polygon(std::vector<std::pair<float, float>> points) {
    return [pts = std::move(points)](float x, float y) {
        float best = 1e30f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            const float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
            const float len2 = ex * ex + ey * ey;
            const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // Each edge crossed to the right flips the state, so an odd number means inside. The
            // first test skips level edges, which would divide by zero, and counts a shared corner
            // once.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside ? -best : best;
    };
}

Sdf outline(Sdf shape, float width) {
    return [=](float x, float y) { return std::abs(shape(x, y)) - width * 0.5f; };
}

Sdf unite(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf subtract(Sdf a, Sdf b) {
    // Negating a distance swaps inside and outside, so this keeps what is in a and not in b.
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf grown(Sdf shape, float amount) {
    return [=](float x, float y) { return shape(x, y) - amount; };
}

Paint solid(Colour c) {
    return [=](float, float) { return c; };
}

Paint linearGradient(float x0, float y0, Colour c0, float x1, float y1, Colour c1) {
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor avoids a division by zero when both ends coincide.
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) {
        const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
        return mix(c0, c1, t);
    };
}

Paint radialGradient(float cx, float cy, float radius, Colour inner, Colour outer) {
    return [=](float x, float y) {
        const float t = std::clamp(std::hypot(x - cx, y - cy) / std::max(radius, 1e-3f), 0.0f, 1.0f);
        return mix(inner, outer, t);
    };
}

void fill(Image& image, const Sdf& shape, const Paint& paint, const Rect& box) {
    // Clipping here lets callers pass boxes that reach past the image.
    const int x0 = std::max(box.x, 0), y0 = std::max(box.y, 0);
    const int x1 = std::min(box.x + box.w, image.width()), y1 = std::min(box.y + box.h, image.height());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // A distance of -0.5 or less gives full cover, 0 gives half, and 0.5 or more gives
            // none.
            const float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Colour c = paint(px, py);
            const float a = c.a * coverage;
            image.blend(x, y, {c.r * a, c.g * a, c.b * a, a});
        }
    }
}

void fill(Image& image, const Sdf& shape, const Paint& paint) {
    fill(image, shape, paint, Rect{0, 0, image.width(), image.height()});
}

void dropShadow(Image& image, const Sdf& shape, Colour colour, int blurRadius, float dx, float dy) {
    Image mask(image.width(), image.height());
    // Sampling at x - dx moves the shape by +dx. The shadow gets its own layer so that the blur
    // leaves the image beneath untouched.
    fill(
        mask, [&](float x, float y) { return shape(x - dx, y - dy); }, solid(colour));
    drawOver(image, blur(mask, blurRadius), 0, 0);
}

}  // namespace pack
