// SPDX-License-Identifier: GPL-3.0-or-later
// One opaque globe over the cached sky is drawn without clearing the window:
// the copied sky and the globe cover it. Whatever the window held before must
// be gone from every pixel, wherever the globe lies and however large it is.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <string>

#include "engine/services/log.h"
#include "render_world.h"

namespace render_test {
namespace {

TEST(SkyCopy, TheSkyAndTheGlobeTogetherCoverEveryPixel) {
    struct Case {
        const char* name;
        engine::Vec2 size;
        engine::Vec3 globeAt;  // the camera looks along +z from the origin
        float radius;
    } const cases[] = {
        {"in the middle", {320, 200}, {0, 0, 4}, 1},
        {"on a tall window", {200, 320}, {0, 0, 4}, 1},
        {"off to a corner", {320, 200}, {2.5f, 1.5f, 4}, 1},
        {"mostly off the window", {320, 200}, {4.5f, 0, 4}, 1},
        {"wider than the window", {320, 200}, {0, 0, 2}, 1.6f},
        {"small and far", {320, 200}, {0, 0, 40}, 1},
    };
    const auto content = paintedContent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log log;
        log.setEchoToStderr(false);
        auto backend = openBackend(c.size, log);
        ASSERT_TRUE(backend);
        engine::Engine engine(*backend);
        engine.log().setEchoToStderr(false);
        engine::Object& camera = engine.scene().create("Main Camera");
        camera.setTag("MainCamera");
        camera.addCamera().fieldOfView = 60;
        engine::Object& globe = engine.scene().create("Globe");
        globe.transform().setLocalPosition(c.globeAt);
        globe.visual() =
            engine::Visual{engine::Visual::Shape::Sphere, content->earth, engine::kWhite, true, c.radius};
        engine.runFrame();
        engine.runFrame();

        // A colour neither the sky nor the painted earth has, then the same frame again.
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        backend->setDrawEveryFrame(true);
        engine.runFrame();
        const Picture frame = lastFrame(*backend);
        int left = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const std::uint8_t* p = frame.at(x, y);
                left += p[0] == 255 && p[1] == 0 && p[2] == 255;
            }
        EXPECT_EQ(left, 0) << "pixels the frame did not draw";
    }
}

}  // namespace
}  // namespace render_test
