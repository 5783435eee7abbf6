// SPDX-License-Identifier: GPL-3.0-or-later
// The advertising timer: the placement SDK asked once a minute.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_world.h"

namespace {

using gametest::GameWorld;
using gametest::Record;
using gametest::WorldOptions;
using Lines = std::vector<std::string>;

std::vector<std::string> placementCalls(const GameWorld& w) {
    std::vector<std::string> out;
    for (const Record& r : w.withEv("ad"))
        if (r.text("sdk") == "placement") out.push_back(r.text("op") + "@" + std::to_string(r.t));
    return out;
}

int debugCount(const GameWorld& w, const std::string& text) {
    int n = 0;
    for (const auto& l : w.logLines(engine::LogLevel::Debug)) n += l == text;
    return n;
}

TEST(ShowInterstitial, NothingInTheFirstMinuteThenOneCycleEveryMinute) {
    WorldOptions o;
    o.frameTime = 0.25;
    GameWorld w(o);
    w.start();
    w.runUntil(59.75);
    EXPECT_TRUE(w.withEv("ad").empty()) << "first request at " << w.withEv("ad")[0].t;
    EXPECT_EQ(debugCount(w, "Android_Interstitial"), 0);

    w.runUntil(60);
    EXPECT_TRUE(w.controller().ads().started());
    w.frame();
    EXPECT_FALSE(w.controller().ads().started()) << "the initialisation-complete reply clears it";

    // A box open does not hold the ads back.
    w.click(w.at(0, 0.97f, 0.2f, 1));
    ASSERT_TRUE(w.view().creditsBoxAppear);
    w.runUntil(180.5);
    const std::vector<std::string> expected = {"initialize@60.000000",  "load@60.000000",  "show@60.000000",
                                               "initialize@120.000000", "load@120.000000", "show@120.000000",
                                               "initialize@180.000000", "load@180.000000", "show@180.000000"};
    EXPECT_EQ(placementCalls(w), expected);
    EXPECT_EQ(debugCount(w, "Android_Interstitial"), 3);

    for (const Record& r : w.withEv("ad")) {
        if (r.text("op") == "initialize") {
            EXPECT_EQ(r.fields.find("testMode")->dump(), "true");
            EXPECT_FALSE(r.text("gameId").empty());
        } else {
            EXPECT_EQ(r.text("placement"), "Android_Interstitial");
        }
    }
    EXPECT_TRUE(w.network.calls.empty()) << "the timer never uses the ad network SDK";
}

TEST(ShowInterstitial, WithAdsTurnedOffNothingIsAskedForOrLogged) {
    WorldOptions o;
    o.frameTime = 0.5;
    GameWorld w(o);
    w.engine.services().adPlacement = nullptr;
    w.start();
    w.runUntil(125);
    EXPECT_EQ(debugCount(w, "Android_Interstitial"), 0);
    EXPECT_FALSE(w.controller().ads().started());
    EXPECT_TRUE(w.withEv("error").empty());
}

}  // namespace
