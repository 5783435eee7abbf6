// SPDX-License-Identifier: GPL-3.0-or-later
// A contact sheet of the animal cards, for judging the whole set by eye: every
// card at full size with its index and English name, then every card again at
// about the size the globe shows it, on the night sky's blue; and a second
// sheet that sets the animals a child could mix up side by side.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "image.h"
#include "manifest.h"

namespace pack {

// The cards must be in animal order, one per row of `animals`; labels use `font`.
Image makeContactSheet(const std::vector<AnimalRow>& animals, const std::vector<Image>& cards,
                       const std::filesystem::path& font);

// Animals that look alike, by the English key of the names table (a key names
// every row that has it: both elephants).
struct LookAlikeGroup {
    std::string title;
    std::vector<std::string> keys;
};
const std::vector<LookAlikeGroup>& lookAlikeGroups();

// One row per group: its cards at full size with index and name, then the same
// cards at globe size on the sky's blue. A key no row has is left out.
Image makeLookAlikeSheet(const std::vector<AnimalRow>& animals, const std::vector<Image>& cards,
                         const std::filesystem::path& font);

}  // namespace pack
