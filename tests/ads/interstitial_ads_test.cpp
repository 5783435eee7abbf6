// SPDX-License-Identifier: GPL-3.0-or-later
// The advertising timer and the ad network SDK's interstitial loader.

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

TEST(LoadInterstitialAd, KeepsALoadedAdAndDestroysItBeforeTheNextLoad) {
    GameWorld w;
    w.start();
    GameController& gc = w.controller();
    gc.ads().loadInterstitial(w.engine, gc.object().handle());
    ASSERT_EQ(w.network.loads.size(), 1u);
    EXPECT_EQ(w.network.loads[0].adUnitId, gc.ads().def().adUnitId);
    EXPECT_EQ(debugCount(w, "Loading the interstitial ad."), 1);

    auto ad = std::make_shared<engine::InterstitialAd>();
    ad->id = 7;
    ad->responseInfo = "response seven";
    w.network.loads[0].done(ad, std::nullopt);
    EXPECT_TRUE(w.view().hasInterstitialAd);
    EXPECT_EQ(debugCount(w, "Interstitial ad loaded with response : response seven"), 1);

    gc.ads().loadInterstitial(w.engine, gc.object().handle());
    EXPECT_EQ(w.network.calls,
              (Lines{"load " + gc.ads().def().adUnitId, "destroy 7", "load " + gc.ads().def().adUnitId}));
    EXPECT_FALSE(w.view().hasInterstitialAd);
}

struct FailedLoad {
    const char* what;
    bool withAd;
    std::optional<std::string> error;
    std::string logged;
};

class LoadCompletion : public ::testing::TestWithParam<FailedLoad> {};

TEST_P(LoadCompletion, CountsAsAFailureUnlessThereIsAnAdAndNoError) {
    const FailedLoad c = GetParam();
    GameWorld w;
    w.start();
    w.clearRecords();
    w.controller().ads().loadInterstitial(w.engine, w.controller().object().handle());
    ASSERT_EQ(w.network.loads.size(), 1u);
    std::shared_ptr<engine::InterstitialAd> ad;
    if (c.withAd) ad = std::make_shared<engine::InterstitialAd>();
    std::optional<engine::AdLoadError> error;
    if (c.error) error = engine::AdLoadError{*c.error};
    w.network.loads[0].done(ad, error);
    EXPECT_EQ(w.logLines(engine::LogLevel::Error), Lines{c.logged}) << c.what;
    EXPECT_FALSE(w.view().hasInterstitialAd) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, LoadCompletion,
    ::testing::Values(
        FailedLoad{"an error", false, "no fill", "interstitial ad failed to load an ad with error : no fill"},
        FailedLoad{"an ad and an error", true, "timeout",
                   "interstitial ad failed to load an ad with error : timeout"},
        FailedLoad{"neither", false, std::nullopt, "interstitial ad failed to load an ad with error : "}));

TEST(LoadInterstitialAd, AReplyAfterTheControllerIsGoneIsDropped) {
    GameWorld w;
    w.start();
    w.controller().ads().loadInterstitial(w.engine, w.controller().object().handle());
    ASSERT_EQ(w.network.loads.size(), 1u);
    auto done = w.network.loads[0].done;
    w.engine.scene().destroy(*w.engine.scene().findWithTag("GameController"));
    w.frame();
    done(std::make_shared<engine::InterstitialAd>(), std::nullopt);
    EXPECT_TRUE(w.logLines(engine::LogLevel::Error).empty());
}

TEST(SetInterstitialReceived, ClearsAdStartedAndMarksTheAdReceived) {
    GameWorld w;
    w.start();
    GameController& gc = w.controller();
    gc.ads().setStarted(true);
    gc.ads().setReceived();
    EXPECT_FALSE(gc.ads().started());
    EXPECT_TRUE(gc.ads().received());
}

}  // namespace
