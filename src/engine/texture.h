// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 2D picture, uploaded by a renderer on first use: either pixels kept in
// memory, or files that the renderer reads only when it uploads the picture,
// so that no decoded copy stays in memory afterwards.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/picture/picture_pixels.h"

namespace engine {

struct Texture {
    std::string name;  // asset name, for traces and logs
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first; empty when read from `file`
    std::string file;                // the picture (PNG or JPEG), read when it is uploaded
    std::string preparedFile;        // optional: its levels ready for upload at one size (picture_file.h)
    mutable std::uint32_t rendererId = 0;  // set by the renderer that uploaded it
};

using TexturePtr = std::shared_ptr<const Texture>;

// A picture held in memory of `width` x `height` pixels, every one clear
// (transparent black), for the program to draw into with setPixel.
inline std::shared_ptr<Texture> blankPicture(std::string name, int width, int height) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = width;
    t->height = height;
    t->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return t;
}

// Sets the pixel at (x, y) of a picture held in memory, each of red, green,
// blue and alpha from 0 to 1 (as pictures drawn by the program are made).
inline void setPixel(Texture& t, int x, int y, float red, float green, float blue, float alpha) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4;
    t.rgba[i + 0] = static_cast<std::uint8_t>(std::lround(red * 255));
    t.rgba[i + 1] = static_cast<std::uint8_t>(std::lround(green * 255));
    t.rgba[i + 2] = static_cast<std::uint8_t>(std::lround(blue * 255));
    t.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
}

// Loads a PNG or JPEG file into memory; returns null and fills `error` when it cannot.
TexturePtr loadTexture(const std::string& path, std::string* error);

// A picture read from its files when a renderer uploads it: `path` (PNG or
// JPEG) and, when `preparedPath` names an existing file, its prepared levels
// (at the picture's size, or at the card-layer size). Only the headers are read
// now, for the size (the picture's; the prepared one's when `path` is missing);
// null with a reason when neither file gives one.
TexturePtr openTexture(const std::string& path, const std::string& preparedPath, std::string* error);

// The levels a renderer uploads for the picture drawn at width x height: the
// prepared file's when it holds that size, else made from the pixels
// (premultiplied, resampled, mipmapped). May run on any thread. False with a
// reason when the picture has no usable pixels.
bool textureLevels(const Texture& picture, int width, int height, std::vector<Pixels>* levels,
                   std::string* error);

}  // namespace engine
