// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CPU preparation of pictures before upload: the renderer keeps every picture
// with premultiplied alpha, so mipmaps and blending never bleed the colour of
// transparent pixels into the edges. Resampling and mipmaps are made here
// rather than by the GL driver, which on a software renderer is far slower;
// the asset pack tool makes the same levels ahead of time (picture_file.h).

#include <cstdint>
#include <vector>

namespace engine {

// RGBA8 pixels, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// True when the pixel buffer matches the size (bad data otherwise).
bool hasValidPixels(const Pixels& pixels);

// Straight pixels with each colour multiplied by its alpha.
Pixels premultiplied(Pixels straight);

// Resampled to width x height: an area average when shrinking, linear when growing.
Pixels resampled(const Pixels& source, int width, int height);

// The next mipmap level: half the size (at least 1), each pixel the average of those it covers.
Pixels halved(const Pixels& source);

// The picture and every mipmap level below it, down to 1 x 1.
std::vector<Pixels> mipChain(Pixels base);

// What the renderer uploads for a straight picture shown at width x height:
// premultiplied, resampled to that size, with its mipmap chain.
std::vector<Pixels> uploadLevels(Pixels straight, int width, int height);

}  // namespace engine
