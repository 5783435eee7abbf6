// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/parent_gate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace game {

namespace {

// 0 outside [a, b], 1 well inside, a soft edge one pixel wide.
float band(float x, float a, float b) {
    // Each clamp is a ramp that reads 0 half a pixel outside its edge, 0.5 on the edge and 1 half
    // a pixel inside. The product is 1 only where both ramps are.
    return std::clamp(x - a + 0.5f, 0.0f, 1.0f) * std::clamp(b - x + 0.5f, 0.0f, 1.0f);
}

}  // namespace

// Drops any hold, so the time counts only from a press made after the gate opened.
void ParentGate::open() {
    open_ = true;
    holding_ = false;
}

void ParentGate::close() {
    open_ = false;
    holding_ = false;
}

ParentGate::Result ParentGate::handle(engine::GuiEvent& event, const engine::GuiRect& ring, double clock) {
    if (!open_) return Result::Waiting;
    using Type = engine::GuiEventType;
    switch (event.type) {
        case Type::MouseDown:
            if (ring.contains(event.mousePosition)) {
                holding_ = true;
                holdStart_ = clock;
                byKey_ = false;
            }
            event.use();
            break;
        case Type::MouseDrag:
            if (!ring.contains(event.mousePosition)) holding_ = false;
            event.use();
            break;
        case Type::MouseUp:
            holding_ = false;
            event.use();
            break;
        default:
            break;
    }
    return passIfHeldLongEnough(clock);
}

ParentGate::Result ParentGate::passIfHeldLongEnough(double clock) {
    if (holding_ && clock - holdStart_ >= kHoldSeconds) {
        close();
        return Result::Passed;
    }
    return Result::Waiting;
}

double ParentGate::progress(double clock) const {
    if (!holding_) return 0;
    return std::clamp((clock - holdStart_) / kHoldSeconds, 0.0, 1.0);
}

int ParentGate::secondsLeft(double clock) const {
    const double left = kHoldSeconds * (1 - progress(clock));
    // After 1.2 seconds 1.8 are left, shown as 2. The tiny subtraction keeps a rounding error just
    // above a whole number from showing one second too many, and the clamp keeps a full ring at 1
    // instead of 0.
    return std::clamp(static_cast<int>(std::ceil(left - 1e-9)), 1, static_cast<int>(kHoldSeconds));
}

engine::TexturePtr ParentGate::ringPicture(double clock) {
    // Half the hold gives step 12 of 24. Full progress gives step 24, which is why rings_ has one
    // slot more than kRingSteps.
    const int step = static_cast<int>(std::floor(progress(clock) * kRingSteps));
    engine::TexturePtr& ring = rings_.at(static_cast<size_t>(step));
    // Each step's picture is made when first needed and then kept, also across closing and
    // reopening.
    if (!ring) ring = makeRingPicture(static_cast<double>(step) / kRingSteps, 192);
    return ring;
}

engine::TexturePtr makeRingPicture(double fraction, int size) {
    auto t = engine::blankPicture(
        "parent-gate-ring-" + std::to_string(static_cast<int>(std::lround(fraction * 100))), size, size);
    const float c = static_cast<float>(size) / 2;
    const float outer = c - 4;
    const float inner = outer * 0.62f;
    constexpr float kTwoPi = 6.28318530718f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c;
            const float dy = static_cast<float>(y) + 0.5f - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Clockwise from the top, 0 to 1.
            float turn = std::atan2(dx, -dy) / kTwoPi;
            if (turn < 0) turn += 1;
            const float ringCover = band(r, inner, outer);
            const float centreCover = band(r, 0, inner * 0.78f);
            const bool onRing = r > (inner + inner * 0.78f) / 2;
            const bool filled = onRing && turn < static_cast<float>(fraction);
            // Track: slate blue; filled arc: deep green; centre disc: white. Track
            // and fill both stand out from the white box (over 4:1), so the circle
            // to hold is plain to see before and while it fills.
            float red = 1, green = 1, blue = 1;
            if (filled) {
                red = 0.10f;
                green = 0.52f;
                blue = 0.18f;
            } else if (onRing) {
                red = 0.40f;
                green = 0.46f;
                blue = 0.62f;
            }
            const float alpha = std::max(ringCover, centreCover);
            engine::setPixel(*t, x, y, red, green, blue, alpha);
        }
    }
    return t;
}

}  // namespace game
