// SPDX-License-Identifier: GPL-3.0-or-later
// Where the scene puts things: every figure on the globe's surface facing
// outward, and an open card wholly on screen below the name area.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/content.h"
#include "app/scene_builder.h"
#include "card/animal_card_controller.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "layout/scene_layout.h"

namespace {

using engine::Vec3;

TEST(SceneLayout, FiguresStandOnTheGlobeFacingOutward) {
    engine::HeadlessBackend backend({1280, 800});
    engine::Engine engine(backend);
    app::buildScene(engine, *app::generatedContent(1.0), {});
    int cards = 0;
    const Vec3 centre = engine.scene().findWithTag("Earth")->transform().position();
    for (engine::Object* o : engine.scene().objects()) {
        if (!o->getScript<AnimalCardController>()) continue;
        ++cards;
        const Vec3 p = o->transform().position() - centre;
        EXPECT_NEAR(glm::length(p), app::SceneLayout::kGlobeRadius + app::SceneLayout::kCardLift, 1e-3f)
            << o->name();
        const Vec3 face = o->transform().rotation() * Vec3(0, 0, -1);
        EXPECT_GT(glm::dot(face, glm::normalize(p)), 0.999f) << o->name() << " faces outward";
        EXPECT_EQ(o->transform().parent(), &engine.scene().findWithTag("Earth")->transform());
    }
    EXPECT_EQ(cards, 101);
}

struct ScreenCase {
    float width, height, ratio;  // ratio: the card's aspect correction for this screen
};

class OpenCard : public ::testing::TestWithParam<ScreenCase> {};

// A card flown to either front position lies wholly inside the screen, below the
// name area (the top 32 percent), at both orbits.
TEST_P(OpenCard, LiesWhollyOnScreenBelowTheNameArea) {
    const ScreenCase c = GetParam();
    engine::HeadlessBackend backend({c.width, c.height});
    engine::Engine engine(backend);
    app::buildScene(engine, *app::generatedContent(1.0), {});
    engine::Camera& camera = *engine.scene().mainCamera();
    const engine::Quat front = engine::eulerDegrees(15.3f, 51.5f, 0);
    const struct {
        float fov;
        Vec3 position;
    } orbits[] = {{70, {-37.5f, 14.114f, -29.2f}}, {45, {-35.95f, 13.58f, -27.95f}}};
    for (const auto& orbit : orbits) {
        camera.fieldOfView = orbit.fov;
        const Vec3 centre = orbit.position * c.ratio;
        for (float dx : {-1.5f, 1.5f}) {
            for (float dy : {-1.5f, 1.5f}) {
                const Vec3 s = camera.worldToScreenPoint(centre + front * Vec3(dx, dy, 0));
                EXPECT_GT(s.z, 0);
                EXPECT_GE(s.x, 0) << c.width << "x" << c.height << " at " << orbit.fov;
                EXPECT_LE(s.x, c.width) << c.width << "x" << c.height << " at " << orbit.fov;
                EXPECT_GE(s.y, 0) << c.width << "x" << c.height << " at " << orbit.fov;
                EXPECT_LE(s.y, 0.68f * c.height)
                    << "below the name area: " << c.width << "x" << c.height << " at " << orbit.fov;
            }
        }
    }
}

// The whole globe, with its glow, shows at the orbit the screen starts with: a
// landscape screen zooms in to 45 degrees at once, the others stay at 70.
TEST_P(OpenCard, TheWholeGlobeShowsAtTheStartingOrbit) {
    const ScreenCase c = GetParam();
    engine::HeadlessBackend backend({c.width, c.height});
    engine::Engine engine(backend);
    app::buildScene(engine, *app::generatedContent(1.0), {});
    engine::Camera& camera = *engine.scene().mainCamera();
    camera.fieldOfView = c.width > c.height ? 45 : 70;
    const engine::Object& earth = *engine.scene().findWithTag("Earth");
    const Vec3 centre = earth.transform().position();
    const Vec3 eye = engine.scene().mainCameraHolder()->transform().position();
    const Vec3 toEye = glm::normalize(eye - centre);
    // Points of the globe's silhouette as the camera sees it.
    const Vec3 side = glm::normalize(glm::cross(toEye, Vec3(0, 1, 0)));
    const Vec3 up = glm::cross(side, toEye);
    const float r = app::SceneLayout::kGlobeRadius;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 16;
        const Vec3 rim = centre + (side * std::cos(a) + up * std::sin(a)) * r;
        const Vec3 s = camera.worldToScreenPoint(rim);
        EXPECT_GE(s.x, 0) << c.width << "x" << c.height << " rim point " << i;
        EXPECT_LE(s.x, c.width) << c.width << "x" << c.height << " rim point " << i;
        EXPECT_GE(s.y, 0) << c.width << "x" << c.height << " rim point " << i;
        EXPECT_LE(s.y, c.height) << c.width << "x" << c.height << " rim point " << i;
    }
}

// A screen turned or resized after the start (a tablet turned to portrait, a
// phone to landscape): the globe moves to fit the new screen at the camera's
// field of view then, round and whole.
TEST(SceneLayout, TheWholeGlobeShowsAgainOnATurnedScreen) {
    const struct {
        engine::Vec2 from, to;
    } turns[] = {{{1280, 800}, {540, 1170}}, {{540, 1170}, {1280, 800}}, {{1920, 1080}, {1080, 1920}}};
    for (const auto& turn : turns) {
        engine::HeadlessBackend backend(turn.from);
        engine::Engine engine(backend);
        app::buildScene(engine, *app::generatedContent(1.0), {});
        for (int i = 0; i < 120; ++i) engine.runFrame();  // the landscape screen's zoom is over
        backend.setScreenSize(turn.to);
        for (int i = 0; i < 3; ++i) engine.runFrame();
        engine::Camera& camera = *engine.scene().mainCamera();
        const Vec3 centre = engine.scene().findWithTag("Earth")->transform().position();
        const Vec3 eye = engine.scene().mainCameraHolder()->transform().position();
        const Vec3 toEye = glm::normalize(eye - centre);
        const Vec3 side = glm::normalize(glm::cross(toEye, Vec3(0, 1, 0)));
        const Vec3 up = glm::cross(side, toEye);
        float widest = 0;
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / 16;
            const Vec3 s = camera.worldToScreenPoint(centre + (side * std::cos(a) + up * std::sin(a)) *
                                                                  app::SceneLayout::kGlobeRadius);
            EXPECT_GE(s.x, 0) << turn.to.x << "x" << turn.to.y << " rim point " << i;
            EXPECT_LE(s.x, turn.to.x) << turn.to.x << "x" << turn.to.y << " rim point " << i;
            EXPECT_GE(s.y, 0) << turn.to.x << "x" << turn.to.y << " rim point " << i;
            EXPECT_LE(s.y, turn.to.y) << turn.to.x << "x" << turn.to.y << " rim point " << i;
            widest = std::max(widest, std::abs(s.x - turn.to.x / 2));
        }
        // Not left small either: the disc spans most of the screen's shorter side.
        EXPECT_GT(2 * widest, 0.6f * std::min(turn.to.x, turn.to.y)) << turn.to.x << "x" << turn.to.y;
    }
}

// The backdrop covers the whole screen at both orbits, on any shape of screen
// and after any turn or resize (a phone turned to landscape, a desktop window
// made very wide, turned back), as a square that is never pulled out of shape.
TEST(SceneLayout, TheBackdropCoversEveryScreenAtBothOrbits) {
    const std::vector<std::vector<engine::Vec2>> runs = {
        {{844, 390}, {390, 844}, {844, 390}},
        {{1280, 800}, {2560, 1080}, {1280, 800}},
        {{390, 844}, {3840, 1080}, {1000, 1000}},
        {{1080, 1920}, {1920, 1080}},
        {{2400, 1080}, {540, 1170}},
    };
    for (const auto& run : runs) {
        engine::HeadlessBackend backend(run.front());
        engine::Engine engine(backend);
        app::buildScene(engine, *app::generatedContent(1.0), {});
        for (const engine::Vec2 size : run) {
            const std::string screen =
                std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
            backend.setScreenSize(size);
            for (int i = 0; i < 120; ++i) engine.runFrame();  // the landscape screen's zoom is over
            const engine::Transform& background = engine.scene().findWithTag("Background")->transform();
            EXPECT_EQ(background.localScale().x, background.localScale().y)
                << screen << ": a square stays square";
            engine::Camera& camera = *engine.scene().mainCamera();
            const engine::Mat4 toWorld = background.localToWorld();
            for (const float fov : {layout::kHighOrbitFieldOfView, layout::kLowOrbitFieldOfView}) {
                camera.fieldOfView = fov;
                // The quad's corners, from its top left: beyond the screen's corners.
                const Vec3 topLeft =
                    camera.worldToScreenPoint(Vec3(toWorld * engine::Vec4(-0.5f, 0.5f, 0, 1)));
                const Vec3 bottomRight =
                    camera.worldToScreenPoint(Vec3(toWorld * engine::Vec4(0.5f, -0.5f, 0, 1)));
                EXPECT_LE(topLeft.x, 0) << screen << " at " << fov << " degrees: bare on the left";
                EXPECT_GE(topLeft.y, size.y) << screen << " at " << fov << " degrees: bare at the top";
                EXPECT_GE(bottomRight.x, size.x) << screen << " at " << fov << " degrees: bare on the right";
                EXPECT_LE(bottomRight.y, 0) << screen << " at " << fov << " degrees: bare at the bottom";
            }
        }
    }
}

// The backdrop's size by the screen's shape: the sizes made for portrait and
// landscape stay wherever they cover; only a wider screen has it larger.
TEST(SceneLayout, TheBackdropKeepsItsMadeSizesWhereTheyCover) {
    const struct {
        float width, height, scale;
    } cases[] = {{390, 844, 160}, {1000, 1000, 160}, {1280, 800, 270},
                 {800, 600, 270}, {0, 0, 160},       {844, 0, 160}};
    for (const auto& c : cases)
        EXPECT_EQ(layout::backgroundScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
    EXPECT_GT(layout::backgroundScale(2560, 1080), layout::backgroundScale(1920, 1080));
    EXPECT_GT(layout::backgroundScale(1920, 1080), layout::kBackgroundScaleLandscape);
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenCard,
                         ::testing::Values(ScreenCase{1280, 800, 1.01f}, ScreenCase{540, 1170, 0.98f},
                                           ScreenCase{1080, 2340, 0.98f}, ScreenCase{1080, 1920, 0.994f},
                                           ScreenCase{1000, 1000, 1.01f}));

}  // namespace
