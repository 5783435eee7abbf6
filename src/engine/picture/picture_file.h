// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures stored ready for upload: premultiplied RGBA8 levels from the stored
// size down to 1 x 1 (as uploadLevels() makes them). The asset pack keeps its
// cards and big textures this way, so starting the app reads them (about as
// fast as copying memory) instead of decoding, resampling and mipmapping.
//
// Layout (little-endian): the magic "AGPX", u32 version (1), u32 width, u32
// height, u32 number of levels; a u64 checksum (FNV-1a over 64-bit words) of
// each level; then the levels' rows one after another, top row first.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/picture/picture_pixels.h"

namespace engine {

struct PreparedSize {
    int width = 0;
    int height = 0;
};

// Writes the levels (a whole chain, as mipChain() returns it). False with a reason on failure.
bool writePreparedPicture(const std::string& path, const std::vector<Pixels>& levels, std::string* error);

// The stored size, read from the header alone. False with a reason when the file is not one.
bool readPreparedSize(const std::string& path, PreparedSize* size, std::string* error);

// Reads every level. False with a reason when the file is missing, cut short or
// inconsistent (levels that do not halve, sizes that do not match).
bool readPreparedPicture(const std::string& path, std::vector<Pixels>* levels, std::string* error);

// Receives a level's rows [y, y + rows) of a level `width` x `height`, top row first.
using RowSink =
    std::function<void(int level, int width, int height, int y, int rows, const std::uint8_t* data)>;

// Reads the levels in pieces of about 1 MiB, handing each to `sink` as it is
// read, so that a large picture is never whole in memory. A level's checksum is
// known only once it is read: a damaged level stops the reading before its
// last piece (false, with a reason), after the earlier pieces were handed out.
bool streamPreparedPicture(const std::string& path, const RowSink& sink, std::string* error);

}  // namespace engine
