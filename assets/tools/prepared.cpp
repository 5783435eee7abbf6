// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepared.h"

#include <stb/stb_image.h>

#include "engine/picture/picture_file.h"

namespace pack {

bool writePreparedLevels(const std::filesystem::path& picture, const std::filesystem::path& out, int width,
                         int height, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The 4 asks for four channels whatever the file holds, which the size computed below depends
    // on.
    unsigned char* data = stbi_load(picture.c_str(), &w, &h, &n, 4);
    if (data == nullptr) {
        *error = "cannot read picture " + picture.string() + ": " + stbi_failure_reason();
        return false;
    }
    // The factors are widened before multiplying so that a large picture cannot overflow int. A
    // 256 x 256 picture takes 262144 bytes.
    engine::Pixels straight{
        w, h, {data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4}};
    // The pixels have been copied into `straight`, so the decoder's buffer can go.
    stbi_image_free(data);
    // Width and height fall back to the picture's own size separately.
    return engine::writePreparedPicture(
        out.string(),
        engine::uploadLevels(std::move(straight), width > 0 ? width : w, height > 0 ? height : h), error);
}

std::filesystem::path preparedPath(const std::filesystem::path& picture) {
    std::filesystem::path out = picture;
    out.replace_extension(".mips");
    return out;
}

}  // namespace pack
