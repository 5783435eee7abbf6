// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one repaint pass drew, in drawing order, for a renderer to draw on top of
// the scene (and for traces to record).

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/text/anchor.h"
#include "engine/texture.h"

namespace engine::text {
class FontChain;
}

namespace engine {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

struct GuiDrawCommand {
    // FocusRing: the keyboard focus around its item's rectangle, drawn last.
    enum class Kind { Box, Label, Button, PictureButton, FocusRing };
    Kind kind = Kind::Box;
    GuiRect rect;
    std::string text;
    int fontSize = 0;
    Color color = kWhite;                                   // the content colour (text and pictures)
    text::TextAnchor anchor = text::TextAnchor::UpperLeft;  // where the text sits in the rectangle
    TexturePtr picture;                     // content picture (picture button, or a content with a picture)
    TexturePtr background;                  // style background (boxes), if any
    bool pressed = false;                   // a button held down by the pointer
    bool takesInput = false;                // a button that a press on it would reach (enabled)
    bool wrap = false;                      // the text wraps at the rectangle's width (the style's word wrap)
    const text::FontChain* font = nullptr;  // the skin's font, null for the default
    // When > 0: the text is laid out and placed at this size, and each glyph is
    // drawn at fontSize with its ink centred on the ink of the same glyph at this
    // size. A copy in a larger font drawn so rims the text at this size evenly,
    // from its first letter to its last (an outline), however long the text.
    int placementSize = 0;
};

struct GuiDrawList {
    std::vector<GuiDrawCommand> commands;
    bool empty() const { return commands.empty(); }
};

}  // namespace engine
