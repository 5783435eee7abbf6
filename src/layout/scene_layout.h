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

// The backdrop stands this far in front of the camera (world units), square
// and facing it. It is made for a portrait screen; a landscape one needs it
// larger to cover its sides, and a screen wider than the landscape size
// covers (about 7:4 at the wide orbit) larger still.
inline constexpr float kBackgroundDistance = 110.0f;
inline constexpr float kBackgroundScalePortrait = 160.0f;
inline constexpr float kBackgroundScaleLandscape = 270.0f;

// The side of the backdrop (world units) on a screen `width` x `height`: the
// size of its orientation, or, where that would leave bare sides at the wide
// orbit (the widest view the camera takes), the width of that view with 2 %
// to spare. The square grows as a whole, so the picture is never pulled wider
// than high. A screen with no size yet gets the portrait size.
float backgroundScale(float width, float height);

}  // namespace layout
