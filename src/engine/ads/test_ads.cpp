// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ads/test_ads.h"

namespace engine {

// Answers ad requests without any network: calls are reported to the observer, and replies are
// held back, not given inside the call. An interstitial load queues its callback with the ad, or
// with null if a failure text is set at that moment, until deliver() runs it. Placement
// initialisation posts its reply to the message queue, while load and show send none.
void TestAdNetworkSdk::loadInterstitial(const std::string& adUnitId, const AdRequest&, LoadCallback done) {
    observer_("network", Json::object({{"op", "load-interstitial"}, {"adUnitId", adUnitId}}));
    auto ad = std::make_shared<InterstitialAd>();
    ad->id = nextId_++;
    ad->adUnitId = adUnitId;
    ad->responseInfo = "test-mode response " + std::to_string(ad->id);
    pending_.emplace_back(failWith_.empty() ? ad : nullptr, std::move(done));
}

void TestAdNetworkSdk::destroy(InterstitialAd& ad) {
    observer_("network", Json::object({{"op", "destroy"}, {"ad", ad.id}}));
}

void TestAdNetworkSdk::deliver() {
    // Takes the queue away first, so that a callback may request another load: that one joins
    // pending_ for the next delivery and does not disturb this loop.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& [ad, done] : due) {
        if (ad) {
            done(ad, std::nullopt);
        } else {
            done(nullptr, AdLoadError{failWith_});
        }
    }
}

void TestPlacementAdSdk::initialize(const std::string& gameId, bool testMode,
                                    const std::string& listenerObject) {
    observer_("placement", Json::object({{"op", "initialize"}, {"gameId", gameId}, {"testMode", testMode}}));
    messages_.post({listenerObject, "OnInitializationComplete", ""});
}

void TestPlacementAdSdk::load(const std::string& placement, PlacementLoadListener* listener) {
    observer_("placement",
              Json::object({{"op", "load"}, {"placement", placement}, {"listener", listener != nullptr}}));
}

void TestPlacementAdSdk::show(const std::string& placement, PlacementShowOptions* options) {
    ++shows_;
    observer_("placement",
              Json::object({{"op", "show"}, {"placement", placement}, {"options", options != nullptr}}));
}

}  // namespace engine
