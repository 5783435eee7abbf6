// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading many pictures at once for upload: the levels are read (or made) on
// worker threads, and each picture is stored on the calling thread, which owns
// the GL context, as soon as it is ready. The pictures being read or waiting
// take at most about 4 MiB at a time, each is freed once stored, and the large
// ones are streamed in pieces, so the first frame's hundred uploads neither run
// one after another nor pile up in memory.

#include <functional>
#include <string>
#include <vector>

#include "engine/picture/picture_file.h"
#include "engine/texture.h"

namespace engine::gl {

struct PictureUpload {
    TexturePtr picture;
    int width = 0;  // the size it is uploaded at
    int height = 0;
    // Called on the calling thread with the levels, or with none and the reason
    // when the picture has no usable pixels.
    std::function<void(const std::vector<Pixels>& levels, const std::string& error)> store;
    // Optional: stores rows as they are read. A large picture kept ready for
    // upload at this size is then read in pieces on a worker thread and each
    // piece stored on the calling thread, instead of being read whole (`store`
    // still gets its levels if the file is damaged).
    RowSink storeRows;
};

void runUploads(std::vector<PictureUpload>& uploads);

}  // namespace engine::gl
