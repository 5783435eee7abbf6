// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Position, rotation and scale of a scene object relative to its parent.

#include <vector>

#include "engine/math.h"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        invalidate();
    }
    void setLocalRotation(Quat q) {
        localRotation_ = glm::normalize(q);
        invalidate();
    }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        invalidate();
    }

    Vec3 position() const;
    Quat rotation() const;
    // World scale as the product of the local scales up the parent chain.
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);

    // Kept from call to call until this transform or one of its parents changes.
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    // Turns about the object's own axis (left-hand rule for positive degrees).
    void rotateLocal(Vec3 axis, float degrees);

    Transform* parent() const { return parent_; }
    // Re-parents keeping the world position, rotation and scale. Null detaches.
    void setParent(Transform* parent);
    const std::vector<Transform*>& children() const { return children_; }

    Object& object() const { return owner_; }

private:
    void detachFromParent();
    // Forgets the world matrix of this transform and of everything under it. A
    // transform without one has none below it either, so the walk stops there.
    void invalidate() {
        if (!worldValid_) return;
        worldValid_ = false;
        for (Transform* child : children_) child->invalidate();
    }

    Object& owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Mat4 world_{1.0f};
    mutable bool worldValid_ = false;

    friend class Scene;
};

}  // namespace engine
