// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ad SDKs a run gets: the test-mode stand-ins, or none at all in a build
// made with -DGLOBE_ADS=OFF (ad_services_test.cpp or ad_services_none.cpp).

#include <functional>
#include <memory>
#include <string_view>

#include "engine/ads/ad_sdks.h"
#include "engine/json.h"
#include "engine/messages.h"

namespace app {

using AdCallObserver = std::function<void(std::string_view sdk, const engine::Json& call)>;

class AdServices {
public:
    virtual ~AdServices() = default;
    virtual engine::AdNetworkSdk* network() = 0;
    virtual engine::PlacementAdSdk* placement() = 0;
    // Delivers the replies that are due (between frames).
    virtual void deliver() = 0;
};

// Whether this build has the test-mode stand-ins.
bool adsBuiltIn();

// The stand-ins, reporting every call to observer; null when the build has none.
std::unique_ptr<AdServices> makeTestAds(engine::MessageQueue& messages, AdCallObserver observer);

}  // namespace app
