// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test-mode stand-ins for the ad SDKs: they serve no real advertisement, answer
// every request the way a test-mode SDK does, and report each call.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ads/ad_sdks.h"
#include "engine/json.h"
#include "engine/messages.h"

namespace engine {

using AdCallObserver = std::function<void(std::string_view sdk, const Json& call)>;

class TestAdNetworkSdk final : public AdNetworkSdk {
public:
    explicit TestAdNetworkSdk(AdCallObserver observer) : observer_(std::move(observer)) {}
    void loadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback done) override;
    void destroy(InterstitialAd& ad) override;
    // Delivers the load replies that are due (the engine calls it between frames).
    void deliver();
    // Makes the next loads fail with this error text ("" to succeed again).
    void failNextLoads(std::string error) { failWith_ = std::move(error); }

private:
    AdCallObserver observer_;
    std::vector<std::pair<std::shared_ptr<InterstitialAd>, LoadCallback>> pending_;
    std::string failWith_;
    int nextId_ = 1;
};

class TestPlacementAdSdk final : public PlacementAdSdk {
public:
    TestPlacementAdSdk(MessageQueue& messages, AdCallObserver observer)
        : messages_(messages), observer_(std::move(observer)) {}
    void initialize(const std::string& gameId, bool testMode, const std::string& listenerObject) override;
    void load(const std::string& placement, PlacementLoadListener* listener) override;
    void show(const std::string& placement, PlacementShowOptions* options) override;
    int showsRequested() const { return shows_; }

private:
    MessageQueue& messages_;
    AdCallObserver observer_;
    int shows_ = 0;
};

}  // namespace engine
