// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/box_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "layout/screen.h"
#include "menu/menu_sizes.h"

namespace game {

namespace {
using namespace menu_sizes;

// The boxes' picture is stretched over the whole screen with its frame a little
// inside the edges: texts keep this share of the screen's width from the sides.
constexpr float kBoxMarginShare = 0.025f;
// A box's text rectangle is this much shorter than the box, in pixels (unscaled).
constexpr float kBoxTextHeightCut = 60;
}  // namespace

float BoxPainter::textScale() const {
    return screenTextScale(pass_.screenWidth, pass_.screenHeight);
}

engine::GuiRect BoxPainter::rectFromViewport(float x0, float y0, float x1, float y1) const {
    return guiRectFromViewport(engine(), x0, y0, x1, y1);
}

engine::GuiRect BoxPainter::drawBoxBackground(int labelFontBase) {
    engine::Gui& gui = engine().gui();
    content.text = "";
    style_.normal.background = def_.boxPicture;
    gui.setContentColor(kBoxText);
    gui.skin().label.fontSize = scaledSize(labelFontBase, textScale());
    gui.skin().label.alignment = engine::TextAnchor::UpperLeft;
    const engine::GuiRect box = rectFromViewport(0, 0, 1, 1);
    gui.box(box, content, style_);
    return box;
}

float BoxPainter::boxMargin(const engine::GuiRect& box) const {
    return std::max(5.0f, std::round(kBoxMarginShare * box.width));
}

engine::GuiRect BoxPainter::exitButtonRect() const {
    return atLeast(rectFromViewport(0.9f, 0.95f, 1, 1), kExitTarget, kExitTarget, true, true);
}

engine::GuiRect BoxPainter::boxBodyRect(const engine::GuiRect& box, int offsetBase) const {
    // The text keeps clear of the strip along the bottom (the exit button and the
    // privacy link); its label shrinks the text when it would reach into it.
    engine::GuiRect text = boxTextRect(box, offsetBase);
    text.height = std::max(0.0f, exitButtonRect().y - boxMargin(box) - text.y);
    return text;
}

engine::GuiRect BoxPainter::boxTextRect(const engine::GuiRect& box, int offsetBase) const {
    // The height shrinks by kBoxTextHeightCut whatever the offset, so the label reaches below the box.
    const auto offset = static_cast<float>(scaledSize(offsetBase, textScale()));
    const float margin = boxMargin(box);
    return {box.x + margin, box.y + offset, box.width - 2 * margin, box.height - kBoxTextHeightCut};
}

bool BoxPainter::boxExitButton(bool takesInput) {
    engine::Gui& gui = engine().gui();
    gui.skin().button.fontSize = scaledSize(kExitFontBase, textScale());
    content.text = "";
    content.image = def_.exitPicture;
    gui.setEnabled(takesInput);
    gui.skin().button.alignment = engine::TextAnchor::MiddleCenter;
    // The picture keeps its own colours (a dark cross on a light disc); the box's
    // texts around it stay in the box's colour.
    engine::GuiStyleScope pictureColour(gui);
    pictureColour.contentColor(engine::kWhite);
    const bool clicked = gui.button(exitButtonRect(), content);
    pictureColour.restore();
    content.image = nullptr;
    return clicked;
}

}  // namespace game
