// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The event that a GUI pass handles. Positions are GUI coordinates: pixels with y
// counted down from the top edge.

#include "engine/input.h"
#include "engine/math.h"

namespace engine {

enum class GuiEventType { MouseDown, MouseUp, MouseDrag, KeyDown, Repaint, Layout, Used };

struct GuiEvent {
    GuiEventType type = GuiEventType::Repaint;
    Vec2 mousePosition{0, 0};
    int button = 0;
    Key key = Key::Escape;
    bool shift = false;  // a key pressed with Shift held

    void use() { type = GuiEventType::Used; }
};

}  // namespace engine
