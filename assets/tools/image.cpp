// SPDX-License-Identifier: GPL-3.0-or-later
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace pack {

namespace {

// Implements the picture operations on premultiplied float pixels, from decoding a file to writing
// a PNG. loadImage brings 8-bit data in through fromRgba8, which multiplies colour by alpha, and
// savePng goes out through toRgba8, which divides it back out. The operations between them, such
// as crop, resize, blur and silhouette, return new images and leave their input alone; drawOver
// changes its target through blend. Code that writes pixels has to keep each colour part between 0
// and the pixel's alpha, since blend and toRgba8 rely on it.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the cast in range, and rounding makes 8-bit values survive the trip through
// float: 0.5 gives 127.5, which rounds to 128.
unsigned char toByte(float v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Colour> parseColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float parts[4] = {0, 0, 0, 1};
    // Steps over one pair of digits at a time. Seven characters give i = 0, 2, 4 and leave alpha
    // at its preset 1; nine add i = 6 for alpha. "#FF8000" becomes 1, 128/255 and 0.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hexDigit(text[i + 1]);
        const int lo = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Colour{parts[0], parts[1], parts[2], parts[3]};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range run past the two colours.
Colour mix(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Pixels start as transparent black. Both sizes must be zero or more, because they are cast to an
// unsigned type before the multiplication.
Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

void Image::blend(int x, int y, const Pixel& p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || p.a <= 0.0f) return;
    Pixel& d = at(x, y);
    // What the new pixel leaves uncovered. Its colour is already multiplied by its alpha, so it is
    // added as it is: alpha 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1.
    const float k = 1.0f - p.a;
    d.r = p.r + d.r * k;
    d.g = p.g + d.g * k;
    d.b = p.b + d.b * k;
    d.a = p.a + d.a * k;
}

std::vector<unsigned char> Image::toRgba8() const {
    std::vector<unsigned char> out(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Pixel& p = pixels_[i];
        // Nearly transparent pixels have no usable colour to recover, so they are written as black
        // instead of dividing by almost zero.
        const float inv = p.a > 1e-6f ? 1.0f / p.a : 0.0f;
        out[i * 4 + 0] = toByte(p.r * inv);
        out[i * 4 + 1] = toByte(p.g * inv);
        out[i * 4 + 2] = toByte(p.b * inv);
        out[i * 4 + 3] = toByte(p.a);
    }
    return out;
}

Image Image::fromRgba8(const unsigned char* rgba, int width, int height) {
    Image image(width, height);
    for (size_t i = 0; i < image.pixels_.size(); ++i) {
        const float a = static_cast<float>(rgba[i * 4 + 3]) / 255.0f;
        image.pixels_[i] = {static_cast<float>(rgba[i * 4 + 0]) / 255.0f * a,
                            static_cast<float>(rgba[i * 4 + 1]) / 255.0f * a,
                            static_cast<float>(rgba[i * 4 + 2]) / 255.0f * a, a};
    }
    return image;
}

Image loadImage(const std::filesystem::path& path, std::string* error) {
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes stb expand grey and RGB files to RGBA, the layout fromRgba8
    // reads; n still receives the file's own channel count. The buffer belongs to stb and is freed
    // once the pixels are copied.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (data == nullptr) {
        if (error != nullptr) *error = "cannot read picture " + path.string() + ": " + stbi_failure_reason();
        return {};
    }
    Image image = Image::fromRgba8(data, w, h);
    stbi_image_free(data);
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& path, std::string* error) {
    const std::vector<unsigned char> bytes = image.toRgba8();
    if (stbi_write_png(path.c_str(), image.width(), image.height(), 4, bytes.data(), image.width() * 4) ==
        0) {
        if (error != nullptr) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

Rect opaqueBounds(const Image& image, float alphaThreshold) {
    // The corners start inside out, so the first pixel found sets all four. If none is found, x1
    // stays -1 and the result is a rectangle of zero size.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a > alphaThreshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The rectangle must lie within the image, because at() does no range check.
Image crop(const Image& image, const Rect& r) {
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) out.at(x, y) = image.at(r.x + x, r.y + y);
    }
    return out;
}

Image resize(const Image& image, int width, int height) {
    Image out(width, height);
    // This test has to come before at(0, 0) is used below, as an image without pixels has no first
    // element to point to.
    if (image.empty() || width <= 0 || height <= 0) return out;
    // Strides of 0 mean tightly packed rows, and 4, 3 means four channels with alpha at index 3.
    // The premultiplied flag stops stb from weighting colour by alpha a second time, and the
    // linear colour space makes it filter the stored values without converting them.
    stbir_resize_float_generic(&image.at(0, 0).r, image.width(), image.height(), 0, &out.at(0, 0).r, width,
                               height, 0, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    // Cubic filters ring a little; keep every pixel a valid premultiplied value.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel& p = out.at(x, y);
            // Alpha goes first because the clamped value is the upper limit for the three colours.
            p.a = std::clamp(p.a, 0.0f, 1.0f);
            p.r = std::clamp(p.r, 0.0f, p.a);
            p.g = std::clamp(p.g, 0.0f, p.a);
            p.b = std::clamp(p.b, 0.0f, p.a);
        }
    }
    return out;
}

void drawOver(Image& dst, const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy) {
        for (int sx = 0; sx < src.width(); ++sx) dst.blend(x + sx, y + sy, src.at(sx, sy));
    }
}

namespace {

// One box pass along rows (horizontal) or columns, with clamped edges.
Image boxPass(const Image& in, int radius, bool horizontal) {
    Image out(in.width(), in.height());
    const int len = horizontal ? in.width() : in.height();
    const int lines = horizontal ? in.height() : in.width();
    // The window covers the pixel itself and radius neighbours on each side; a radius of 2
    // averages 5 samples.
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        auto get = [&](int i) -> const Pixel& {
            i = std::clamp(i, 0, len - 1);
            return horizontal ? in.at(i, line) : in.at(line, i);
        };
        Pixel sum;
        // Fills the window for position 0. Indexes below 0 repeat the edge pixel, so edges do not
        // fade towards transparent.
        for (int i = -radius; i <= radius; ++i) {
            const Pixel& p = get(i);
            sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a;
        }
        for (int i = 0; i < len; ++i) {
            Pixel& o = horizontal ? out.at(i, line) : out.at(line, i);
            o = {sum.r * norm, sum.g * norm, sum.b * norm, sum.a * norm};
            // Slides the window by one: add the sample entering on the right, take off the one
            // leaving on the left. With radius 1 at i = 0 the window -1..1 becomes 0..2. The cost
            // per pixel thus does not grow with the radius.
            const Pixel& add = get(i + radius + 1);
            const Pixel& sub = get(i - radius);
            sum.r += add.r - sub.r, sum.g += add.g - sub.g, sum.b += add.b - sub.b, sum.a += add.a - sub.a;
        }
    }
    return out;
}

}  // namespace

Image blur(const Image& image, int radius) {
    if (radius <= 0 || image.empty()) return image;
    // Three passes together reach three times as far as one, so each gets half the radius: 8 gives
    // passes of 4, reaching 12 pixels. A radius of 1 would halve to 0 and do nothing, hence the
    // minimum.
    const int pass = std::max(1, radius / 2);
    Image out = image;
    for (int i = 0; i < 3; ++i) out = boxPass(boxPass(out, pass, true), pass, false);
    return out;
}

Image silhouette(const Image& image, const Colour& c) {
    Image out(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The scaled alpha also multiplies the colour below, which keeps the result
            // premultiplied.
            const float a = image.at(x, y).a * c.a;
            out.at(x, y) = {c.r * a, c.g * a, c.b * a, a};
        }
    }
    return out;
}

Image mirrored(const Image& image) {
    Image out(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) out.at(image.width() - 1 - x, y) = image.at(x, y);
    }
    return out;
}

}  // namespace pack
