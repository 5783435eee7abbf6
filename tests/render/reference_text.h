// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text drawn straight with FreeType and HarfBuzz, one face, no engine code: the
// reference that the renderer's labels must look like.

#include <hb.h>

#include <string>
#include <string_view>

#include "render_world.h"

namespace render_test {

// A coverage picture (0 background, 255 full ink) in the R, G and B channels.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    std::uint8_t at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// `readingOrder` shaped in `direction` with `language` ("" to let HarfBuzz guess),
// glyph origins rounded to whole pixels as a renderer places bitmaps. With
// `shaped` false each character is shaped alone and they follow each other left
// to right in the given order: what a layout without shaping would show.
Ink referenceInk(const std::string& fontFile, std::string_view readingOrder, int pixelSize,
                 hb_direction_t direction, const char* language, bool shaped);

// The R channel of a frame.
Ink inkOf(const Picture& frame);

// The smallest box holding every pixel above `threshold`.
Ink cropped(const Ink& ink, int threshold = 40);

struct InkDifference {
    bool sameSize;       // within a pixel each way
    double share;        // pixels off by more than 64, of the larger box
    std::string detail;  // sizes, for messages
};
InkDifference compareInk(const Ink& a, const Ink& b);

}  // namespace render_test
