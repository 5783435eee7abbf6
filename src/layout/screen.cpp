// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/screen.h"

#include "engine/engine.h"

engine::Vec3 viewportCorner(const engine::Engine& engine) {
    return engine.scene().requireMainCamera().viewportToScreenPoint({1, 1, 0});
}

float screenTextScale(float width, float height) {
    if (width >= height) return 1.3f;
    if (width <= 480) return 0.75f;
    if (width > 1080) return 2.0f;
    if (width > 720) return 1.5f;
    return 1.0f;
}

int scaledSize(int base, float scale) {
    const float product = static_cast<float>(base) * scale;
    return static_cast<int>(product);
}

engine::GuiRect guiRectFromViewport(const engine::Engine& engine, float x0, float y0, float x1, float y1) {
    const engine::Camera& camera = engine.scene().requireMainCamera();
    const engine::Vec3 p0 = camera.viewportToScreenPoint({x0, y0, 0});
    const engine::Vec3 p1 = camera.viewportToScreenPoint({x1, y1, 0});
    return {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
}

engine::GuiRect atLeast(engine::GuiRect r, float width, float height, bool rightEdge, bool bottomEdge) {
    if (r.width < width) {
        if (rightEdge) r.x -= width - r.width;
        r.width = width;
    }
    if (r.height < height) {
        if (bottomEdge) r.y -= height - r.height;
        r.height = height;
    }
    return r;
}
