// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two advertising SDKs as the app uses them. No real ad SDK exists on these
// machines, so the platform ships test-mode stand-ins of its own (test_ads.h).

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// An interstitial ad loaded by the ad network SDK.
struct InterstitialAd {
    int id = 0;
    std::string adUnitId;
    std::string responseInfo;  // text form of the response information ("" when none)
};

struct AdRequest {};  // a default request, no extras

struct AdLoadError {
    std::string text;  // the error's text form
};

class AdNetworkSdk {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdLoadError>)>;
    virtual ~AdNetworkSdk() = default;
    // Loads an interstitial; the callback comes later, once, on the main thread.
    virtual void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  LoadCallback done) = 0;
    virtual void destroy(InterstitialAd& ad) = 0;
};

struct PlacementLoadListener {};
struct PlacementShowOptions {};

// The second SDK: initialised with a game identifier, it loads and shows named
// placements. Its initialisation replies are messages to the listener object:
// "OnInitializationComplete" ("") or "OnInitializationFailed" ("<kind>: <message>").
class PlacementAdSdk {
public:
    virtual ~PlacementAdSdk() = default;
    virtual void initialize(const std::string& gameId, bool testMode, const std::string& listenerObject) = 0;
    virtual void load(const std::string& placement, PlacementLoadListener* listener) = 0;
    virtual void show(const std::string& placement, PlacementShowOptions* options) = 0;
};

}  // namespace engine
