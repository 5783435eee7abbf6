// SPDX-License-Identifier: GPL-3.0-or-later
// Renders SVG documents (the project's own drawings in assets/art and the
// icons of the vector icon sets) with librsvg into pictures.
#pragma once

#include <string>

#include "image.h"

namespace pack {

// The document drawn to fit a size x size square (aspect kept, centred) on a
// transparent ground; empty and *error set when librsvg cannot read it.
Image renderSvg(const std::string& document, int size, std::string* error);

}  // namespace pack
