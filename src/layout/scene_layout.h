// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene's layout constants that more than one script needs: the two
// orbits' fields of view, the open card's pose in front of the camera, and the
// backdrop's scale on portrait and landscape screens.

#include "engine/math.h"

namespace layout {

// The camera's field of view at the wide (high) orbit, where the app starts,
// and at the close (low) orbit, where a landscape screen starts.
inline constexpr float kHighOrbitFieldOfView = 70.0f;
inline constexpr float kLowOrbitFieldOfView = 45.0f;

// Where an open card stands (world units) at each orbit, before the screen's
// aspect correction, and how it faces the viewer (Euler degrees; the camera shares it).
inline constexpr engine::Vec3 kOpenCardHigh{-37.5f, 14.114f, -29.2f};
inline constexpr engine::Vec3 kOpenCardLow{-35.95f, 13.58f, -27.95f};
inline constexpr float kOpenCardPitch = 15.3f;
inline constexpr float kOpenCardYaw = 51.5f;
inline engine::Quat openCardRotation() {
    return engine::eulerDegrees(kOpenCardPitch, kOpenCardYaw, 0.0f);
}

// The backdrop is made for a portrait screen; a landscape one needs it larger to cover its sides.
inline constexpr float kBackgroundScalePortrait = 160.0f;
inline constexpr float kBackgroundScaleLandscape = 270.0f;

}  // namespace layout
