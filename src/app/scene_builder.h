// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Assembles the scene from its content: the controller, the camera, the
// background, the globe with its animal cards, and the effect templates.

#include <map>
#include "app/content.h"
#include "app/settings.h"

#include "engine/math.h"
#include "layout/scene_layout.h"
#include "narration/narration.h"

namespace engine {
class Engine;
}

namespace app {

// Where things stand (world units). The globe sits at the origin, or farther
// from the camera where the screen is too narrow or too low to show it whole; the camera
// shares the open card's rotation and stands straight in front of the card's
// front position, far enough back that the card stays wholly on screen at both
// orbits and on landscape and tall portrait screens, and a little above it, so
// that the card sits below the name at the top of the screen.
struct SceneLayout {
    static constexpr float kGlobeRadius = 25.0f;
    static constexpr engine::Vec3 kCardFront = layout::kOpenCardHigh;  // an open card at the wide orbit
    static constexpr float kCardDepth = 6.5f;  // that card's distance in front of the camera
    static constexpr float kCardDrop =
        0.3f;  // its centre below the screen centre, in half-heights at 70 degrees
    static constexpr float kCardRestScale = 2.8f;
    static constexpr float kCardGrowthLimit = 1.2f;  // the rest scale's growth on a globe moved back
    static constexpr float kCardLift = 0.15f;        // above the globe's surface
    static constexpr float kStartFieldOfView = layout::kHighOrbitFieldOfView;
    // after the zoom a landscape screen starts with
    static constexpr float kLandscapeStartFieldOfView = layout::kLowOrbitFieldOfView;
    static constexpr float kGlobeFit = 0.96f;   // share of the half field of view the globe's disc may fill
    static constexpr float kGlowShare = 0.06f;  // the glow's visible rim beyond the globe, in radii
    // The shade behind an open card: this far in front of the camera (just
    // behind the card), and wide enough to cover the widest screen there.
    static constexpr float kShadeDistance = 8.5f;
    static constexpr float kShadeScale = 60.0f;
    static constexpr float kBackgroundDistance = layout::kBackgroundDistance;  // from the camera
    static constexpr float kBackgroundScale = layout::kBackgroundScalePortrait;
};

engine::Vec3 cameraPosition();
engine::Quat cameraRotation();
// Where the globe stands for a screen of that size: the origin, or farther back
// along the camera's line through it so that the whole globe shows.
engine::Vec3 globePosition(engine::Vec2 screen);
// The same for a screen seen at another field of view (a screen turned after the start).
engine::Vec3 globePosition(engine::Vec2 screen, float fieldOfView);
// A card's resting local pose on the globe for a place.
engine::Vec3 cardLocalPosition(const AnimalPlace& place);
engine::Quat cardLocalRotation(const AnimalPlace& place);

void buildScene(engine::Engine& engine, const SceneContent& content, const SceneSettings& settings);

// The recorded names of every language the content holds, by locale number; a
// name without a recording plays the animal's call instead.
std::map<int, game::ClipList> recordedNameLists(const SceneContent& content);

}  // namespace app
