// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the keyboard focus goes: the geometry of the arrow keys among the
// rectangles of the items that take the focus.

#include <vector>

#include "engine/gui/draw_list.h"

namespace engine {

enum class FocusDirection { Left, Right, Up, Down };

// The index of the item nearest to `from` in `direction` (GUI pixels, y down),
// or -1 when none lies that way. An item lies that way when its centre is
// farther along the direction than `from`'s centre, within 60 degrees of it;
// nearest counts the distance along the direction plus twice the distance
// across, so an item in line beats a closer one off to the side.
int nearestInDirection(const std::vector<GuiRect>& items, GuiRect from, FocusDirection direction);

// The index of the item whose centre is nearest to `from`'s, or -1 when there is none.
int nearestTo(const std::vector<GuiRect>& items, GuiRect from);

}  // namespace engine
