// SPDX-License-Identifier: GPL-3.0-or-later
// Transforms and cameras: the Euler convention, the left-hand rule, re-parenting
// that keeps the world pose, and the viewport, screen and world conversions.

#include <gtest/gtest.h>

#include "test_scene.h"

namespace {

using engine::Quat;
using engine::Vec3;

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Rotations, EulerAnglesApplyZThenXThenY) {
    const Quat q = engine::eulerDegrees(15.3f, 51.5f, 0.0f);
    EXPECT_NEAR(q.x, 0.1199f, 1e-4f);
    EXPECT_NEAR(q.y, 0.4306f, 1e-4f);
    EXPECT_NEAR(q.z, -0.0578f, 1e-4f);
    EXPECT_NEAR(q.w, 0.8927f, 1e-4f);
}

TEST(Rotations, TurningAboutLocalYFollowsTheLeftHandRule) {
    TestWorld w;
    auto& o = w.engine.scene().create("o");
    o.transform().rotateLocal({0, 1, 0}, 90);
    expectNear(o.transform().forward(), {1, 0, 0});
}

TEST(Rotations, NoTurnLeavesTheRotationBitForBit) {
    // A still globe is turned by 0 degrees every frame; its picture must not
    // move, for any rotation it stopped at.
    TestWorld w;
    auto& o = w.engine.scene().create("o");
    int moved = 0;
    for (int i = 0; i < 360; ++i) {
        o.transform().rotateLocal({0, 1, 0}, 1.37f);
        const engine::Quat before = o.transform().localRotation();
        for (int j = 0; j < 3; ++j) o.transform().rotateLocal({0, 1, 0}, 0);
        if (o.transform().localRotation() != before) ++moved;
    }
    EXPECT_EQ(moved, 0);
}

TEST(Transforms, AWorldMatrixKeptFromCallToCallFollowsEveryChangeAbove) {
    TestWorld w;
    engine::Scene& scene = w.engine.scene();
    auto& root = scene.create("root");
    auto& middle = scene.create("middle");
    auto& leaf = scene.create("leaf");
    middle.transform().setParent(&root.transform());
    leaf.transform().setParent(&middle.transform());
    leaf.transform().setLocalPosition({1, 0, 0});
    const auto leafAt = [&] { return Vec3(leaf.transform().localToWorld()[3]); };
    expectNear(leafAt(), {1, 0, 0});
    root.transform().setLocalPosition({0, 5, 0});
    expectNear(leafAt(), {1, 5, 0});
    middle.transform().rotateLocal({0, 1, 0}, 90);  // x turns to -z (left-hand rule)
    expectNear(leafAt(), {0, 5, -1}, 1e-5f);
    root.transform().setLocalScale({2, 2, 2});
    expectNear(leafAt(), {0, 5, -2}, 1e-5f);
    // Moved under another parent, it keeps its place in the world, then follows the new parent.
    leaf.transform().setParent(&root.transform());
    expectNear(leafAt(), {0, 5, -2}, 1e-5f);
    root.transform().setLocalPosition({0, 7, 0});
    expectNear(leafAt(), {0, 7, -2}, 1e-5f);
}

TEST(Transforms, SettingAParentKeepsTheWorldPose) {
    TestWorld w;
    auto& parent = w.engine.scene().create("parent");
    parent.transform().setLocalPosition({5, -2, 3});
    parent.transform().setLocalRotation(engine::eulerDegrees(10, 70, 20));
    parent.transform().setLocalScale({2, 2, 2});
    auto& child = w.engine.scene().create("child");
    child.transform().setLocalPosition({-37.5f, 14.114f, -29.2f});
    child.transform().setLocalRotation(engine::eulerDegrees(15.3f, 51.5f, 0));
    child.transform().setLocalScale({3, 3, 3});
    const Vec3 pos = child.transform().position();
    const Quat rot = child.transform().rotation();

    child.transform().setParent(&parent.transform());
    expectNear(child.transform().position(), pos, 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(child.transform().rotation(), rot)), 1.0f, 1e-5f);
    expectNear(child.transform().lossyScale(), {3, 3, 3});
    expectNear(child.transform().localScale(), {1.5f, 1.5f, 1.5f});

    // Turning the parent carries the child round with it.
    parent.transform().rotateLocal({0, 1, 0}, 30);
    EXPECT_GT(glm::length(child.transform().position() - pos), 1.0f);
    child.transform().setParent(nullptr);
    expectNear(child.transform().lossyScale(), {3, 3, 3});
}

TEST(Cameras, ViewportScreenAndWorldConversions) {
    TestWorld w({1080, 2340});
    auto& camera = w.camera(70);
    camera.transform().setLocalPosition({1, 2, 3});
    camera.transform().setLocalRotation(engine::eulerDegrees(15.3f, 51.5f, 0));
    const engine::Camera& c = *camera.camera();
    expectNear(c.viewportToScreenPoint({1, 1, 0}), {1080, 2340, 0});
    expectNear(c.viewportToScreenPoint({0.2f, 0.97f, 0}), {216, 2269.8f, 0}, 1e-2f);

    // The screen centre at depth d is d units straight ahead.
    const Vec3 ahead = c.screenToWorldPoint({540, 1170, 50});
    expectNear(ahead, camera.transform().position() + camera.transform().forward() * 50.0f, 1e-3f);
    // A point converted to the world and back lands on the same pixel and depth.
    const Vec3 world = c.screenToWorldPoint({100, 2000, 37});
    expectNear(c.worldToScreenPoint(world), {100, 2000, 37}, 2e-2f);
    // The ray through a pixel passes through the world point under it.
    const engine::Ray ray = c.screenPointToRay({100, 2000});
    const Vec3 toWorld = glm::normalize(world - ray.origin);
    expectNear(ray.direction, toWorld, 1e-4f);
}

}  // namespace

namespace {

TEST(Cameras, TheMainCameraIsTheFirstObjectTaggedForItThatHasACamera) {
    TestWorld w({640, 480});
    engine::Scene& scene = w.engine.scene();
    EXPECT_EQ(scene.mainCamera(), nullptr);
    try {
        scene.requireMainCamera("tap effect");
        ADD_FAILURE() << "no main camera, yet no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "tap effect: no object tagged MainCamera with a camera");
    }
    EXPECT_THROW(scene.requireMainCameraHolder(), std::runtime_error);

    scene.create("Tagged without a camera").setTag("MainCamera");
    auto& camera = w.camera(60);
    EXPECT_EQ(scene.mainCameraHolder(), &camera);
    EXPECT_EQ(&scene.requireMainCamera(), camera.camera());
}

}  // namespace
