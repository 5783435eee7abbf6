#pragma once
// CPU preparation of pictures before upload: the renderer keeps every picture
// with premultiplied alpha, so mipmaps and blending never bleed the colour of
// transparent pixels into the edges. Resampling and mipmaps are made here
// rather than by the GL driver, which on a software renderer is far slower.

#include <cstdint>
#include <vector>

#include "engine/texture.h"

namespace engine::gl {

// RGBA8 pixels, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// True when the picture's pixel buffer matches its size (bad data otherwise).
bool hasValidPixels(const Texture& picture);

// The picture's pixels with each colour multiplied by its alpha.
Pixels premultiplied(const Texture& picture);

// Resampled to width x height: an area average when shrinking, linear when growing.
Pixels resampled(const Pixels& source, int width, int height);

// The next mipmap level: half the size (at least 1), each pixel the average of those it covers.
Pixels halved(const Pixels& source);

// The picture and every mipmap level below it, down to 1 x 1.
std::vector<Pixels> mipChain(Pixels base);

}  // namespace engine::gl
