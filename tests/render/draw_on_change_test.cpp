// SPDX-License-Identifier: GPL-3.0-or-later
// A frame is drawn and shown only when it would differ from the one before:
// a still scene is drawn once and then left alone (the clock and the scripts
// still run), a moving one is drawn every frame, a window that lost its pixels
// is drawn again, and the picture read back from a still screen is the one
// that was drawn.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "app/state_record.h"
#include "engine/render_list.h"
#include "engine/services/log.h"
#include "render_world.h"
#include "sdl_events.h"

namespace render_test {
namespace {

constexpr engine::Vec2 kSize{320, 200};

bool samePicture(const Picture& a, const Picture& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

TEST(DrawOnChange, AStillSceneIsDrawnOnceAMovingOneEveryFrame) {
    engine::Log log;
    log.setEchoToStderr(false);
    auto backend = openBackend(kSize, log);
    ASSERT_TRUE(backend);
    engine::Engine engine(*backend);
    engine.log().setEchoToStderr(false);
    engine::Scene& scene = engine.scene();
    engine::Object& camera = scene.create("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition({0, 0, -3});
    camera.addCamera().fieldOfView = 60;
    engine::Object& globe = scene.create("Globe");
    const auto content = paintedContent();
    globe.visual() =
        engine::Visual{engine::Visual::Shape::Sphere, content->earth, engine::kWhite, true, 1.0f};

    engine.runFrame();
    engine.runFrame();
    const long long drawn = backend->drawnFrames();
    EXPECT_GE(drawn, 1);
    const Picture still = lastFrame(*backend);
    const double clock = engine.clock();
    for (int i = 0; i < 20; ++i) engine.runFrame();
    EXPECT_EQ(backend->drawnFrames(), drawn) << "a still scene is not drawn again";
    EXPECT_GT(engine.clock(), clock) << "the clock runs on while nothing is drawn";
    EXPECT_TRUE(samePicture(lastFrame(*backend), still)) << "the picture read back is the one drawn";

    for (int i = 1; i <= 5; ++i) {
        globe.transform().setLocalRotation(
            glm::angleAxis(0.01f * static_cast<float>(i), engine::Vec3(0, 1, 0)));
        engine.runFrame();
    }
    EXPECT_EQ(backend->drawnFrames(), drawn + 5) << "each turn of the globe is drawn";
    EXPECT_FALSE(samePicture(lastFrame(*backend), still));
    const long long turned = backend->drawnFrames();
    for (int i = 0; i < 5; ++i) engine.runFrame();
    EXPECT_EQ(backend->drawnFrames(), turned) << "once it stops, it is left alone";

    // A window that was covered and shows again has lost its pixels.
    pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    engine.runFrame();
    EXPECT_EQ(backend->drawnFrames(), turned + 1);
}

TEST(DrawOnChange, TheSpinningGlobeIsDrawnEveryFrameTheLanguageBoxOnlyWhileItChanges) {
    AppWorld world(kSize);
    ASSERT_TRUE(world.ok());
    world.step(60);
    long long drawn = world.backend().drawnFrames();
    world.step(10);
    EXPECT_EQ(world.backend().drawnFrames(), drawn + 10) << "the idle globe spins";
    // What the window drew: the globe and the cards in front of it.
    const auto animalsDrawn = [&] {
        int n = 0;
        for (const engine::RenderItem& item : world.backend().renderList()->cards)
            n += item.object->name().rfind("Animal ", 0) == 0;
        return n;
    };
    ASSERT_NE(world.backend().renderList(), nullptr);
    EXPECT_EQ(world.backend().renderList()->globes.at(0).leftOut, engine::LeftOut::None);
    EXPECT_GT(animalsDrawn(), 10);

    // The language button along the bottom-right edge opens a box over the whole window.
    const engine::Vec2 button{0.9f * kSize.x, 0.985f * kSize.y};
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, button);
    world.step();
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, button);
    world.step(3);
    ASSERT_TRUE(app::stateRecord(world.engine()).find("controller")->find("languageBoxAppear")->dump() ==
                "true");
    world.step(120);
    drawn = world.backend().drawnFrames();
    const Picture box = world.frame();
    world.step(60);
    EXPECT_EQ(world.backend().drawnFrames(), drawn) << "the open box does not change";
    EXPECT_TRUE(samePicture(world.frame(), box));
    // Under the box's opaque panel neither the globe nor any card is drawn.
    const engine::RenderList& under = *world.backend().renderList();
    EXPECT_EQ(under.globes.at(0).leftOut, engine::LeftOut::UnderCover);
    EXPECT_EQ(animalsDrawn(), 0);
    int covered = 0;
    for (const engine::RenderItem& item : under.leftOut)
        covered += item.leftOut == engine::LeftOut::UnderCover;
    EXPECT_GT(covered, 10);

    // Pressing one of its buttons changes the picture.
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {0.3f * kSize.x, 0.175f * kSize.y});
    world.step();
    EXPECT_EQ(world.backend().drawnFrames(), drawn + 1);
}

}  // namespace
}  // namespace render_test
