// The whole app drawn by the real renderer, compared with reference pictures:
// the globe as it starts, after the intro has brought it to the narrow orbit,
// after a drag has spun it, and with a card open and its name shown. Input
// goes in through SDL's event queue.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/state_record.h"
#include "picture_compare.h"
#include "render_world.h"
#include "sdl_events.h"

namespace render_test {
namespace {

constexpr engine::Vec2 kSize{320, 200};
// A card's name is drawn at a fixed size on wide screens; a small portrait screen shows it whole.
constexpr engine::Vec2 kPortrait{200, 320};
// The landscape intro zooms from 70 degrees to the narrow orbit in 25 steps.
constexpr int kIntroFrames = 40;

float fieldOfView(engine::Engine& e) {
    return e.scene().mainCamera()->fieldOfView;
}

// The card a user would tap: the visible one nearest the window's centre.
bool centralCard(engine::Engine& e, engine::Vec2 size, int* index, engine::Vec2* pixel) {
    const engine::Json state = app::stateRecord(e);
    const engine::Json* visible = state.find("visible");
    if (!visible || !visible->asObject()) return false;
    double best = 1e9;
    for (const auto& [key, value] : *visible->asObject()) {
        const auto& xy = *value.asArray();
        const engine::Vec2 p(static_cast<float>(xy[0].asNumber()), static_cast<float>(xy[1].asNumber()));
        const double d = std::hypot(p.x - size.x / 2, p.y - size.y / 2);
        if (d < best) {
            best = d;
            *index = std::stoi(key);
            *pixel = p;
        }
    }
    return best < 1e9;
}

bool cardShowsName(engine::Engine& e, int index) {
    const engine::Json state = app::stateRecord(e);
    for (const engine::Json& card : *state.find("cards")->asArray()) {
        if (static_cast<int>(card.find("n")->asNumber()) != index) continue;
        const engine::Json* shown = card.find("showAnimalName");
        return shown && shown->dump() == "true";
    }
    return false;
}

bool haveEarthPicture() { return std::filesystem::exists("/usr/share/xplanet/images/earth.jpg"); }

class GoldenFrames : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveEarthPicture()) GTEST_SKIP() << "the reference pictures show xplanet-images' earth.jpg";
    }
    AppWorld world{kSize};
};

TEST(GoldenFramesPortrait, ACardOpenWithItsName) {
    if (!haveEarthPicture()) GTEST_SKIP() << "the reference pictures show xplanet-images' earth.jpg";
    AppWorld world(kPortrait);
    ASSERT_TRUE(world.ok());
    world.step(10);
    int index = -1;
    engine::Vec2 pixel;
    ASSERT_TRUE(centralCard(world.engine(), kPortrait, &index, &pixel)) << "no card in view";
    pushFinger(SDL_FINGERDOWN, 5, pixel, kPortrait);
    world.step();
    pushFinger(SDL_FINGERUP, 5, pixel, kPortrait);
    for (int i = 0; i < 600 && !cardShowsName(world.engine(), index); ++i) world.step();
    ASSERT_TRUE(cardShowsName(world.engine(), index)) << "card " << index << " did not open";
    world.step(5);
    EXPECT_TRUE(matchesGolden(world.frame(), "card_open"));
}

TEST_F(GoldenFrames, TheGlobeAtStart) {
    ASSERT_TRUE(world.ok());
    world.step();
    EXPECT_TRUE(matchesGolden(world.frame(), "start"));
}

TEST_F(GoldenFrames, TheGlobeAtTheNarrowOrbit) {
    ASSERT_TRUE(world.ok());
    world.step(kIntroFrames);
    ASSERT_FLOAT_EQ(fieldOfView(world.engine()), 45.0f) << "the intro ends at the narrow orbit";
    EXPECT_TRUE(matchesGolden(world.frame(), "narrow_orbit"));
}

TEST_F(GoldenFrames, TheGlobeAfterADrag) {
    ASSERT_TRUE(world.ok());
    world.step(kIntroFrames);
    // A finger drags from right to left across the globe, then lets go: the globe keeps turning.
    engine::Vec2 p{250, 100};
    pushFinger(SDL_FINGERDOWN, 77, p, kSize);
    world.step();
    for (int i = 0; i < 8; ++i) {
        p.x -= 20;
        pushFinger(SDL_FINGERMOTION, 77, p, kSize);
        world.step();
    }
    pushFinger(SDL_FINGERUP, 77, p, kSize);
    world.step(30);
    EXPECT_TRUE(matchesGolden(world.frame(), "after_drag"));
}

}  // namespace
}  // namespace render_test
