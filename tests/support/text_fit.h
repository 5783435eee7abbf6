// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that a control's laid-out text lies inside its rectangle, for the
// tests of the overlays that fit their texts.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/gui/gui_text.h"

namespace testutil {

// Pixels a text box may pass its rectangle by (rounding of the layout).
constexpr float kTextSlack = 0.05f;

inline ::testing::AssertionResult textInside(const engine::GuiDrawCommand& c, int maxLines = 1) {
    const engine::GuiTextBounds laid = engine::layoutControlText(c);
    const engine::GuiRect& r = c.rect;
    const engine::GuiRect& t = laid.box;
    const bool inside = t.x >= r.x - kTextSlack && t.y >= r.y - kTextSlack &&
                        t.x + t.width <= r.x + r.width + kTextSlack &&
                        t.y + t.height <= r.y + r.height + kTextSlack;
    if (inside && laid.lines >= 1 && laid.lines <= maxLines) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "\"" << c.text << "\" at " << c.fontSize << " px: " << laid.lines << " lines in [" << t.x << ", "
        << t.y << ", " << t.width << ", " << t.height << "], rectangle [" << r.x << ", " << r.y << ", "
        << r.width << ", " << r.height << "]";
    return ::testing::AssertionFailure() << out.str();
}

}  // namespace testutil
