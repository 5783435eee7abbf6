#pragma once
// Assembles the scene from its content: the controller, the camera, the
// background, the globe with its 101 animal cards, and the effect templates.

#include "app/content.h"
#include "engine/math.h"

namespace engine {
class Engine;
}

namespace app {

// Where things stand (world units). The globe sits at the origin; the camera
// looks at it along the open card's facing direction, from far enough that a
// card flown to the front stays wholly on screen at both orbits.
struct SceneLayout {
    static constexpr float kGlobeRadius = 25.0f;
    static constexpr float kCameraDistance = 55.5f;  // from the globe's centre
    static constexpr float kCameraLift = 1.1f;       // up, so an open card sits below the name
    static constexpr float kCardRestScale = 2.8f;
    static constexpr float kCardLift = 0.15f;        // above the globe's surface
    static constexpr float kStartFieldOfView = 70.0f;
    static constexpr float kBackgroundDistance = 110.0f;  // from the camera
    static constexpr float kBackgroundScale = 160.0f;     // portrait; landscape screens get 270
};

engine::Vec3 cameraPosition();
engine::Quat cameraRotation();
// A card's resting local pose on the globe for a place.
engine::Vec3 cardLocalPosition(const AnimalPlace& place);
engine::Quat cardLocalRotation(const AnimalPlace& place);

struct SceneSettings {
    std::string privacyPolicyUrl = "https://animal-globe.example.org/privacy";
    std::string adGameId = "1234567";
    std::string adUnitId = "test-interstitial";
    std::string adUnitIdD = "test-interstitial-2";
};

void buildScene(engine::Engine& engine, const SceneContent& content, const SceneSettings& settings);

}  // namespace app
