// SPDX-License-Identifier: GPL-3.0-or-later
#include "render_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app_services.h"
#include "app/scene_builder.h"

namespace render_test {

namespace {

// The reference pictures are drawn by Mesa's software rasteriser on SDL's
// offscreen driver; a display's own driver would draw slightly differently.
// GLOBE_TEST_VIDEO_DRIVER=x11 (under Xvfb) picks the X11 driver instead, for
// the pictures of a resized window, which the offscreen driver cannot draw.
const bool kDriverChosen = [] {
    const char* driver = std::getenv("GLOBE_TEST_VIDEO_DRIVER");
    setenv("SDL_VIDEODRIVER", driver && driver[0] != '\0' ? driver : "offscreen", 1);
    return true;
}();

using engine::Texture;
using engine::TexturePtr;

struct Rgba {
    float r, g, b, a;
};

// A picture painted pixel by pixel from a function of (u, v) in 0..1, v down.
template <class Paint>
TexturePtr paint(const std::string& name, int w, int h, Paint paintAt) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    t->rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Each texel is sampled at its centre, so u and v never reach 0 or 1: with w = 64, u
            // runs from 0.0078 to 0.9922.
            const Rgba c = paintAt((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                   (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            std::uint8_t* p = t->rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            for (int i = 0; i < 4; ++i) {
                const float v = i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
                // Clamping comes first, as a value of 1.2 would make 306 and wrap to 50 in a byte.
                p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
        }
    }
    return t;
}

// Goes round the colour circle as h runs from 0 to 1. Each channel follows the same curve shifted
// by its offset, then is squeezed into 0.25 to 0.95. h = 0 gives k = 5, 3 and 1, channels 1, 0 and
// 0, and so the red {0.95, 0.25, 0.25}.
Rgba hue(float h) {
    const auto channel = [h](float offset) {
        const float k = std::fmod(h * 6.0f + offset, 6.0f);
        return 1.0f - std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
    };
    return {0.25f + 0.7f * channel(5), 0.25f + 0.7f * channel(3), 0.25f + 0.7f * channel(1), 1};
}

// A coloured tile with a white disc, a dark arrow pointing right and a bar in
// the upper left corner: nothing in it is symmetric, so a mirrored card shows.
TexturePtr cardPicture(int index) {
    // Steps of 0.618 of the circle keep neighbouring indices apart in hue: 0, 0.618, 0.236, 0.854.
    const Rgba tone = hue(std::fmod(static_cast<float>(index) * 0.618034f, 1.0f));
    return paint("card/" + std::to_string(index), 64, 64, [tone](float u, float v) -> Rgba {
        const float du = u - 0.5f, dv = v - 0.5f;
        const float corner = std::max(std::abs(du), std::abs(dv));
        // Taking the larger of the two distances makes the edge square; at 64 texels it leaves a
        // clear border two texels wide.
        if (corner > 0.47f) return {0, 0, 0, 0};
        if (u < 0.45f && v < 0.2f && u > 0.12f && v > 0.1f) return {0.1f, 0.1f, 0.1f, 1};
        if (du * du + dv * dv < 0.09f) {
            // A triangle with its tip at u = 0.7: half its height is 0.28 at u = 0.35 and 0.16 at
            // u = 0.5. The disc around it has radius 0.3, whose square is 0.09.
            const bool arrow = u > 0.35f && u < 0.7f && std::abs(dv) < (0.7f - u) * 0.8f;
            return arrow ? Rgba{0.1f, 0.1f, 0.15f, 1} : Rgba{1, 1, 1, 1};
        }
        return tone;
    });
}

TexturePtr disc(const std::string& name, Rgba colour) {
    return paint(name, 64, 64, [colour](float u, float v) -> Rgba {
        const float d = std::hypot(u - 0.5f, v - 0.5f);
        if (d > 0.48f) return {0, 0, 0, 0};
        return d > 0.4f ? Rgba{1, 1, 1, 1} : colour;
    });
}

TexturePtr starryBackdrop() {
    return paint("backdrop", 512, 256, [](float u, float v) -> Rgba {
        // A hash of the texel scatters a few fixed stars over a dark blue gradient.
        const auto x = static_cast<unsigned>(u * 512), y = static_cast<unsigned>(v * 256);
        // Unsigned products wrap by definition and no random state is used, so the stars fall on
        // the same texels in each run; texel (0, 0) hashes to 0 and is one of them.
        const unsigned h = (x * 73856093u) ^ (y * 19349663u);
        if (h % 211u == 0) return {0.9f, 0.92f, 1.0f, 1};
        return {0.03f + 0.03f * v, 0.05f + 0.06f * v, 0.16f + 0.12f * v, 1};
    });
}

TexturePtr paintedEarth() {
    return paint("earth", 256, 128, [](float u, float v) -> Rgba {
        const float land = std::sin(u * 18.0f) * std::cos(v * 11.0f) + std::sin(u * 7.0f + v * 5.0f);
        if (v < 0.06f || v > 0.94f) return {0.95f, 0.97f, 1.0f, 1};
        return land > 0.6f ? Rgba{0.3f, 0.55f, 0.2f, 1} : Rgba{0.08f, 0.2f, 0.55f, 1};
    });
}

}  // namespace

bool windowResizes() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return kDriverChosen && driver && std::string(driver) != "offscreen";
}

std::unique_ptr<engine::SdlBackend> openBackend(engine::Vec2 size, engine::Log& log) {
    engine::SdlWindowSettings settings;
    settings.size = size;
    settings.vsync = false;
    std::string error;
    auto backend = engine::SdlBackend::open(settings, log, &error);
    if (!backend) {
        ADD_FAILURE() << "cannot open the offscreen window: " << error;
        return nullptr;
    }
    // Animation follows the number of frames, not the speed of the machine: 30 frames are half a
    // second.
    backend->setFixedFrameTime(1.0 / 60.0);
    backend->setPacing(false);
    return backend;
}

Picture lastFrame(engine::SdlBackend& backend) {
    Picture p;
    p.rgba = backend.readLastFrame(&p.width, &p.height);
    return p;
}

std::unique_ptr<app::SceneContent> paintedContent() {
    auto c = app::generatedContent(1.0);
    for (int i = 0; i < app::kAnimals; ++i) c->pictures[static_cast<std::size_t>(i)] = cardPicture(i);
    std::string why;
    c->earth = engine::loadTexture("/usr/share/xplanet/images/earth.jpg", &why);
    // Without that file the globe is painted, so frames can differ between machines that have it
    // and those that do not.
    if (!c->earth) c->earth = paintedEarth();
    c->background = starryBackdrop();
    c->buttonName = disc("button_name", {0.2f, 0.7f, 0.3f, 1});
    c->buttonVoice = disc("button_voice", {1.0f, 0.6f, 0.1f, 1});
    c->exitButton = disc("exit_button", {0.9f, 0.2f, 0.2f, 1});
    c->creditsBox = paint("credits_box", 32, 32, [](float, float) { return Rgba{0.95f, 0.97f, 1.0f, 1}; });
    c->nameBox = c->creditsBox;
    return c;
}

AppWorld::AppWorld(engine::Vec2 size) : AppWorld(size, paintedContent()) {}

AppWorld::AppWorld(engine::Vec2 size, std::unique_ptr<app::SceneContent> content) {
    bootLog_.setEchoToStderr(false);
    backend_ = openBackend(size, bootLog_);
    if (!backend_) return;
    engine_ = std::make_unique<engine::Engine>(*backend_);
    engine_->log().setEchoToStderr(false);

    // The app's wiring with a silent device, recorded pages, simulated English and no ads.
    app::ServiceOptions options;
    // Preferences go to this world's temporary folder, so one run does not see what another saved.
    options.prefsFolder = folder_.path() / "prefs";
    options.dataPath = folder_.file("no-pack");
    options.speechMode = "English";
    options.testAds = false;
    options.systemLanguage = engine::SystemLanguage::English;
    options.operatingSystem = "Linux";
    options.seed = 5;
    std::string error;
    services_ = app::AppServices::create(*engine_, options, &error);
    EXPECT_TRUE(services_) << error;

    content_ = std::move(content);
    app::buildScene(*engine_, *content_, app::SceneSettings{});
}

AppWorld::~AppWorld() {
    // Left alone, members go in reverse order of declaration, content_ first. The resets end the
    // services before the engine they were created on, and both before the content the scene was
    // built from; backend_ outlives the engine.
    services_.reset();
    engine_.reset();
}

void AppWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) services_->runFrame();
}

}  // namespace render_test
