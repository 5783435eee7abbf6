// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a control's text is laid out, in one place for the renderer, the trace and
// the scripts that fit a text to its control: the area the text may fill, the
// font size at which it fits there, and the bounds of the laid-out lines.

#include <string_view>

#include "engine/gui/draw_list.h"

namespace engine {

namespace text {
class FontChain;
}

// The part of a control's rectangle that its text may fill: a button keeps a
// margin inside its frame and clear of its rounded corners; a box or a label
// may use the whole rectangle.
GuiRect textArea(GuiDrawCommand::Kind kind, GuiRect rect);

// The chain a text is drawn with: the given skin font, else the default chain.
// Null only when no font at all can be loaded.
const text::FontChain* fontForText(const text::FontChain* skinFont);

// The largest font size, at most `fontSize`, at which `text` fits inside `area`:
// on one line when `wrap` is false, and wrapped without breaking a word when it
// is true. `fontSize` itself when it fits; never below 1.
int fittingFontSize(const text::FontChain& chain, std::string_view text, int fontSize, GuiRect area,
                    bool wrap);

struct GuiTextBounds {
    int lines = 0;  // laid-out lines; 0 for no text
    GuiRect box;    // the lines' extent in GUI pixels: advance widths, line height (ascent to descent)
};

// The command's text laid out as the renderer places it (a pressed button's
// one-pixel dip left out): at its placement size when it has one.
GuiTextBounds layoutControlText(const GuiDrawCommand& command);

}  // namespace engine
