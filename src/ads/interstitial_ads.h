// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full-screen advertisements: the placement SDK asked once a minute. Built
// only with GLOBE_ADS.

#include <string>

#include "engine/ads/ad_sdks.h"
#include "engine/routine.h"

namespace engine {
class Engine;
}

namespace game {

struct AdsDef {
    std::string gameId;  // the placement SDK's game identifier
};

class InterstitialAds {
public:
    static constexpr const char* kPlacement = "Android_Interstitial";
    static constexpr double kIntervalSeconds = 60.0;

    explicit InterstitialAds(AdsDef def = {}) : def_(std::move(def)) {}
    const AdsDef& def() const { return def_; }

    // The routine that asks the placement SDK once a minute, `listener` being
    // the object its replies go to; it runs for as long as its owner lives.
    engine::Routine showTimed(engine::Engine& engine, std::string listener);
    // The placement SDK's initialisation reply.
    void initializationComplete() { started_ = false; }

    bool started() const { return started_; }
    void setStarted(bool started) { started_ = started; }

private:
    AdsDef def_;
    bool started_ = false;
};

}  // namespace game
