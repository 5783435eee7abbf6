// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's start-up, its small queries and the names table lookups.

#include <gtest/gtest.h>

#include <stdexcept>

#include "game_world.h"

namespace {

using gametest::GameWorld;
using gametest::WorldOptions;

// Each test here runs a whole headless world and reads the result from the controller's view, its
// queries, the backend or the recorded events. StartScreen builds the scene by hand instead of
// calling start(), so that this helper can read the background's scale both before and after the
// first frame. The name lookups build a new world for each language, because the language is taken
// at start-up.
engine::Vec3 backgroundScale(GameWorld& w) {
    return w.engine.scene().findWithTag("Background")->transform().localScale();
}

struct ScreenCase {
    engine::Vec2 size;
    // True only when the width is strictly greater than the height: 1920x1080 is scaled, 1000x1000
    // is not.
    bool scaled;
};

class StartScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(StartScreen, MeasuresTheScreenAndScalesTheBackgroundOnlyWhenWiderThanHigh) {
    const ScreenCase c = GetParam();
    SCOPED_TRACE("screen " + std::to_string(static_cast<int>(c.size.x)) + "x" +
                 std::to_string(static_cast<int>(c.size.y)));
    WorldOptions o;
    o.size = c.size;
    GameWorld w(o);
    app::buildScene(w.engine, *w.content, {});
    const engine::Vec3 before = backgroundScale(w);
    w.frame();

    const engine::Vec3 after = backgroundScale(w);
    if (c.scaled) {
        // At least the landscape size, larger on a screen wider than that covers.
        EXPECT_TRUE(after.x >= 270 && after.y == after.x && after.z == 1)
            << "got " << after.x << ", " << after.y << ", " << after.z;
    } else {
        EXPECT_EQ(after, before) << "the background was rescaled on a screen that is not wider than high";
    }
    // textScale() follows the measured size: landscape (W >= H) is 1.3.
    const float expected = c.size.x >= c.size.y ? 1.3f
                                                : (c.size.x <= 480   ? 0.75f
                                                   : c.size.x <= 720 ? 1.0f
                                                                     : 1.5f);
    EXPECT_FLOAT_EQ(w.controller().textScale(), expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartScreen,
                         ::testing::Values(ScreenCase{{1920, 1080}, true}, ScreenCase{{1080, 1920}, false},
                                           ScreenCase{{1000, 1000}, false}, ScreenCase{{480, 800}, false}));

TEST(ControllerStart, EndsWithNoCurrentAnimalAndTheScreenKeptAwake) {
    GameWorld w;
    w.start();
    EXPECT_EQ(w.view().animalNumber, -1) << "construction leaves 0; start-up must set -1";
    EXPECT_TRUE(w.backend.screenAwake());
    const auto speech = w.withEv("speech");
    ASSERT_FALSE(speech.empty());
    EXPECT_EQ(speech[0].text("op"), "init");
    EXPECT_EQ(speech[0].text("object"), "GameController");
    EXPECT_EQ(speech[0].text("method"), "OnTTSInit");
    // The [0] in the message is evaluated only when the expectation fails, and then the list holds
    // at least one record.
    EXPECT_TRUE(w.withEv("error").empty()) << "start-up raised: " << w.withEv("error")[0].fields.dump();
}

TEST(ControllerStart, DestroyingTheControllerShutsTheSpeechServiceDown) {
    GameWorld w;
    w.start();
    w.engine.scene().destroy(*w.engine.scene().findWithTag("GameController"));
    w.frame();
    const auto speech = w.withEv("speech");
    ASSERT_FALSE(speech.empty());
    // The start-up init is recorded first, so the shutdown has to be the last speech record, not
    // merely one of them.
    EXPECT_EQ(speech.back().text("op"), "shutdown");
}

TEST(ControllerQueries, ButtonVisibilityAndMenuState) {
    GameWorld w;
    w.start();
    GameController& gc = w.controller();
    EXPECT_FALSE(gc.isMenuOpen());
    // One call switches both buttons, so the language flag is checked along with the credits flag
    // in each direction.
    gc.setCreditsButtonVisibility(false);
    EXPECT_FALSE(w.view().creditsButtonAppear);
    EXPECT_FALSE(w.view().languageButtonAppear);
    gc.setCreditsButtonVisibility(true);
    EXPECT_TRUE(w.view().creditsButtonAppear);
    EXPECT_TRUE(w.view().languageButtonAppear);
    EXPECT_EQ(gc.getAnimalNameTexture(), w.content->buttonName);
    EXPECT_EQ(gc.getAnimalVoiceTexture(), w.content->buttonVoice);
    EXPECT_EQ(gc.getAnimalNameBoxTexture(), w.content->nameBox);
}

struct NameCell {
    engine::SystemLanguage language;
    int animal;
    const char* name;
};

TEST(GetAnimalName, ReadsTheCurrentLanguagesRow) {
    const NameCell cells[] = {
        {engine::SystemLanguage::English, 0, "Camel"},  {engine::SystemLanguage::English, 100, "Elephant"},
        {engine::SystemLanguage::German, 0, "Kamel"},   {engine::SystemLanguage::German, 100, "Elefant"},
        {engine::SystemLanguage::Japanese, 69, "ゾウ"}, {engine::SystemLanguage::Japanese, 100, "象"},
        {engine::SystemLanguage::Hebrew, 0, "למג"},
    };
    for (const NameCell& c : cells) {
        WorldOptions o;
        o.language = c.language;
        GameWorld w(o);
        w.start();
        EXPECT_EQ(w.controller().getAnimalName(c.animal), c.name)
            << "locale " << w.view().localeNumber << ", animal " << c.animal;
    }
}

TEST(GetAnimalName, AnIndexOutsideTheTableIsAnOutOfRangeError) {
    GameWorld w;
    w.start();
    // Index 100 is read successfully above, so 101 is the first one past the end. Both calls must
    // throw rather than return a name from elsewhere in the table.
    EXPECT_THROW(w.controller().getAnimalName(101), std::out_of_range);
    EXPECT_THROW(w.controller().getAnimalName(-1), std::out_of_range);
}

}  // namespace
