// SPDX-License-Identifier: GPL-3.0-or-later
// Anti-aliased vector drawing for the pack's cards, icons and background:
// shapes are signed distance functions in pixels (negative inside), filled
// with a paint that gives the colour at each point.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "image.h"

namespace pack {

using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Colour(float x, float y)>;

Sdf circle(float cx, float cy, float r);
// Axis-aligned box from (x0, y0) to (x1, y1) with rounded corners.
Sdf roundedRect(float x0, float y0, float x1, float y1, float radius);
// A thick line from a to b with round ends.
Sdf capsule(float ax, float ay, float bx, float by, float halfWidth);
// Any simple polygon, points in order.
Sdf polygon(std::vector<std::pair<float, float>> points);
// The band of width `width` centred on the outline of `shape`.
Sdf outline(Sdf shape, float width);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
// The shape grown outward by `amount` pixels (shrunk when negative).
Sdf grown(Sdf shape, float amount);

Paint solid(Colour c);
Paint linearGradient(float x0, float y0, Colour c0, float x1, float y1, Colour c1);
Paint radialGradient(float cx, float cy, float radius, Colour inner, Colour outer);

// Source-over of the shape filled with the paint; coverage from the distance
// at each pixel centre gives one pixel of smooth edge.
void fill(Image& image, const Sdf& shape, const Paint& paint);
// The same, touching only the pixels inside the given box (faster for small shapes).
void fill(Image& image, const Sdf& shape, const Paint& paint, const Rect& box);
// A soft drop shadow of the shape: its silhouette blurred and offset.
void dropShadow(Image& image, const Sdf& shape, Colour colour, int blurRadius, float dx, float dy);

}  // namespace pack
