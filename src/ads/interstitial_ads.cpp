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

}  // namespace game
