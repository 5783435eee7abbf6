// SPDX-License-Identifier: GPL-3.0-or-later
// Where an animal's picture comes from, as its manifest row names it: an
// emoji of the colour emoji font, a PNG of a Debian package, an icon of an
// npm icon set, or one of the project's own drawings in assets/art.
#pragma once

#include <filesystem>
#include <string>

#include "emoji.h"
#include "icon_sets.h"
#include "image.h"

namespace pack {

// Vector pictures are drawn this large before the card crops and scales them.
inline constexpr int kVectorPictureSize = 512;

struct PictureSources {
    const EmojiFont& emoji;
    const IconSets& icons;
    std::filesystem::path artDir;  // assets/art
};

// "art:tapir.svg" -> "tapir.svg"; empty unless the name is a plain file name
// (a-z, 0-9, '-', '_') ending in .svg.
std::string artFileName(const std::string& picture);

// The source picture before any touch-up; empty and *error set when it cannot be had.
Image loadPicture(const std::string& picture, const PictureSources& sources, std::string* error);

}  // namespace pack
