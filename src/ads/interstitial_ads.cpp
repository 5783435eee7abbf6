// SPDX-License-Identifier: GPL-3.0-or-later
// Full-screen advertisements: the timed requests of the placement SDK and the
// ad network SDK's interstitial loader.

#include "engine/ads/ad_sdks.h"
#include "engine/engine.h"
#include "game/game_controller.h"

namespace {
constexpr const char* kPlacement = "Android_Interstitial";
constexpr double kInterval = 60.0;
}  // namespace

engine::Routine GameController::showInterstitial() {
    co_await engine::waitSeconds(kInterval);
    for (;;) {
        // Without the SDK (ads turned off) nothing is asked for, so nothing is logged either.
        if (engine::PlacementAdSdk* sdk = engine().services().adPlacement) {
            sdk->initialize(adGameId, true, object().name());
            engine().log().debug(kPlacement);
            sdk->load(kPlacement, ll1);
            sdk->show(kPlacement, ll);
            adStarted = true;
        }
        co_await engine::waitSeconds(kInterval);
    }
}

void GameController::LoadInterstitialAd() {
    engine::AdNetworkSdk* sdk = engine().services().adNetwork;
    if (interstitialAd) {
        if (sdk) sdk->destroy(*interstitialAd);
        interstitialAd = nullptr;
    }
    engine().log().debug("Loading the interstitial ad.");
    if (!sdk) return;
    const engine::AdRequest request;
    // The SDK outlives no scene: the reply is dropped if the controller is gone.
    engine::ObjectHandle self = object().handle();
    sdk->loadInterstitial(
        adUnitId, request,
        [this, self](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdLoadError> error) {
            if (self.exists()) onInterstitialLoaded(std::move(ad), std::move(error));
        });
}

void GameController::onInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                                          std::optional<engine::AdLoadError> error) {
    if (!ad || error) {
        engine().log().error("interstitial ad failed to load an ad with error : " +
                             (error ? error->text : ""));
        return;
    }
    engine().log().debug("Interstitial ad loaded with response : " + ad->responseInfo);
    interstitialAd = std::move(ad);
}

void GameController::setInterstitialReceived() {
    adStarted = false;
    InterstitialReceived = true;
}
