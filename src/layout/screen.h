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

// The least width and height, in pixels, of a control that a finger presses
// (48 dp; the engine knows no display density, so one dp is one pixel), and of
// the exit button of a box, the one way out of it.
inline constexpr float kTouchTarget = 48;
inline constexpr float kExitTarget = 64;

// The text of the buttons along the bottom edge: deep blue, which the renderer
// sets on a light button (over 4.5:1 against it) that stands out from the sky.
inline constexpr engine::Color kStripText{0.08f, 0.1f, 0.5f, 1};

// `r` grown to at least `width` x `height` (a larger side stays), keeping one
// corner where it is: `rightEdge` keeps the right side, else the left;
// `bottomEdge` keeps the bottom, else the top.
engine::GuiRect atLeast(engine::GuiRect r, float width, float height, bool rightEdge, bool bottomEdge);
