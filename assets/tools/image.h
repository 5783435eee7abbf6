// SPDX-License-Identifier: GPL-3.0-or-later
// A small RGBA picture type for the pack builder: premultiplied float pixels
// (sRGB-encoded), so compositing and resampling need no special cases for
// transparent edges.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pack {

// A straight (not premultiplied) colour, each part 0..1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

// Parses "#RRGGBB" or "#RRGGBBAA"; nullopt on anything else.
std::optional<Colour> parseColour(const std::string& text);
Colour mix(const Colour& a, const Colour& b, float t);

// One premultiplied pixel.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Pixel& at(int x, int y) {
        return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    }
    const Pixel& at(int x, int y) const {
        return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    }
    // Source-over of a premultiplied pixel onto (x, y); out-of-range is ignored.
    void blend(int x, int y, const Pixel& p);

    // Straight 8-bit RGBA rows, as PNG encoders and decoders want them.
    std::vector<unsigned char> toRgba8() const;
    static Image fromRgba8(const unsigned char* rgba, int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// Loads a PNG or JPEG; an empty image and a message in *error when it cannot.
Image loadImage(const std::filesystem::path& path, std::string* error);
bool savePng(const Image& image, const std::filesystem::path& path, std::string* error);

// Smallest rectangle holding every pixel with alpha above the threshold.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};
Rect opaqueBounds(const Image& image, float alphaThreshold = 0.02f);
Image crop(const Image& image, const Rect& r);
// Resampled with a cubic filter (Catmull-Rom up, Mitchell down).
Image resize(const Image& image, int width, int height);
// Draws src onto dst with its top-left corner at (x, y).
void drawOver(Image& dst, const Image& src, int x, int y);
// Separable box blur applied three times (close to a Gaussian of the given radius).
Image blur(const Image& image, int radius);
// Every pixel's colour replaced by `c`, alpha scaled by `c.a` (for shadows and glows).
Image silhouette(const Image& image, const Colour& c);
// Mirrors left to right.
Image mirrored(const Image& image);

}  // namespace pack
