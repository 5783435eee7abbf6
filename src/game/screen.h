// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen measures shared by the scripts: the viewport's top-right corner in
// screen pixels, the text scale of the screen-size class, and GUI rectangles
// made from two viewport points of the main camera.

#include "engine/gui/draw_list.h"
#include "engine/math.h"

namespace engine {
class Engine;
}

// The main camera's viewport point (1, 1, 0) as a screen point; throws when the
// scene has no main camera.
engine::Vec3 viewportCorner(const engine::Engine& engine);

// Landscape (W >= H) 1.3; else W <= 480 0.75, W <= 720 1, W <= 1080 1.5, else 2.
float screenTextScale(float width, float height);

// The integer part of base * scale, computed in single precision (67 * 1.3 = 87).
int scaledSize(int base, float scale);

// The rectangle from viewport points (x0, y0)-(x1, y1) of the main camera, the
// screen points used unchanged as GUI left/top (a viewport y counts from the top).
engine::GuiRect guiRectFromViewport(const engine::Engine& engine, float x0, float y0, float x1, float y1);
