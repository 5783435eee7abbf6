// SPDX-License-Identifier: GPL-3.0-or-later
// The pack's CREDITS file: every picture, call, voice and other file of the
// pack with its source, package and licence.
#pragma once

#include <string>
#include <vector>

#include "manifest.h"

namespace pack {

// Two tab-separated tables under a short heading: one row per animal, then one
// per other file of the pack (fonts: the system font the app looks up).
std::string creditsTable(const std::vector<AnimalRow>& animals, const std::vector<SourceRow>& sources);

}  // namespace pack
