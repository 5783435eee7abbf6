// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/gui/focus.h"

#include <cmath>

namespace engine {

namespace {

Vec2 centre(const GuiRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

Vec2 unit(FocusDirection direction) {
    switch (direction) {
        case FocusDirection::Left:
            return {-1, 0};
        case FocusDirection::Right:
            return {1, 0};
        case FocusDirection::Up:
            return {0, -1};
        case FocusDirection::Down:
            return {0, 1};
    }
    return {0, 0};
}

// tan(60 degrees): how far across an item may lie for each pixel along.
constexpr float kConeSlope = 1.7320508f;

}  // namespace

int nearestInDirection(const std::vector<GuiRect>& items, GuiRect from, FocusDirection direction) {
    const Vec2 origin = centre(from);
    const Vec2 along = unit(direction);
    int best = -1;
    float bestScore = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 d = centre(items[i]) - origin;
        const float forward = d.x * along.x + d.y * along.y;
        const float across = std::fabs(d.x * along.y - d.y * along.x);
        if (forward <= 0.5f || across > forward * kConeSlope) continue;
        const float score = forward + 2 * across;
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

int nearestTo(const std::vector<GuiRect>& items, GuiRect from) {
    const Vec2 origin = centre(from);
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 d = centre(items[i]) - origin;
        const float distance = d.x * d.x + d.y * d.y;
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace engine
