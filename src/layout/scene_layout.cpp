// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/scene_layout.h"

#include <algorithm>
#include <cmath>

namespace layout {

float backgroundScale(float width, float height) {
    if (!(width > 0) || !(height > 0)) return kBackgroundScalePortrait;
    if (width <= height) return kBackgroundScalePortrait;
    // The field of view is vertical: the view's height at the backdrop's
    // distance is fixed by it, its width grows with the screen's aspect.
    const float halfHeight = kBackgroundDistance * std::tan(kHighOrbitFieldOfView * 0.5f * engine::kDegToRad);
    const float cover = 2.0f * halfHeight * (width / height) * 1.02f;
    return std::max(kBackgroundScaleLandscape, cover);
}

}  // namespace layout
