// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures stored ready for upload next to the pack's PNG and JPEG files: the
// levels the app's renderer would make from them (premultiplied, resampled,
// mipmapped), so the app reads them instead of decoding and preparing.
#pragma once

#include <filesystem>
#include <string>

namespace pack {

// The card pictures' prepared size: the side of the renderer's card layers.
inline constexpr int kCardLayerSize = 256;

// Decodes `picture` as the app does and writes its levels at width x height
// (0 x 0: its own size) to `out`.
bool writePreparedLevels(const std::filesystem::path& picture, const std::filesystem::path& out, int width,
                         int height, std::string* error);

// Where the prepared levels of a pack picture go: the same name with ".mips".
std::filesystem::path preparedPath(const std::filesystem::path& picture);

}  // namespace pack
