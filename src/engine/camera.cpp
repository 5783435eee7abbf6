// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/transform.h"

namespace engine {

// Converts points between viewport, screen, world and clip space, using the object's transform,
// the vertical field of view and the screen size. Picking and drawing share the same angle and
// aspect, so a ray through a pixel meets what is drawn there, provided the screen size is current.
Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
    return {v.x * screen_.x, v.y * screen_.y, v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 p) const {
    const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
    // Pixels become -1..1 across the screen: x 960 of 1280 gives 0.5. A screen without width or
    // height counts as its centre instead of dividing by zero.
    const float ndcX = screen_.x > 0 ? 2.0f * p.x / screen_.x - 1.0f : 0.0f;
    const float ndcY = screen_.y > 0 ? 2.0f * p.y / screen_.y - 1.0f : 0.0f;
    const Vec3 local(ndcX * tanHalf * aspect() * p.z, ndcY * tanHalf * p.z, p.z);
    return transform_.position() + transform_.rotation() * local;
}

ScreenProjector Camera::screenProjector() const {
    ScreenProjector p;
    p.toCamera_ = glm::inverse(transform_.rotation());
    p.eye_ = transform_.position();
    p.tanHalf_ = std::tan(fieldOfView * 0.5f * kDegToRad);
    p.aspect_ = aspect();
    p.screen_ = screen_;
    return p;
}

Vec3 ScreenProjector::operator()(Vec3 world) const {
    const Vec3 local = toCamera_ * (world - eye_);
    if (std::abs(local.z) < 1e-6f) return {0, 0, local.z};
    const float ndcX = local.x / (local.z * tanHalf_ * aspect_);
    const float ndcY = local.y / (local.z * tanHalf_);
    return {(ndcX + 1.0f) * 0.5f * screen_.x, (ndcY + 1.0f) * 0.5f * screen_.y, local.z};
}

Ray Camera::screenPointToRay(Vec2 p) const {
    const Vec3 origin = transform_.position();
    const Vec3 target = screenToWorldPoint({p.x, p.y, 1.0f});
    return {origin, glm::normalize(target - origin)};
}

Mat4 Camera::viewMatrix() const {
    // Camera space keeps the world's handedness: x right, y up, z forward.
    return glm::mat4_cast(glm::inverse(transform_.rotation())) *
           glm::translate(Mat4(1.0f), -transform_.position());
}

Mat4 Camera::projectionMatrix() const {
    // Maps +z forward into OpenGL clip space (which looks down -z), so the
    // x axis keeps pointing right on screen.
    const float f = 1.0f / std::tan(fieldOfView * 0.5f * kDegToRad);
    const float n = nearClip;
    const float fa = farClip;
    Mat4 m(0.0f);
    m[0][0] = f / aspect();
    m[1][1] = f;
    m[2][2] = (fa + n) / (fa - n);
    // Makes w the depth, so the divide by w shrinks distant things; depth nearClip then lands on
    // -1 and farClip on +1.
    m[2][3] = 1.0f;
    m[3][2] = -2.0f * fa * n / (fa - n);
    return m;
}

}  // namespace engine
