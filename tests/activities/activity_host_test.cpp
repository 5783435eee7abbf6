// SPDX-License-Identifier: GPL-3.0-or-later
// The activity host: card taps, Escape and the scene's news reach the active
// activity alone; switching ends one and begins the other; and the Host's
// operations reach the cards and the globe of a real scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/activity_host.h"
#include "card/card_scene.h"
#include "engine/services/play_settings.h"

namespace {

using activities::Activity;
using activities::ActivityHost;
using cardtest::CardScene;
using cardtest::nameClip;
using data::AnimalId;
using data::LanguageId;

// An activity that writes down what reached it; `usesEscape` is its answer to Escape.
class Recorder final : public Activity {
public:
    Recorder(std::string name, std::vector<std::string>& log, bool usesEscape = false)
        : name_(std::move(name)), log_(log), usesEscape_(usesEscape) {}
    std::string_view name() const override { return name_; }
    void begin(activities::Host& host) override {
        host_ = &host;
        log_.push_back(name_ + " begin");
    }
    void end() override { log_.push_back(name_ + " end"); }
    void cardTapped(AnimalId animal) override {
        log_.push_back(name_ + " tap " + std::to_string(animal.index));
    }
    bool escape() override {
        log_.push_back(name_ + " escape");
        return usesEscape_;
    }
    void languageChanged(LanguageId language) override {
        log_.push_back(name_ + " language " + std::to_string(language.number));
    }
    void narrationFinished(AnimalId animal) override {
        log_.push_back(name_ + " finished " + std::to_string(animal.index));
    }
    activities::Host* host_ = nullptr;

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool usesEscape_;
};

// A Host that a test of the host alone never asks.
class NoHost final : public activities::Host {
public:
    void sayName(AnimalId) override {}
    void playCall(AnimalId) override {}
    bool playSound(const std::string&) override { return false; }
    bool openCard(AnimalId) override { return false; }
    bool turnGlobeToward(AnimalId) override { return false; }
    void setGlow(AnimalId, bool) override {}
    std::vector<AnimalId> visibleCards() const override { return {}; }
    LanguageId language() const override { return {}; }
    const engine::PlaySettings& settings() const override { return settings_; }
    engine::PreferenceStore* preferences() const override { return nullptr; }
    std::uint32_t seed() const override { return 0; }

private:
    engine::PlaySettings settings_;
};

using Lines = std::vector<std::string>;

TEST(ActivityHost, EventsReachTheActiveActivityAloneAndSwitchingEndsOneBeforeTheOtherBegins) {
    NoHost host;
    Lines log;
    ActivityHost activities(host);
    activities.add(std::make_unique<Recorder>("first", log));
    activities.add(std::make_unique<Recorder>("second", log, true));
    activities.cardTapped(AnimalId{3});
    EXPECT_TRUE(log.empty()) << "nothing is active before the scene starts";

    activities.start();
    activities.cardTapped(AnimalId{3});
    EXPECT_FALSE(activities.escape());
    activities.languageChanged(LanguageId{1});
    activities.narrationFinished(AnimalId{3});
    ASSERT_TRUE(activities.activate("second"));
    activities.cardTapped(AnimalId{7});
    EXPECT_TRUE(activities.escape());
    EXPECT_FALSE(activities.activate("third")) << "an unknown name changes nothing";
    activities.cardTapped(AnimalId{8});
    EXPECT_EQ(log,
              (Lines{"first begin", "first tap 3", "first escape", "first language 1", "first finished 3",
                     "first end", "second begin", "second tap 7", "second escape", "second tap 8"}));
    EXPECT_EQ(activities.names(), (std::vector<std::string_view>{"first", "second"}));
}

// The scene's own host: the controller's, with exploring the default.
class SceneActivities : public ::testing::Test {
protected:
    SceneActivities() : scene({1280, 800}) {}
    // Adds a recording activity to the scene's host and makes it active.
    Recorder& useRecorder(bool usesEscape = false) {
        auto recorder = std::make_unique<Recorder>("recorder", log, usesEscape);
        Recorder& r = *recorder;
        scene.controller().activities().add(std::move(recorder));
        EXPECT_TRUE(scene.controller().activities().activate("recorder"));
        return r;
    }
    bool quit() { return scene.engine.quitRequested(); }

    Lines log;  // before the scene, which writes to it until its end
    CardScene scene;
};

TEST_F(SceneActivities, ExploringIsTheDefaultAndATapOpensTheCard) {
    ASSERT_NE(scene.controller().activities().active(), nullptr);
    EXPECT_EQ(scene.controller().activities().active()->name(), "explore");
    const int n = scene.openCentralCard();
    EXPECT_TRUE(scene.card(n).view().zoomed);
}

TEST_F(SceneActivities, ATapReachesTheActiveActivityWithTheCardsIdAndOpensNothingByItself) {
    useRecorder();
    const auto [n, pixel] = scene.centralCard();
    scene.tap(pixel);
    scene.machine.steps(20);
    EXPECT_EQ(log.back(), "recorder tap " + std::to_string(n));
    EXPECT_FALSE(scene.card(n).view().zoomed) << "opening is the activity's choice";
    EXPECT_TRUE(scene.recordsOf("audio").empty()) << "nothing is said";
}

TEST_F(SceneActivities, EscapeClosesTheBoxesAndTheCardFirstThenReachesTheActivity) {
    Recorder& recorder = useRecorder(/*usesEscape=*/true);
    // The language box is up: Escape closes it, the activity does not hear it.
    scene.tap({0.9f * 1280, 0.985f * 800});
    ASSERT_TRUE(scene.controller().view().languageBoxAppear);
    scene.pressEscape();
    EXPECT_FALSE(scene.controller().view().languageBoxAppear);
    EXPECT_EQ(std::count(log.begin(), log.end(), "recorder escape"), 0);

    // An open card: Escape sends it back, the activity does not hear it.
    const AnimalId central{scene.centralCard().first};
    ASSERT_TRUE(recorder.host_->openCard(central));
    scene.machine.steps(32);
    ASSERT_TRUE(scene.card(central.index).view().zoomed);
    scene.pressEscape();
    EXPECT_FALSE(scene.card(central.index).view().zoomed);
    EXPECT_EQ(std::count(log.begin(), log.end(), "recorder escape"), 0);
    scene.machine.steps(80);  // the flight back

    // Nothing open: the activity hears it once and, having used it, the app stays.
    scene.pressEscape();
    EXPECT_EQ(std::count(log.begin(), log.end(), "recorder escape"), 1);
    EXPECT_FALSE(quit());
}

TEST_F(SceneActivities, AnEscapeTheActivityLeavesQuitsTheApp) {
    useRecorder(/*usesEscape=*/false);
    scene.pressEscape();
    EXPECT_EQ(std::count(log.begin(), log.end(), "recorder escape"), 1);
    EXPECT_TRUE(quit());
}

TEST_F(SceneActivities, TheGlobeTurnsACardIntoViewAndACardGlowsAndStopsGlowing) {
    Recorder& recorder = useRecorder();
    activities::Host& host = *recorder.host_;
    const std::vector<AnimalId> visible = host.visibleCards();
    ASSERT_FALSE(visible.empty());
    // Some card out of sight: on the globe's far side.
    AnimalId hidden{-1};
    for (int i = 0; i < 101 && hidden.index < 0; ++i)
        if (std::find(visible.begin(), visible.end(), AnimalId{i}) == visible.end()) hidden = AnimalId{i};
    ASSERT_GE(hidden.index, 0);
    ASSERT_TRUE(host.turnGlobeToward(hidden));
    const std::vector<AnimalId> after = host.visibleCards();
    EXPECT_NE(std::find(after.begin(), after.end(), hidden), after.end()) << "card " << hidden.index;
    EXPECT_FALSE(host.turnGlobeToward(AnimalId{500})) << "no such card";

    const engine::Color before = scene.cardObject(hidden.index).visual()->tint;
    host.setGlow(hidden, true);
    EXPECT_NE(scene.cardObject(hidden.index).visual()->tint.b, before.b);
    host.setGlow(hidden, false);
    EXPECT_EQ(scene.cardObject(hidden.index).visual()->tint.b, before.b);
}

TEST_F(SceneActivities, TheHostSaysNamesAndReportsWhenTheNarrationHasFinished) {
    Recorder& recorder = useRecorder();
    scene.records.clear();
    recorder.host_->sayName(AnimalId{5});
    recorder.host_->playCall(AnimalId{5});
    scene.machine.steps(30);
    EXPECT_EQ(std::count(log.begin(), log.end(), "recorder finished 5"), 0) << "the name still plays";
    scene.machine.runUntil(scene.engine.clock() + 4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "recorder finished 5"), 1) << "once, after the call";
    EXPECT_EQ(scene.playFrames(nameClip(5)).size(), 1u);
    EXPECT_EQ(scene.playFrames("call/5").size(), 1u);
    EXPECT_FALSE(recorder.host_->playSound("no-such-sound"));
    EXPECT_EQ(recorder.host_->seed(), scene.engine.seed());
    EXPECT_EQ(recorder.host_->language().number, scene.controller().getLocaleNumber());
}

}  // namespace
