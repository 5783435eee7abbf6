// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast measured on the real renderer's pixels: the bottom strip's text
// against its buttons, a box's exit cross against its disc, and the parent
// gate's ring against its box (WCAG's ratio of relative luminances).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/state_record.h"
#include "engine/texture.h"
#include "render_world.h"
#include "sdl_events.h"

namespace render_test {
namespace {

double channel(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const std::uint8_t* p) {
    return 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]);
}

double ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast between the darkest and the lightest pixels of a rectangle
// (their 3rd and 97th percentiles, past the edges' blending): a text or a
// symbol against what it stands on.
double contrastIn(const Picture& frame, int x0, int y0, int w, int h) {
    std::vector<double> values;
    for (int y = std::max(0, y0); y < std::min(frame.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(frame.width, x0 + w); ++x)
            values.push_back(luminance(frame.at(x, y)));
    if (values.size() < 10) return 0;
    std::sort(values.begin(), values.end());
    return ratio(values[values.size() * 3 / 100], values[values.size() * 97 / 100]);
}

void click(AppWorld& world, engine::Vec2 p) {
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, p);
    world.step();
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, p);
    world.step(3);
}

std::unique_ptr<app::SceneContent> contentWithThePacksButtons() {
    auto content = paintedContent();
#ifdef GLOBE_ASSET_PACK_DIR
    std::string error;
    const std::string ui = std::string(GLOBE_ASSET_PACK_DIR) + "/ui/";
    if (auto exit = engine::loadTexture(ui + "exit_button.png", &error)) content->exitButton = exit;
    if (auto name = engine::loadTexture(ui + "button_name.png", &error)) content->buttonName = name;
    if (auto voice = engine::loadTexture(ui + "button_voice.png", &error)) content->buttonVoice = voice;
#endif
    return content;
}

TEST(Contrast, StripTextExitCrossAndGateRingStandOut) {
    constexpr engine::Vec2 size{800, 600};
    AppWorld world(size, contentWithThePacksButtons());
    ASSERT_TRUE(world.ok());
    world.step(10);
    // The Credits and language buttons fill the bottom 48 pixels; their text
    // lies in the middle of each.
    Picture frame = world.frame();
    EXPECT_GE(contrastIn(frame, 30, 560, 100, 32), 4.5) << "the Credits button's text";
    EXPECT_GE(contrastIn(frame, 670, 560, 100, 32), 4.5) << "the language button's text";

    click(world, {80, 580});  // opens the credits box
    frame = world.frame();
#ifdef GLOBE_ASSET_PACK_DIR
    // The exit button fills the 64 pixels of the bottom-right corner; its cross
    // lies in the middle of its disc.
    EXPECT_GE(contrastIn(frame, 752, 552, 32, 32), 3.0) << "the exit button's cross";
#endif
    click(world, {80, 580});  // the privacy link: the parent gate
    frame = world.frame();
    // The ring: a square of 0.4 of the screen's height in the middle; its track
    // lies between 3 % and 18 % of its side from its edge.
    const int side = static_cast<int>(0.4f * size.y);
    const int left = static_cast<int>(size.x) / 2 - side / 2;
    const int middle = static_cast<int>(size.y) / 2;
    const double track = luminance(frame.at(left + side / 10, middle));
    const double box = luminance(frame.at(left - 20, middle));
    EXPECT_GE(ratio(track, box), 3.0) << "the ring's track against the box";
}

#ifdef GLOBE_ASSET_PACK_DIR
// The open card's two picture buttons, in their own colours: their symbols
// stand out from their discs.
TEST(Contrast, TheCardsPictureButtonsSymbolsStandOut) {
    constexpr engine::Vec2 size{800, 600};
    AppWorld world(size, contentWithThePacksButtons());
    ASSERT_TRUE(world.ok());
    world.step(40);
    const engine::Json state = app::stateRecord(world.engine());
    const engine::Json* visible = state.find("visible");
    ASSERT_TRUE(visible && visible->asObject() && !visible->asObject()->empty());
    engine::Vec2 pixel{0, 0};
    double best = 1e9;
    for (const auto& [key, value] : *visible->asObject()) {
        const auto& xy = *value.asArray();
        const engine::Vec2 p(static_cast<float>(xy[0].asNumber()), static_cast<float>(xy[1].asNumber()));
        const double d = std::hypot(p.x - size.x / 2, p.y - size.y / 2);
        if (d < best) best = d, pixel = p;
    }
    pushFinger(SDL_FINGERDOWN, 5, pixel, size);
    world.step();
    pushFinger(SDL_FINGERUP, 5, pixel, size);
    world.step(60);
    const Picture frame = world.frame();
    // Wide 800 x 600: the name button at (240, 60) and the voice button at
    // (440, 60), each 120 x 60; their pictures are discs in the middle.
    EXPECT_GE(contrastIn(frame, 285, 75, 30, 30), 3.0) << "the name button's symbol";
    EXPECT_GE(contrastIn(frame, 485, 75, 30, 30), 3.0) << "the voice button's symbol";
}
#endif

}  // namespace
}  // namespace render_test
