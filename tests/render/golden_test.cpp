// SPDX-License-Identifier: GPL-3.0-or-later
// The whole app drawn by the real renderer, compared with reference pictures:
// the globe as it starts, after the intro has brought it to the narrow orbit,
// after a drag has spun it, with a card open and its name shown (a long name
// on one line, at full window sizes), the language box, also after the window
// turned, the credits box, the parent gate, the parents' page and the
// keyboard's focus ring. Input goes in through SDL's event queue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/state_record.h"
#include "data/names_table.h"
#include "game/game_controller.h"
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

// The band along the top of a frame: the open card's name and its two picture buttons.
Picture topBand(const Picture& frame, float share) {
    Picture band;
    band.width = frame.width;
    band.height = static_cast<int>(static_cast<float>(frame.height) * share);
    band.rgba.assign(frame.rgba.begin(),
                     frame.rgba.begin() + static_cast<std::ptrdiff_t>(band.width) * band.height * 4);
    return band;
}

// The English name of one animal replaced for the length of a test.
class EnglishName {
public:
    EnglishName(GameController& controller, int animal, std::string name)
        : cell_(controller.names().table().at(static_cast<size_t>(animal))) {
        saved_ = cell_;
        cell_ = std::move(name);
    }
    ~EnglishName() { cell_ = saved_; }
    EnglishName(const EnglishName&) = delete;
    EnglishName& operator=(const EnglishName&) = delete;

private:
    std::string& cell_;
    std::string saved_;
};

bool haveEarthPicture() {
    return std::filesystem::exists("/usr/share/xplanet/images/earth.jpg");
}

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
    world.step(25);  // the name and the buttons have faded in
    EXPECT_TRUE(matchesGolden(world.frame(), "card_open"));
}

// The card in flight: halfway to the front, and on its way back, halfway and
// about to land. It moves in every frame, turning as it goes.
TEST(GoldenFramesPortrait, ACardInFlight) {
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
    world.step(4);
    EXPECT_TRUE(matchesGolden(world.frame(), "card_flight_in"));
    for (int i = 0; i < 600 && !cardShowsName(world.engine(), index); ++i) world.step();
    ASSERT_TRUE(cardShowsName(world.engine(), index)) << "card " << index << " did not open";
    world.step(30);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    world.step();
    pushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    world.step(29);
    EXPECT_TRUE(matchesGolden(world.frame(), "card_flight_back_half"));
    world.step(24);
    EXPECT_TRUE(matchesGolden(world.frame(), "card_flight_back_landing"));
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

// The window turned from landscape to portrait with the language box open:
// the globe, the box and the strip are drawn at the new size in the first
// frame after the resize.
TEST_F(GoldenFrames, TheLanguageBoxAfterTheWindowTurned) {
    if (!windowResizes()) GTEST_SKIP() << "drawn by render_resize_tests, on the X11 driver under Xvfb";
    ASSERT_TRUE(world.ok());
    world.step(kIntroFrames);
    const engine::Vec2 button{0.9f * kSize.x, 0.985f * kSize.y};
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, button);
    world.step();
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, button);
    world.step(3);
    world.backend().setWindowSize(kPortrait);
    world.step();
    const Picture frame = world.frame();
    ASSERT_EQ(frame.width, static_cast<int>(kPortrait.x));
    ASSERT_EQ(frame.height, static_cast<int>(kPortrait.y));
    EXPECT_TRUE(matchesGolden(frame, "language_box_turned"));
}

// The keyboard's ring around the card nearest the middle, on the still globe.
TEST_F(GoldenFrames, TheFocusRingOnACard) {
    ASSERT_TRUE(world.ok());
    world.step(kIntroFrames);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_TAB);
    world.step();
    pushKey(SDL_KEYUP, SDL_SCANCODE_TAB);
    world.step(3);
    ASSERT_TRUE(world.engine().gui().focusShown());
    EXPECT_EQ(world.engine().gui().focus().label.rfind("Animal ", 0), 0u)
        << world.engine().gui().focus().label;
    EXPECT_TRUE(matchesGolden(world.frame(), "focus_ring_on_a_card"));
}

struct WindowCase {
    const char* name;
    engine::Vec2 size;
};

std::ostream& operator<<(std::ostream& out, const WindowCase& c) {
    return out << c.name;
}

class GoldenWindows : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        if (!haveEarthPicture()) GTEST_SKIP() << "the reference pictures show xplanet-images' earth.jpg";
    }
};

TEST_P(GoldenWindows, ACardOpenWithALongNameOnOneLine) {
    const WindowCase& c = GetParam();
    AppWorld world(c.size);
    ASSERT_TRUE(world.ok());
    world.step(40);
    int index = -1;
    engine::Vec2 pixel;
    ASSERT_TRUE(centralCard(world.engine(), c.size, &index, &pixel)) << "no card in view";
    auto* controller = world.engine().scene().findWithTag("GameController")->getScript<GameController>();
    ASSERT_NE(controller, nullptr);
    const EnglishName name(*controller, index, "Meeresschildkröte");
    pushFinger(SDL_FINGERDOWN, 5, pixel, c.size);
    world.step();
    pushFinger(SDL_FINGERUP, 5, pixel, c.size);
    for (int i = 0; i < 600 && !cardShowsName(world.engine(), index); ++i) world.step();
    ASSERT_TRUE(cardShowsName(world.engine(), index)) << "card " << index << " did not open";
    world.step(60);  // the tap's sparks have faded
    EXPECT_TRUE(matchesGolden(topBand(world.frame(), 0.4f), std::string("card_long_name_") + c.name));
}

TEST_P(GoldenWindows, TheLanguageBox) {
    const WindowCase& c = GetParam();
    AppWorld world(c.size);
    ASSERT_TRUE(world.ok());
    world.step(10);
    // The language button along the bottom-right edge.
    const engine::Vec2 button{0.9f * c.size.x, 0.985f * c.size.y};
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, button);
    world.step();
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, button);
    world.step(3);
    EXPECT_TRUE(matchesGolden(world.frame(), std::string("language_box_") + c.name));
}

// The credits box, and the parent gate that a tap on its privacy link opens
// (the "Credits" button under the box takes no press).
TEST_P(GoldenWindows, TheCreditsBoxAndTheParentGate) {
    const WindowCase& c = GetParam();
    AppWorld world(c.size);
    ASSERT_TRUE(world.ok());
    world.step(10);
    const engine::Vec2 credits{0.1f * c.size.x, c.size.y - 20};
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, credits);
    world.step();
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, credits);
    world.step(3);
    EXPECT_TRUE(matchesGolden(world.frame(), std::string("credits_box_") + c.name));
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, credits);
    world.step();
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, credits);
    world.step(3);
    EXPECT_TRUE(matchesGolden(world.frame(), std::string("parent_gate_") + c.name));
}

// The parents' page: the gear beside the "Credits" button opens the parent
// gate, and the gate's ring held opens the page.
TEST_P(GoldenWindows, TheParentsPage) {
#ifndef GLOBE_ADS
    GTEST_SKIP() << "the reference pictures show the page of a build with ads, which has a row more";
#endif
    const WindowCase& c = GetParam();
    AppWorld world(c.size);
    ASSERT_TRUE(world.ok());
    world.step(10);
    // The gear: a finger's square beside the "Credits" button, a small gap between them.
    const float creditsEnd = std::max(0.2f * c.size.x, 48.0f);
    const engine::Vec2 gear{creditsEnd + std::max(4.0f, std::round(0.01f * c.size.x)) + 24, c.size.y - 24};
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, gear);
    world.step();
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, gear);
    world.step(3);
    const engine::Vec2 ring{c.size.x / 2, c.size.y / 2};
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, ring);
    world.step(200);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, ring);
    world.step(3);
    auto* controller = world.engine().scene().findWithTag("GameController")->getScript<GameController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->view().parentsPageAppear);
    EXPECT_TRUE(matchesGolden(world.frame(), std::string("parents_page_") + c.name));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GoldenWindows,
                         ::testing::Values(WindowCase{"1280x800", {1280, 800}},
                                           WindowCase{"800x600", {800, 600}},
                                           WindowCase{"540x1170", {540, 1170}}),
                         [](const ::testing::TestParamInfo<WindowCase>& test) {
                             return std::string("W") + test.param.name;
                         });

}  // namespace
}  // namespace render_test
