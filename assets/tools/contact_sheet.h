// SPDX-License-Identifier: GPL-3.0-or-later
// A contact sheet of the animal cards, for judging the whole set by eye: every
// card at full size with its index and English name, then every card again at
// about the size the globe shows it, on the night sky's blue.
#pragma once

#include <filesystem>
#include <vector>

#include "image.h"
#include "manifest.h"

namespace pack {

// The cards must be in animal order, one per row of `animals`; labels use `font`.
Image makeContactSheet(const std::vector<AnimalRow>& animals, const std::vector<Image>& cards,
                       const std::filesystem::path& font);

}  // namespace pack
