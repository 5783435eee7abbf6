// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A perspective camera looking along its object's +z axis. Its picture fills the
// whole screen; viewport points run from (0, 0) bottom-left to (1, 1) top-right and
// screen points are pixels with y counted up from the bottom edge.

#include "engine/math.h"

namespace engine {

class Transform;

// Screen pixels of world points (as Camera::worldToScreenPoint), with the
// camera's pose and field of view read once for many points.
class ScreenProjector {
public:
    Vec3 operator()(Vec3 world) const;

private:
    friend class Camera;
    Quat toCamera_{1, 0, 0, 0};
    Vec3 eye_{0, 0, 0};
    float tanHalf_ = 1, aspect_ = 1;
    Vec2 screen_{0, 0};
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Camera {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color clearColor{0.02f, 0.03f, 0.08f, 1.0f};

    Camera(const Transform& transform, Vec2 screenSize) : transform_(transform), screen_(screenSize) {}

    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 size) { screen_ = size; }
    float aspect() const { return screen_.y > 0 ? screen_.x / screen_.y : 1.0f; }

    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    // The point `p.z` units in front of the camera under screen pixel (p.x, p.y).
    Vec3 screenToWorldPoint(Vec3 p) const;
    // Screen pixel of a world point; z is its depth in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const { return screenProjector()(world); }
    ScreenProjector screenProjector() const;
    Ray screenPointToRay(Vec2 p) const;

    Mat4 viewMatrix() const;        // world to camera space (left-handed, +z forward)
    Mat4 projectionMatrix() const;  // camera space to clip space (OpenGL depth range)

private:
    const Transform& transform_;
    Vec2 screen_;
};

}  // namespace engine
