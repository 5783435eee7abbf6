// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/texture.h"

#include <stb/stb_image.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/picture/picture_file.h"
#include "engine/services/file_read.h"

namespace engine {

namespace {

// Pictures of the app are a few megabytes; their pixels at most 8192 x 8192.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} << 20;
constexpr long long kMaxPicturePixels = 8192LL * 8192LL;

bool decode(const std::string& path, Pixels* out, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!readRegularFile(path, kMaxPictureFileBytes, bytes, error)) return false;
    int w = 0, h = 0, n = 0;
    const int size = static_cast<int>(bytes.size());
    if (stbi_info_from_memory(bytes.data(), size, &w, &h, &n) != 0 &&
        static_cast<long long>(w) * h > kMaxPicturePixels) {
        if (error) *error = "cannot read picture " + path + ": larger than 8192 x 8192 pixels";
        return false;
    }
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), size, &w, &h, &n, 4);
    if (!pixels) {
        if (error) *error = "cannot read picture " + path + ": " + stbi_failure_reason();
        return false;
    }
    out->width = w;
    out->height = h;
    out->rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace

TexturePtr loadTexture(const std::string& path, std::string* error) {
    Pixels pixels;
    if (!decode(path, &pixels, error)) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->name = path;
    texture->width = pixels.width;
    texture->height = pixels.height;
    texture->rgba = std::move(pixels.rgba);
    return texture;
}

TexturePtr openTexture(const std::string& path, const std::string& preparedPath, std::string* error) {
    auto texture = std::make_shared<Texture>();
    texture->name = path;
    // Prepared levels whose header is damaged are passed over for the picture
    // itself, as those whose body is damaged are when they are read.
    PreparedSize size;
    if (!preparedPath.empty() && isRegularFile(preparedPath) &&
        readPreparedSize(preparedPath, &size, nullptr)) {
        texture->preparedFile = preparedPath;
        texture->width = size.width;
        texture->height = size.height;
    }
    int w = 0, h = 0, n = 0;
    // Only a regular file is handed to the picture reader, which would wait on a FIFO.
    if (!isRegularFile(path)) {
        if (texture->preparedFile.empty()) {
            if (error) *error = "cannot read picture " + path + ": not a regular file";
            return nullptr;
        }
    } else if (stbi_info(path.c_str(), &w, &h, &n) != 0) {
        texture->file = path;
        texture->width = w;
        texture->height = h;
    } else if (texture->preparedFile.empty()) {
        if (error) *error = "cannot read picture " + path + ": " + stbi_failure_reason();
        return nullptr;
    }
    return texture;
}

bool textureLevels(const Texture& picture, int width, int height, std::vector<Pixels>* levels,
                   std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "picture " + picture.name + " asked for at no size";
        return false;
    }
    std::string why;
    if (!picture.preparedFile.empty() && checkListedFile(picture.preparedFile, &why)) {
        PreparedSize size;
        if (readPreparedSize(picture.preparedFile, &size, &why) && size.width == width &&
            size.height == height && readPreparedPicture(picture.preparedFile, levels, &why))
            return true;
    }
    Pixels straight;
    if (!picture.rgba.empty()) {
        straight = {picture.width, picture.height, picture.rgba};
    } else if (!picture.file.empty()) {
        if (!decode(picture.file, &straight, &why)) straight = {};
    }
    if (!hasValidPixels(straight)) {
        if (error)
            *error =
                "picture " + picture.name + " has no usable pixels" + (why.empty() ? "" : " (" + why + ")");
        return false;
    }
    *levels = uploadLevels(std::move(straight), width, height);
    return true;
}

}  // namespace engine
