// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/picture/picture_pixels.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Turns straight RGBA pictures into the premultiplied levels the renderer uploads. uploadLevels()
// is the whole path: premultiply, resample to the shown size if that differs, then halve
// repeatedly down to 1 x 1. Resampling is separable, so one list of weighted source positions
// serves all rows and another all columns. Every step gives the four channels the same weights, so
// a colour that starts no larger than its alpha stays so. No state is kept between calls.
struct Tap {
    int index;
    float weight;
};

// For each output position, the source positions it reads and their weights
// (summing to 1): taps [first[i], first[i + 1]) of `list`.
struct Taps {
    std::vector<Tap> list;
    std::vector<std::size_t> first;
};

// Shrinking 5 to 2 gives scale 2.5: output 0 covers [0, 2.5) and reads sources 0, 1 and 2 with
// weights 0.4, 0.4 and 0.2. Growing reads exactly two neighbours per output.
Taps taps(int sourceSize, int outputSize) {
    Taps out;
    out.first.reserve(static_cast<std::size_t>(outputSize) + 1);
    const float scale = static_cast<float>(sourceSize) / static_cast<float>(outputSize);
    for (int i = 0; i < outputSize; ++i) {
        out.first.push_back(out.list.size());
        if (scale >= 1.0f) {
            // The share of each source pixel that the output pixel covers.
            const float begin = static_cast<float>(i) * scale, end = begin + scale;
            // The bound on s matters because rounding in begin + scale can put end slightly past
            // the last source pixel.
            for (int s = static_cast<int>(begin); s < sourceSize && static_cast<float>(s) < end; ++s) {
                const float covered =
                    std::min(end, static_cast<float>(s + 1)) - std::max(begin, static_cast<float>(s));
                if (covered > 0) out.list.push_back({s, covered / scale});
            }
        } else {
            // Pixel centres lie at half positions, hence the two 0.5 shifts. Growing 2 to 4,
            // output 0 has centre -0.25, so left is -1 and t is 0.75; clamping sends both taps to
            // source 0, and their weights still sum to 1.
            const float centre = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
            const int left = static_cast<int>(std::floor(centre));
            const float t = centre - static_cast<float>(left);
            out.list.push_back({std::clamp(left, 0, sourceSize - 1), 1.0f - t});
            out.list.push_back({std::clamp(left + 1, 0, sourceSize - 1), t});
        }
    }
    // The closing entry gives the last output position its end, since readers look up first[i +
    // 1].
    out.first.push_back(out.list.size());
    return out;
}

}  // namespace

// Signs are checked before the casts, which would turn a negative size into a huge one;
// multiplying as size_t avoids int overflow. A 3 x 2 picture needs 24 bytes.
bool hasValidPixels(const Pixels& pixels) {
    return pixels.width > 0 && pixels.height > 0 &&
           pixels.rgba.size() ==
               static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4;
}

// Works in place on the moved-in buffer. Adding 127 before dividing rounds to nearest: colour 200
// at alpha 128 becomes 25727 / 255 = 100. Alpha 255 would leave the colour unchanged, so those
// pixels are skipped.
Pixels premultiplied(Pixels straight) {
    assert(hasValidPixels(straight));
    Pixels out = std::move(straight);
    auto& p = out.rgba;
    for (std::size_t i = 0; i < p.size(); i += 4) {
        const unsigned a = p[i + 3];
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>((p[i + c] * a + 127) / 255);
    }
    return out;
}

Pixels resampled(const Pixels& source, int width, int height) {
    assert(width > 0 && height > 0 && source.width > 0 && source.height > 0);
    if (width == source.width && height == source.height) return source;
    const Taps columns = taps(source.width, width);
    const Taps rows = taps(source.height, height);
    // Across first, into floats; then down, back to bytes.
    const auto sw = static_cast<std::size_t>(source.width);
    const auto w = static_cast<std::size_t>(width);
    // The intermediate has the new width but still the source height. Keeping floats means
    // rounding happens only once, after the second pass.
    std::vector<float> across(w * static_cast<std::size_t>(source.height) * 4);
    for (std::size_t y = 0; y < static_cast<std::size_t>(source.height); ++y) {
        const std::uint8_t* in = source.rgba.data() + y * sw * 4;
        float* out = across.data() + y * w * 4;
        for (std::size_t x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (std::size_t k = columns.first[x]; k < columns.first[x + 1]; ++k) {
                const Tap& t = columns.list[k];
                const std::uint8_t* px = in + static_cast<std::size_t>(t.index) * 4;
                r += t.weight * px[0];
                g += t.weight * px[1];
                b += t.weight * px[2];
                a += t.weight * px[3];
            }
            out[x * 4] = r;
            out[x * 4 + 1] = g;
            out[x * 4 + 2] = b;
            out[x * 4 + 3] = a;
        }
    }
    Pixels result{width, height, std::vector<std::uint8_t>(w * static_cast<std::size_t>(height) * 4)};
    std::vector<float> row(w * 4);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        // The row accumulates over its taps, so it must start from zero for each output row.
        std::fill(row.begin(), row.end(), 0.0f);
        for (std::size_t k = rows.first[y]; k < rows.first[y + 1]; ++k) {
            const Tap& t = rows.list[k];
            const float* in = across.data() + static_cast<std::size_t>(t.index) * w * 4;
            for (std::size_t i = 0; i < w * 4; ++i) row[i] += t.weight * in[i];
        }
        std::uint8_t* out = result.rgba.data() + y * w * 4;
        for (std::size_t i = 0; i < w * 4; ++i)
            out[i] = static_cast<std::uint8_t>(std::min(row[i] + 0.5f, 255.0f));
    }
    return result;
}

// Sides are halved rounding down: a width of 5 gives 2 pixels, read from columns 0 to 3. The min()
// clamps take effect for a side of 1, where the single row or column is paired with itself.
Pixels halved(const Pixels& source) {
    const int width = std::max(1, source.width / 2), height = std::max(1, source.height / 2);
    Pixels out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const auto rowBytes = static_cast<std::size_t>(source.width) * 4;
    for (int y = 0; y < height; ++y) {
        // An odd last row or column is averaged with itself.
        const std::uint8_t* r0 = source.rgba.data() + static_cast<std::size_t>(2 * y) * rowBytes;
        const std::uint8_t* r1 =
            source.rgba.data() + static_cast<std::size_t>(std::min(2 * y + 1, source.height - 1)) * rowBytes;
        std::uint8_t* o = out.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const auto a = static_cast<std::size_t>(2 * x) * 4;
            const auto b = static_cast<std::size_t>(std::min(2 * x + 1, source.width - 1)) * 4;
            // The added 2 rounds to nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11.
            for (std::size_t c = 0; c < 4; ++c)
                o[static_cast<std::size_t>(x) * 4 + c] =
                    static_cast<std::uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2u) / 4u);
        }
    }
    return out;
}

// A 5 x 3 base yields 5 x 3, 2 x 1 and 1 x 1. A side that reaches 1 stays there while the other
// goes on shrinking.
std::vector<Pixels> mipChain(Pixels base) {
    std::vector<Pixels> levels;
    levels.push_back(std::move(base));
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(halved(levels.back()));
    return levels;
}

// Premultiplying must come first: averaging opaque red with a fully transparent green pixel would
// otherwise mix green into the result. The size test spares the copy resampled() returns for an
// equal size.
std::vector<Pixels> uploadLevels(Pixels straight, int width, int height) {
    Pixels base = premultiplied(std::move(straight));
    if (base.width != width || base.height != height) base = resampled(base, width, height);
    return mipChain(std::move(base));
}

}  // namespace engine
