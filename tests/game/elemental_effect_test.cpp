// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's timed effect: replaced every 30 seconds from its templates.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game_world.h"

namespace {

using gametest::GameWorld;
using gametest::Record;
using gametest::WorldOptions;

// The timed effect is run on the simulated clock and read back from the recorded "effect" events.
// This helper keeps only the records owned by the controller, since a tap records effects too; the
// tests then check the times, the order and the templates of what is left. Long frames let a run
// of twenty simulated minutes finish in few steps.
std::vector<Record> controllerEffects(const GameWorld& w) {
    std::vector<Record> out;
    for (const Record& r : w.withEv("effect"))
        if (r.text("owner") == "controller") out.push_back(r);
    return out;
}

WorldOptions slowFrames() {
    WorldOptions o;
    o.frameTime = 0.25;
    return o;
}

TEST(ElementalEffect, FirstAtThirtySecondsThenReplacedAtSixty) {
    GameWorld w(slowFrames());
    w.start();
    // With frames of 0.25 seconds this is one frame short of the 30-second mark.
    w.runUntil(29.75);
    EXPECT_TRUE(controllerEffects(w).empty()) << "no timed effect in the first 30 seconds";
    EXPECT_FALSE(w.view().hasElemental);

    w.runUntil(30);
    auto effects = controllerEffects(w);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].text("op"), "create");
    EXPECT_DOUBLE_EQ(effects[0].t, 30);
    const std::string first = effects[0].text("template");
    EXPECT_TRUE(w.view().hasElemental);

    // A tap replaces the globe's own effect, never the controller's.
    w.runUntil(40);
    // Counts the effects of every owner, so that the tap's own effect shows as growth here while
    // the controller's count stays at one.
    const size_t before = w.withEv("effect").size();
    w.click({960, 540});
    EXPECT_GT(w.withEv("effect").size(), before) << "the tap showed no effect of its own";
    EXPECT_EQ(controllerEffects(w).size(), 1u);
    EXPECT_TRUE(w.view().hasElemental);

    w.runUntil(60);
    effects = controllerEffects(w);
    // The records add up over the run: the create at 30, then a destroy and a create at 60. The
    // old instance must go before the new one appears.
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[1].text("op"), "destroy");
    EXPECT_EQ(effects[1].text("template"), first) << "the instance shown first goes at the replacement";
    EXPECT_EQ(effects[2].text("op"), "create");
    EXPECT_DOUBLE_EQ(effects[1].t, 60);
    EXPECT_DOUBLE_EQ(effects[2].t, 60);
    w.frame();
    EXPECT_TRUE(w.view().hasElemental);
}

struct TemplatesCase {
    size_t keep;                  // how many of the scene's timed templates stay in the list
    std::set<std::string> shown;  // the templates that may be (and are) drawn
};

class ElementalTemplates : public ::testing::TestWithParam<TemplatesCase> {};

TEST_P(ElementalTemplates, EveryTemplateOfTheListIsDrawn) {
    const TemplatesCase c = GetParam();
    WorldOptions o;
    o.frameTime = 1.0;
    GameWorld w(o);
    w.beforeStart = [&](GameController& gc) {
        ASSERT_GE(gc.timedEffect().templates().size(), c.keep);
        gc.timedEffect().templates().resize(c.keep);
    };
    w.start();
    w.runUntil(30 * 40);
    std::set<std::string> shown;
    int created = 0;
    for (const Record& r : controllerEffects(w)) {
        if (r.text("op") != "create") continue;
        ++created;
        shown.insert(r.text("template"));
    }
    EXPECT_EQ(created, 40);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(w.withEv("error").empty());
}

INSTANTIATE_TEST_SUITE_P(Lists, ElementalTemplates,
                         ::testing::Values(TemplatesCase{2, {"TimedStardust", "TimedTwinkles"}},
                                           TemplatesCase{1, {"TimedStardust"}}));

}  // namespace
