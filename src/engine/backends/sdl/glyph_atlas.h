// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rasterised glyphs packed into one coverage image, keyed by font chain, face,
// glyph id and pixel size. The renderer mirrors the image in an R8 texture and
// uploads the rows that changed.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/font_chain.h"

namespace engine::gl {

struct AtlasGlyph {
    int x = 0, y = 0;           // top-left in the atlas, pixels
    int width = 0, height = 0;  // 0 for a blank glyph (a space)
    int left = 0, top = 0;      // bitmap offset from the pen position (top: up from the baseline)
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 1024, int maxSize = 4096);

    // The glyph's place, rasterised on first use; null when even the largest
    // atlas is full (clear() and lay the frame out again).
    const AtlasGlyph* find(const text::FontChain& chain, int face, std::uint32_t glyphId, int pixelSize);
    // Forgets every glyph; places handed out before are stale (see generation()).
    void clear();

    int size() const { return size_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::size_t glyphCount() const { return glyphs_.size(); }
    // Counts clears, so a cache of glyph places can tell when it went stale.
    std::uint32_t generation() const { return generation_; }

    // Rows [firstRow, endRow) changed since the last call; `resized` when the image grew.
    struct Changes {
        int firstRow = 0;
        int endRow = 0;
        bool resized = false;
    };
    Changes takeChanges();

private:
    struct Key {
        const text::FontChain* chain;
        int face;
        std::uint32_t glyphId;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Shelf {
        int y, height, x;
    };

    // A free spot for a w x h bitmap (padding included), growing the image if needed.
    bool place(int w, int h, int* x, int* y);
    void grow();
    void markRows(int first, int end);

    int size_;
    int maxSize_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::uint32_t generation_ = 0;
    Changes changes_;
};

}  // namespace engine::gl
