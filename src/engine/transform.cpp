// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// A local position is a point in the parent's space, so the parent's full matrix maps it; the
// recursion ends at a root, whose local values are its world values.
Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    invalidate();
}

void Transform::setRotation(Quat world) {
    localRotation_ =
        parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
    invalidate();
}

Mat4 Transform::localToWorld() const {
    if (worldValid_) return world_;
    const Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                   glm::scale(Mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorld() * m : m;
    worldValid_ = true;
    return world_;
}

// Needs a nonzero scale on each axis up the chain, as a matrix flattened by a zero has no inverse.
Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(localToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocal() * Vec4(world, 1.0f));
}

void Transform::rotateLocal(Vec3 axis, float degrees) {
    // No turn leaves the rotation as it is: normalising it again would move
    // its last bits back and forth from frame to frame, and so the picture.
    if (degrees == 0.0f) return;
    localRotation_ = glm::normalize(localRotation_ * angleAxisDegrees(degrees, axis));
    invalidate();
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    invalidate();
}

void Transform::setParent(Transform* parent) {
    if (parent == parent_) return;
    for (auto* p = parent; p; p = p->parent_) assert(p != this && "a transform cannot be its own ancestor");
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    invalidate();
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    invalidate();
}

}  // namespace engine
