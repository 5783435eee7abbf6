// SPDX-License-Identifier: GPL-3.0-or-later
// The credits of the pack as data, which the app composes into its credits box
// in the chosen language, and the credit texts of the drawings made for the app.
#pragma once

#include <string>
#include <vector>

#include "manifest.h"

namespace pack {

// credits.tsv: where the pictures, calls, voices, fonts and the globe come
// from, how many of each and under which licences, counted from the
// manifests, and the languages whose names are spoken. Names of works and
// makers only: no sentence in any language.
std::string creditsData(const std::vector<AnimalRow>& animals, const std::vector<SourceRow>& sources);

// The credit of a picture drawn for the app (its credit page is the drawing
// itself) as data, which the app says in its language: one tab-separated line,
// "drawn-for-app <TAB> licence" or "drawn-after <TAB> work <TAB> makers <TAB>
// picture <TAB> licence", from the row's licence and, for a drawing made after
// a Fluent Emoji, the emoji its SVG names. Empty, with the reason in *error, when the row's
// licence and the drawing do not say who made it.
std::string drawingCredit(const AnimalRow& animal, const std::string& svg, std::string* error);

}  // namespace pack
