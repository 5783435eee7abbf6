// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ad_services.h"
#include "engine/ads/test_ads.h"

namespace app {

namespace {

// Bundles the simulated ad network and placement SDKs for builds with ads: both get the same
// observer, the placement SDK also gets the engine's message queue, and the network passes on its
// replies when the owner calls deliver between frames.
class TestAds final : public AdServices {
public:
    TestAds(engine::MessageQueue& messages, const AdCallObserver& observer)
        : network_(observer), placement_(messages, observer) {}
    engine::AdNetworkSdk* network() override { return &network_; }
    engine::PlacementAdSdk* placement() override { return &placement_; }
    void deliver() override { network_.deliver(); }

private:
    engine::TestAdNetworkSdk network_;
    engine::TestPlacementAdSdk placement_;
};

}  // namespace

bool adsBuiltIn() {
    return true;
}

std::unique_ptr<AdServices> makeTestAds(engine::MessageQueue& messages, AdCallObserver observer) {
    return std::make_unique<TestAds>(messages, observer);
}

}  // namespace app
