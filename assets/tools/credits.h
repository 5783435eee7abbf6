// SPDX-License-Identifier: GPL-3.0-or-later
// The short credits text that the app shows in its credits box.
#pragma once

#include <string>
#include <vector>

#include "manifest.h"

namespace pack {

// A few plain lines naming where the pictures, calls, voices, fonts and the
// globe come from, and under which licences, counted from the manifests.
std::string creditsText(const std::vector<AnimalRow>& animals, const std::vector<SourceRow>& sources);

// The credit text of a picture drawn for the app (its credit page is the drawing
// itself), from the row's licence and, for a drawing made after a Fluent Emoji,
// the emoji its SVG names. Empty, with the reason in *error, when the row's
// licence and the drawing do not say who made it.
std::string drawingCredit(const AnimalRow& animal, const std::string& svg, std::string* error);

}  // namespace pack
