// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full-screen advertisements: the placement SDK asked once a minute, and the
// ad network SDK's interstitial loader. Built only with GLOBE_ADS.

#include <memory>
#include <optional>
#include <string>

#include "engine/ads/ad_sdks.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Engine;
}

namespace game {

struct AdsDef {
    std::string gameId;    // the placement SDK's game identifier
    std::string adUnitId;  // the ad network's interstitial unit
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

    // Loads an interstitial from the ad network (destroying the one held). The
    // reply is dropped once `owner` is gone.
    void loadInterstitial(engine::Engine& engine, engine::ObjectHandle owner);
    void setReceived() {
        started_ = false;
        received_ = true;
    }

    bool started() const { return started_; }
    void setStarted(bool started) { started_ = started; }
    bool received() const { return received_; }
    bool holdsInterstitial() const { return interstitial_ != nullptr; }

private:
    void onLoaded(engine::Engine& engine, std::shared_ptr<engine::InterstitialAd> ad,
                  std::optional<engine::AdLoadError> error);

    AdsDef def_;
    bool started_ = false;
    bool received_ = false;
    std::shared_ptr<engine::InterstitialAd> interstitial_;
};

}  // namespace game
