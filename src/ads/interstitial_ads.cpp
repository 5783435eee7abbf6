// SPDX-License-Identifier: GPL-3.0-or-later
#include "ads/interstitial_ads.h"

#include "engine/engine.h"

namespace game {

engine::Routine InterstitialAds::showTimed(engine::Engine& engine, std::string listener) {
    co_await engine::waitSeconds(kIntervalSeconds);
    for (;;) {
        // Without the SDK (ads turned off) nothing is asked for, so nothing is logged either.
        if (engine::PlacementAdSdk* sdk = engine.services().adPlacement) {
            sdk->initialize(def_.gameId, true, listener);
            engine.log().debug(kPlacement);
            sdk->load(kPlacement, nullptr);
            sdk->show(kPlacement, nullptr);
            started_ = true;
        }
        co_await engine::waitSeconds(kIntervalSeconds);
    }
}

void InterstitialAds::loadInterstitial(engine::Engine& engine, engine::ObjectHandle owner) {
    engine::AdNetworkSdk* sdk = engine.services().adNetwork;
    if (interstitial_) {
        if (sdk) sdk->destroy(*interstitial_);
        interstitial_ = nullptr;
    }
    engine.log().debug("Loading the interstitial ad.");
    if (!sdk) return;
    const engine::AdRequest request;
    // The SDK outlives no scene: the reply is dropped if the owner is gone.
    sdk->loadInterstitial(def_.adUnitId, request,
                          [this, owner, &engine](std::shared_ptr<engine::InterstitialAd> ad,
                                                 std::optional<engine::AdLoadError> error) {
                              if (owner.exists()) onLoaded(engine, std::move(ad), std::move(error));
                          });
}

void InterstitialAds::onLoaded(engine::Engine& engine, std::shared_ptr<engine::InterstitialAd> ad,
                               std::optional<engine::AdLoadError> error) {
    if (!ad || error) {
        engine.log().error("interstitial ad failed to load an ad with error : " + (error ? error->text : ""));
        return;
    }
    engine.log().debug("Interstitial ad loaded with response : " + ad->responseInfo);
    interstitial_ = std::move(ad);
}

}  // namespace game
