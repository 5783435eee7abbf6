// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer keeps the platform's conventions: a card's face shows its
// picture the right way round, the globe's map has east to the right and north
// up, depth hides what lies behind the globe while sparks stay on top, and the
// GUI draws backgrounds untinted, pictures fitted and tinted, and screenshots
// the right way up.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/draw_list.h"
#include "engine/visual.h"
#include "picture_compare.h"
#include "render_world.h"
#include "support/temp_dir.h"

namespace render_test {
namespace {

using engine::Color;
using engine::GuiDrawCommand;
using engine::TexturePtr;
using engine::Vec2;
using engine::Vec3;

// Draws small scenes and GUI lists through the SDL backend and samples single pixels of the
// resulting picture. One fixture places objects before a camera, runs one engine frame and checks
// a list of probes; the other hands a draw list straight to the backend. Textures are painted in
// memory from a function of u and v, so each test knows which colour belongs where. Samples are
// sorted into loose hues instead of being compared exactly, so shading and filtering do not break
// the tests. Both fixtures open a fresh backend for each test.
struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The position is a fraction of the picture and is cut down to a whole pixel: on 160x120, (0.38,
// 0.32) reads column 60, row 38. Fractions must stay below 1, as 1 would name the column or row
// past the end.
Rgb pixel(const Picture& p, float fx, float fy) {
    const auto* c = p.at(static_cast<int>(fx * static_cast<float>(p.width)),
                         static_cast<int>(fy * static_cast<float>(p.height)));
    return {c[0], c[1], c[2]};
}

// Lit is for places where something must show but its exact colour is not the point, such as a
// spark or the button skin.
enum class Hue { Red, Green, Blue, Yellow, Black, White, Lit };

const char* name(Hue h) {
    switch (h) {
        case Hue::Red:
            return "red";
        case Hue::Green:
            return "green";
        case Hue::Blue:
            return "blue";
        case Hue::Yellow:
            return "yellow";
        case Hue::Black:
            return "black";
        case Hue::White:
            return "white";
        case Hue::Lit:
            return "anything but black";
    }
    return "?";
}

// Loose colour classes: lighting, the atmosphere's rim and filtering change
// values, never which channels lead.
bool is(Rgb c, Hue h) {
    // A leading channel must win by more than this on the 0 to 255 scale: (200, 120, 90) is red,
    // (200, 160, 90) is not.
    const int lead = 50;
    switch (h) {
        case Hue::Red:
            return c.r > c.g + lead && c.r > c.b + lead;
        case Hue::Green:
            return c.g > c.r + lead && c.g > c.b + lead;
        case Hue::Blue:
            return c.b > c.r + lead && c.b > c.g + lead;
        case Hue::Yellow:
            // Red and green are each held against blue but not against each other, so an orange
            // such as (250, 190, 0) counts as both red and yellow.
            return c.r > c.b + lead && c.g > c.b + lead;
        case Hue::Black:
            return c.r < 30 && c.g < 30 && c.b < 30;
        case Hue::White:
            return c.r > 200 && c.g > 200 && c.b > 200;
        case Hue::Lit:
            // Cannot overlap with Black: three channels of at most 29 add up to 87.
            return c.r + c.g + c.b > 90;
    }
    return false;
}

TexturePtr solid(const std::string& name, int w, int h, std::function<Color(float u, float v)> paint) {
    auto t = std::make_shared<engine::Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at texel centres, so a split at 0.5 never lands on a sample when the size is
            // even: with 8 columns the middle two are at 0.4375 and 0.5625.
            const Color c = paint((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                  (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            // Appends four bytes per texel in the order r, g, b, a. The cast cuts off the
            // fraction, so 0.5 becomes 127, and the painted values must stay within 0 to 1 to fit
            // a byte.
            for (float v : {c.r, c.g, c.b, c.a}) t->rgba.push_back(static_cast<std::uint8_t>(v * 255.0f));
        }
    return t;
}

// Red, green / blue, yellow quarters (top row first).
TexturePtr quarters() {
    return solid("quarters", 8, 8, [](float u, float v) -> Color {
        if (v < 0.5f) return u < 0.5f ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
        return u < 0.5f ? Color{0, 0, 1, 1} : Color{1, 1, 0, 1};
    });
}

struct Probe {
    float x, y;  // fraction of the window, y down
    Hue hue;
};

// A bare scene (no scripts) under a camera at the origin looking along +z.
class SceneConventions : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = openBackend({160, 120}, log_);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use backend_
        // and engine_ without checking them.
        ASSERT_TRUE(backend_);
        engine_ = std::make_unique<engine::Engine>(*backend_);
        camera_ = &engine_->scene().create("camera");
        camera_->setTag("MainCamera");
        // Probes that expect Black outside the objects depend on this clear colour.
        camera_->addCamera().clearColor = {0, 0, 0, 1};
    }

    engine::Object& add(engine::Visual::Shape shape, TexturePtr texture, Vec3 position, float scale,
                        engine::Quat rotation = {1, 0, 0, 0}) {
        engine::Object& o = engine_->scene().create("thing");
        o.transform().setLocalPosition(position);
        o.transform().setLocalRotation(rotation);
        // A sphere gets its size through the visual's last value and keeps a transform scale of 1;
        // a card is the other way round. Setting both would apply the size twice.
        o.transform().setLocalScale(Vec3(shape == engine::Visual::Shape::Sphere ? 1.0f : scale));
        o.visual() = engine::Visual{shape, std::move(texture), engine::kWhite, true,
                                    shape == engine::Visual::Shape::Sphere ? scale : 1.0f};
        return o;
    }

    void expectProbes(const std::vector<Probe>& probes) {
        // One frame has to run first, because the picture read next is the last one the backend
        // drew.
        engine_->runFrame();
        const Picture frame = lastFrame(*backend_);
        for (const Probe& p : probes) {
            const Rgb c = pixel(frame, p.x, p.y);
            EXPECT_TRUE(is(c, p.hue)) << "at (" << p.x << ", " << p.y << ") of the window: expected "
                                      << name(p.hue) << ", got " << c;
        }
    }

    // Members are destroyed in reverse order, so the engine goes before the backend it was built
    // on, and the log outlives both.
    engine::Log log_;
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Object* camera_ = nullptr;
};

TEST_F(SceneConventions, ACardFacingTheCameraShowsItsPictureTheRightWayRound) {
    add(engine::Visual::Shape::Card, quarters(), {0, 0, 5}, 4);
    // The four probes mirror each other about the window's centre, one per quarter, so a flip or a
    // quarter turn would swap colours. The corner probe shows that the card does not simply fill
    // the window.
    expectProbes({{0.38f, 0.32f, Hue::Red},
                  {0.62f, 0.32f, Hue::Green},
                  {0.38f, 0.68f, Hue::Blue},
                  {0.62f, 0.68f, Hue::Yellow},
                  {0.05f, 0.05f, Hue::Black}});
}

TEST_F(SceneConventions, ACardSeenFromBehindShowsItsPictureFromThatSide) {
    add(engine::Visual::Shape::Card, quarters(), {0, 0, 5}, 4);
    camera_->transform().setLocalPosition({0, 0, 10});
    // From z = 10, turned half round, the camera looks back at the card from the same 5 units as
    // in the test before. Left and right change places while top and bottom stay.
    camera_->transform().setLocalRotation(engine::angleAxisDegrees(180, {0, 1, 0}));
    expectProbes({{0.38f, 0.32f, Hue::Green},
                  {0.62f, 0.32f, Hue::Red},
                  {0.38f, 0.68f, Hue::Yellow},
                  {0.62f, 0.68f, Hue::Blue}});
}

TEST_F(SceneConventions, TheGlobesMapHasEastToTheRightAndNorthUp) {
    // West half red, east half blue, a green arctic band: the map as sphereDirection lays it.
    auto map = solid("map", 64, 32, [](float u, float v) -> Color {
        // Tested first, so the band covers both halves. The red and blue probes sit just below the
        // middle of the globe to keep clear of it.
        if (v < 0.3f) return {0, 1, 0, 1};
        return u < 0.5f ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    });
    add(engine::Visual::Shape::Sphere, map, {0, 0, 8}, 3);
    // The columns 0.42 and 0.58 lie on either side of the map's middle, which must therefore face
    // the camera with u growing to the right.
    expectProbes({{0.42f, 0.55f, Hue::Red},
                  {0.58f, 0.55f, Hue::Blue},
                  {0.5f, 0.24f, Hue::Green},
                  {0.05f, 0.5f, Hue::Black}});
}

TEST_F(SceneConventions, TheGlobeHidesWhatIsBehindItButNotTheSparks) {
    auto black = solid("black", 2, 2, [](float, float) { return Color{0, 0, 0, 1}; });
    auto red = solid("red", 2, 2, [](float, float) { return Color{1, 0, 0, 1}; });
    auto green = solid("green", 2, 2, [](float, float) { return Color{0, 1, 0, 1}; });
    // Depths along the view are 4 for the green card, 8 for the globe's centre, 12 for the spark
    // and 14 for the wall. The globe is added before the wall, so painting in that order without a
    // depth test would leave the centre red.
    add(engine::Visual::Shape::Sphere, black, {0, 0, 8}, 2.5f);
    add(engine::Visual::Shape::Card, red, {0, 0, 14}, 30);     // a wall behind the globe
    add(engine::Visual::Shape::Card, green, {0.8f, 0, 4}, 1);  // a card in front of it
    // One live spark behind the globe's left half.
    engine::Object& fx = engine_->scene().create("sparks");
    engine::ParticleEffect effect;
    // No bursts, so that the one particle placed by hand is the only spark in the picture.
    effect.settings.bursts = 0;
    effect.particles.push_back({{-1.2f, 0, 12}, {0, 0, 0}, {1, 1, 1, 1}, 2.0f, 1.0f, 10.0f});
    fx.particles() = effect;
    // A probe's offset from the centre follows x over depth: the green card has 0.8 / 4 = 0.2 and
    // is read 0.13 to the right, the spark has -1.2 / 12 = -0.1 and is read 0.065 to the left. The
    // globe is black there and hides the wall, so any light must come from the spark.
    expectProbes({{0.05f, 0.05f, Hue::Red},
                  {0.5f, 0.68f, Hue::Black},
                  {0.63f, 0.5f, Hue::Green},
                  {0.435f, 0.5f, Hue::Lit}});
}

TEST_F(SceneConventions, ABackdropStaysBehindTheGlobeWhereverItStands) {
    auto yellow = solid("yellow", 2, 2, [](float, float) { return Color{1, 1, 0, 1}; });
    auto blue = solid("blue", 2, 2, [](float, float) { return Color{0, 0, 1, 1}; });
    // Nearer than the globe, yet drawn first and without depth.
    engine::Object& back = add(engine::Visual::Shape::Card, yellow, {0, 0, 3}, 10);
    back.visual()->shape = engine::Visual::Shape::Backdrop;
    add(engine::Visual::Shape::Sphere, blue, {0, 0, 8}, 2.5f);
    expectProbes({{0.5f, 0.5f, Hue::Blue}, {0.1f, 0.1f, Hue::Yellow}});
}

// GUI draw lists drawn over an empty scene (cleared to black).
class GuiConventions : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = openBackend({200, 100}, log_);
        ASSERT_TRUE(backend_);
        engine_ = std::make_unique<engine::Engine>(*backend_);
    }

    // Skips the engine's frame and renders the untouched scene with just these commands, so
    // nothing else can add to the GUI.
    Picture draw(const std::vector<GuiDrawCommand>& commands) {
        engine::GuiDrawList list;
        list.commands = commands;
        backend_->render(engine_->scene(), list);
        return lastFrame(*backend_);
    }

    static GuiDrawCommand command(GuiDrawCommand::Kind kind, engine::GuiRect rect, Color color) {
        GuiDrawCommand c;
        c.kind = kind;
        c.rect = rect;
        c.color = color;
        c.fontSize = 14;
        return c;
    }

    engine::Log log_;
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(GuiConventions, BoxBackgroundsAreStretchedAndNotTinted) {
    // The blue colour is what exposes tinting: red multiplied by blue would come out black. On
    // this 200x100 window the probes fall at the box's middle, about (40, 25), and about two
    // pixels inside its lower right corner at (70, 40).
    GuiDrawCommand box = command(GuiDrawCommand::Kind::Box, {10, 10, 60, 30}, {0, 0, 1, 1});
    box.background = solid("red", 2, 2, [](float, float) { return Color{1, 0, 0, 1}; });
    GuiDrawCommand bare = command(GuiDrawCommand::Kind::Box, {100, 10, 60, 30}, {1, 1, 1, 1});
    const Picture frame = draw({box, bare});
    EXPECT_TRUE(is(pixel(frame, 0.2f, 0.25f), Hue::Red)) << pixel(frame, 0.2f, 0.25f);
    EXPECT_TRUE(is(pixel(frame, 0.34f, 0.38f), Hue::Red))
        << "stretched to the corner: " << pixel(frame, 0.34f, 0.38f);
    EXPECT_TRUE(is(pixel(frame, 0.65f, 0.25f), Hue::Black))
        << "a box without a background draws nothing: " << pixel(frame, 0.65f, 0.25f);
}

TEST_F(GuiConventions, PictureButtonsFitTheirPictureKeepingItsShapeAndTintIt) {
    // A white picture twice as wide as high, in a square: it fills the width and half the height.
    GuiDrawCommand button = command(GuiDrawCommand::Kind::PictureButton, {20, 20, 60, 60}, {0, 1, 0, 1});
    // Fitting 8x4 into the 60 pixel square gives 60x30, centred on rows 35 to 65. The probes read
    // row 50 inside it, and rows 28 and 72, which are still within the button but outside the
    // picture.
    button.picture = solid("wide", 8, 4, [](float, float) { return Color{1, 1, 1, 1}; });
    const Picture frame = draw({button});
    EXPECT_TRUE(is(pixel(frame, 0.25f, 0.5f), Hue::Green))
        << "tinted by the content colour: " << pixel(frame, 0.25f, 0.5f);
    EXPECT_TRUE(is(pixel(frame, 0.25f, 0.28f), Hue::Black))
        << "above the fitted picture: " << pixel(frame, 0.25f, 0.28f);
    EXPECT_TRUE(is(pixel(frame, 0.25f, 0.72f), Hue::Black))
        << "below the fitted picture: " << pixel(frame, 0.25f, 0.72f);
}

TEST_F(GuiConventions, ButtonsWearTheSkinUnlessTheStyleGivesABackground) {
    GuiDrawCommand skinned = command(GuiDrawCommand::Kind::Button, {10, 20, 80, 60}, {1, 1, 1, 1});
    GuiDrawCommand styled = command(GuiDrawCommand::Kind::Button, {110, 20, 80, 60}, {1, 1, 1, 1});
    styled.background = solid("yellow", 2, 2, [](float, float) { return Color{1, 1, 0, 1}; });
    const Picture frame = draw({skinned, styled});
    // The skin's own colours are not fixed here, only that something is drawn where a button has
    // no background of its own.
    EXPECT_TRUE(is(pixel(frame, 0.25f, 0.5f), Hue::Lit)) << "the skin: " << pixel(frame, 0.25f, 0.5f);
    EXPECT_TRUE(is(pixel(frame, 0.75f, 0.5f), Hue::Yellow))
        << "the style's background: " << pixel(frame, 0.75f, 0.5f);
    EXPECT_TRUE(is(pixel(frame, 0.25f, 0.1f), Hue::Black))
        << "outside the button: " << pixel(frame, 0.25f, 0.1f);
}

TEST_F(GuiConventions, AScreenshotIsTheLastFrameTheRightWayUp) {
    // The bar fills the top 20 of 100 rows, so a file written upside down would show red at row 95
    // and black at row 5.
    GuiDrawCommand top = command(GuiDrawCommand::Kind::Box, {0, 0, 200, 20}, {1, 1, 1, 1});
    top.background = solid("red", 2, 2, [](float, float) { return Color{1, 0, 0, 1}; });
    const Picture frame = draw({top});
    const testutil::TempDir dir;
    const std::string path = dir.file("shot.png");
    std::string error;
    ASSERT_TRUE(backend_->screenshot(path, &error)) << error;
    const Picture shot = loadPicture(path, &error);
    std::filesystem::remove(path);
    // The sizes are asserted before any pixel is read, so a file that failed to load stops the
    // test here with its error text.
    ASSERT_EQ(shot.width, 200) << error;
    ASSERT_EQ(shot.height, 100);
    EXPECT_TRUE(is(pixel(shot, 0.5f, 0.05f), Hue::Red))
        << "top row of the file: " << pixel(shot, 0.5f, 0.05f);
    EXPECT_TRUE(is(pixel(shot, 0.5f, 0.95f), Hue::Black))
        << "bottom row of the file: " << pixel(shot, 0.5f, 0.95f);
    // PNG is lossless, so not a single pixel may differ from the frame read back earlier.
    EXPECT_EQ(compare(shot, frame, 0).pixels, 0) << "the file holds the frame that was drawn";
}

TEST(Screenshot, BeforeAnyFrameSaysThereIsNothingToWrite) {
    engine::Log log;
    auto backend = openBackend({64, 64}, log);
    ASSERT_TRUE(backend);
    const testutil::TempDir dir;
    std::string error;
    // Opening the backend draws nothing, so the call has to return false and explain itself. Only
    // the words "no frame" are matched, which leaves the rest of the message free to change.
    EXPECT_FALSE(backend->screenshot(dir.file("never-written.png"), &error));
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;
}

}  // namespace
}  // namespace render_test
