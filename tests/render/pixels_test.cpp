// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU side of uploads: premultiplied alpha, resampling to a card layer, the
// mipmap chain, and packing glyphs into the atlas without overlap.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/backends/sdl/glyph_atlas.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/picture/picture_pixels.h"
#include "engine/text/font_chain.h"
#include "engine/text/layout.h"
#include "engine/text/rasterizer.h"

namespace engine::gl {
namespace {

// Checks picture processing and glyph packing without opening a window. The picture tests build
// small two-coloured pictures with filled(), pass them through one processing step and read single
// pixels back with at(), so the expected values can be worked out by hand. The atlas tests take
// glyph ids from a laid-out text and ask the atlas for them until it has to grow or is full.
// Columns below w / 2 get the left colour, so a picture of width 1 shows only the right one.
Pixels filled(int w, int h, std::array<std::uint8_t, 4> left, std::array<std::uint8_t, 4> right) {
    Pixels p{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto& c = x < w / 2 ? left : right;
            p.rgba.insert(p.rgba.end(), c.begin(), c.end());
        }
    return p;
}

// Channels are widened to int so that a failed comparison prints plain numbers instead of
// characters. x and y must lie inside the picture.
std::array<int, 4> at(const Pixels& p, int x, int y) {
    const auto* c = p.rgba.data() + (static_cast<std::size_t>(y) * p.width + x) * 4;
    return {c[0], c[1], c[2], c[3]};
}

TEST(PicturePixels, PremultiplyScalesColourByAlpha) {
    struct Case {
        std::array<std::uint8_t, 4> in;
        std::array<int, 4> out;
    };
    // At alpha 128 a colour c becomes c * 128 / 255: 200 gives 100.4, 100 gives 50.2 and 50 gives
    // 25.1. Alpha itself stays, and alpha 0 must wipe the colour.
    const Case cases[] = {{{200, 100, 50, 255}, {200, 100, 50, 255}},
                          {{200, 100, 50, 128}, {100, 50, 25, 128}},
                          {{255, 255, 255, 0}, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        const Pixels p = premultiplied({1, 1, {c.in.begin(), c.in.end()}});
        EXPECT_EQ(at(p, 0, 0), c.out)
            << "from " << int{c.in[0]} << "," << int{c.in[1]} << "," << int{c.in[2]} << "," << int{c.in[3]};
    }
}

TEST(PicturePixels, ResamplingKeepsColoursEdgesAndTransparency) {
    // Opaque red | clear, 320 wide, to a 256 layer: the halves stay where they were.
    const Pixels source = filled(320, 320, {255, 0, 0, 255}, {0, 0, 0, 0});
    const Pixels layer = resampled(source, 256, 256);
    ASSERT_EQ(layer.width, 256);
    ASSERT_EQ(layer.height, 256);
    EXPECT_EQ(at(layer, 10, 10), (std::array<int, 4>{255, 0, 0, 255}));
    // A layer pixel spans 320 / 256 = 1.25 source columns, so the source's edge at column 160
    // falls at 160 / 1.25 = 128. Pixels 127 and 128 touch it from either side and must not blend.
    EXPECT_EQ(at(layer, 127, 200), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(at(layer, 128, 200), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(at(layer, 250, 30), (std::array<int, 4>{0, 0, 0, 0}));
    // Growing a single pixel spreads it evenly.
    const Pixels grown = resampled(filled(1, 1, {10, 20, 30, 40}, {10, 20, 30, 40}), 4, 4);
    EXPECT_EQ(at(grown, 3, 3), (std::array<int, 4>{10, 20, 30, 40}));
}

TEST(PicturePixels, TheMipmapChainHalvesDownToOnePixelAveraging) {
    // Sizes halve rounding down, but not below 1: 6x3, 3x1, 1x1. Columns 0 to 2 are black and 3 to
    // 5 coloured, so pixel 1 of the next level averages columns 2 and 3: (0 + 200) / 2 = 100.
    const auto levels = mipChain(filled(6, 3, {0, 0, 0, 255}, {200, 100, 40, 255}));
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].width, 3);
    EXPECT_EQ(levels[1].height, 1);
    EXPECT_EQ(levels[2].width, 1);
    EXPECT_EQ(levels[2].height, 1);
    // The middle pixel of level 1 covers one black and one coloured column.
    EXPECT_EQ(at(levels[1], 1, 0), (std::array<int, 4>{100, 50, 20, 255}));
}

TEST(OpaqueBands, FindTheRowsAndColumnsThatHideWhatLiesBehind) {
    // A 10x8 panel with clear 2-pixel corners, one clear pixel inside, and a clear picture.
    Pixels panel{10, 8, std::vector<std::uint8_t>(10 * 8 * 4, 255)};
    const auto clear = [&](int x, int y) { panel.rgba[(static_cast<std::size_t>(y) * 10 + x) * 4 + 3] = 0; };
    for (int y : {0, 1, 6, 7})
        for (int x : {0, 1, 8, 9}) clear(x, y);
    OpaqueBands b = opaqueBands(panel);
    // Rows 2..5 are opaque; one row is given up on each side for filtering.
    EXPECT_FLOAT_EQ(b.rowFrom, 3.0f / 8);
    EXPECT_FLOAT_EQ(b.rowTo, 5.0f / 8);
    EXPECT_FLOAT_EQ(b.colFrom, 3.0f / 10);
    EXPECT_FLOAT_EQ(b.colTo, 7.0f / 10);
    // An opaque picture's bands reach its edges, where nothing lies beyond to filter in.
    b = opaqueBands({4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)});
    EXPECT_EQ(std::vector<float>({b.rowFrom, b.rowTo, b.colFrom, b.colTo}), std::vector<float>({0, 1, 0, 1}));
    // A hole in the middle leaves only the longer side of it.
    clear(4, 2);
    b = opaqueBands(panel);
    EXPECT_FLOAT_EQ(b.rowFrom, 4.0f / 8);
    EXPECT_FLOAT_EQ(b.rowTo, 5.0f / 8);
    b = opaqueBands({4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 0)});
    EXPECT_LE(b.rowTo, b.rowFrom);
    EXPECT_LE(b.colTo, b.colFrom);
}

TEST(GlyphAtlas, PacksManyGlyphsWithoutOverlapAndKeepsThemThroughGrowth) {
    std::string why;
    const auto chain = text::FontChain::load(text::defaultFaceFiles(true), &why);
    ASSERT_TRUE(chain) << why;
    const text::TextBlock block =
        text::layoutText(*chain, "The quick brown fox jumps over a lazy dog 0123456789", 60, 0);
    ASSERT_FALSE(block.lines.empty());

    GlyphAtlas atlas(128, 1024);  // starts small, so packing must grow it
    struct Placed {
        AtlasGlyph place;
        text::GlyphBitmap bitmap;
    };
    std::vector<Placed> placed;
    std::set<std::uint32_t> seen;
    for (int size : {60, 24}) {
        for (const text::PositionedGlyph& g : block.lines.front().glyphs) {
            // A repeated letter is taken once per size. Multiplying the id by 1000 keeps the sizes
            // apart: id 7 gives 7060 and 7024.
            if (!seen.insert(g.glyphId * 1000u + static_cast<std::uint32_t>(size)).second) continue;
            const AtlasGlyph* place = atlas.find(*chain, g.face, g.glyphId, size);
            ASSERT_NE(place, nullptr) << "atlas full at " << atlas.size();
            // The place is copied as first handed out, next to a bitmap rasterised apart from the
            // atlas. The checks below read with the final atlas.size() as row length, so growth
            // must have kept early places valid.
            placed.push_back({*place, text::rasterizeGlyph(*chain, g.face, g.glyphId, size)});
        }
    }
    EXPECT_GT(atlas.size(), 128) << "the atlas grew";
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& a = placed[i].place;
        // Each glyph's coverage sits where its place says, unchanged by later packing.
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                ASSERT_EQ(atlas.pixels()[static_cast<std::size_t>(a.y + y) * atlas.size() + a.x + x],
                          placed[i].bitmap.alpha[static_cast<std::size_t>(y) * a.width + x])
                    << "glyph " << i << " pixel " << x << "," << y;
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const AtlasGlyph& b = placed[j].place;
            // Boxes are apart when one ends at or before the other's start on either axis: x 0
            // with width 10 and x 10 merely touch. A glyph without width covers nothing and cannot
            // overlap.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart || a.width == 0 || b.width == 0)
                << "glyphs " << i << " and " << j << " overlap";
        }
    }
}

TEST(GlyphAtlas, AFullAtlasSaysSoAndStartsAfreshWhenCleared) {
    std::string why;
    const auto chain = text::FontChain::load(text::defaultFaceFiles(true), &why);
    ASSERT_TRUE(chain) << why;
    const text::TextBlock block = text::layoutText(*chain, "WMQ", 200, 0);
    GlyphAtlas atlas(256, 256);
    const AtlasGlyph* last = nullptr;
    int stored = 0;
    // Each size needs an entry of its own, so every round takes more space until find() returns
    // null.
    for (int size = 200; size < 240; ++size) {
        last = atlas.find(*chain, 0, block.lines.front().glyphs.front().glyphId, size);
        if (!last) break;
        ++stored;
    }
    EXPECT_EQ(last, nullptr) << "a 256 atlas cannot hold " << stored << " glyphs of 200 pixels";
    // Clearing must change the generation, the sign that earlier places no longer hold, and make
    // room for size 200 again.
    const auto generation = atlas.generation();
    atlas.clear();
    EXPECT_NE(atlas.generation(), generation);
    EXPECT_EQ(atlas.glyphCount(), 0u);
    EXPECT_NE(atlas.find(*chain, 0, block.lines.front().glyphs.front().glyphId, 200), nullptr);
}

}  // namespace
}  // namespace engine::gl
