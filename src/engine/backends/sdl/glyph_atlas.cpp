// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/glyph_atlas.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "engine/text/rasterizer.h"

namespace engine::gl {
namespace {

// Empty pixels between neighbours, so linear filtering never picks up the next glyph.
constexpr int kPadding = 1;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    // The chain counts by its address, so a chain must outlive its glyphs here; another one
    // created at the same address would be given the old glyphs.
    std::size_t h = std::hash<const void*>()(k.chain);
    h = h * 1000003u ^ static_cast<std::size_t>(k.face);
    h = h * 1000003u ^ static_cast<std::size_t>(k.glyphId);
    h = h * 1000003u ^ static_cast<std::size_t>(k.pixelSize);
    return h;
}

GlyphAtlas::GlyphAtlas(int size, int maxSize)
    : size_(size), maxSize_(std::max(size, maxSize)), pixels_(static_cast<std::size_t>(size) * size, 0) {
    assert(size > 0);
    // Marked as resized from the start, so the first upload creates the texture even when there
    // are no glyphs yet.
    changes_ = {0, 0, true};
}

// The pointer stays good until clear(), since an unordered_map does not move its elements when it
// grows. Blank glyphs are cached too, with a width of 0 and no place in the image. A glyph that
// finds no room is not cached, so a later call tries again.
const AtlasGlyph* GlyphAtlas::find(const text::FontChain& chain, int face, std::uint32_t glyphId,
                                   int pixelSize) {
    const Key key{&chain, face, glyphId, pixelSize};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    const text::GlyphBitmap bitmap = text::rasterizeGlyph(chain, face, glyphId, pixelSize);
    AtlasGlyph glyph;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.height > 0) {
        int x = 0, y = 0;
        // place() may grow the image and change size_, so the copy below has to come after it. The
        // padding to the right and below is never written and stays zero.
        if (!place(bitmap.width + kPadding, bitmap.height + kPadding, &x, &y)) return nullptr;
        glyph.x = x;
        glyph.y = y;
        glyph.width = bitmap.width;
        glyph.height = bitmap.height;
        for (int row = 0; row < bitmap.height; ++row) {
            const auto* src = bitmap.alpha.data() + static_cast<std::ptrdiff_t>(row) * bitmap.width;
            std::copy(src, src + bitmap.width,
                      pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * size_ + x);
        }
        markRows(y, y + bitmap.height);
    }
    return &glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::place(int w, int h, int* x, int* y) {
    if (w > maxSize_ || h > maxSize_) return false;
    for (;;) {
        // The lowest shelf that fits and wastes little height; else a new shelf.
        Shelf* best = nullptr;
        // A shelf may be up to a third plus 2 pixels taller than the bitmap: for h = 21 that is 21
        // + 7 + 2 = 30.
        for (Shelf& s : shelves_) {
            if (s.height >= h && s.height <= h + h / 3 + 2 && s.x + w <= size_ &&
                (!best || s.height < best->height))
                best = &s;
        }
        if (best) {
            *x = best->x;
            *y = best->y;
            best->x += w;
            return true;
        }
        const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (top + h <= size_ && w <= size_) {
            shelves_.push_back({top, h, w});
            *x = 0;
            *y = top;
            return true;
        }
        if (size_ >= maxSize_) return false;
        // Growing adds width to the existing shelves as well as height below them, so the search
        // starts again. The loop ends because size_ rises until it reaches maxSize_.
        grow();
    }
}

void GlyphAtlas::grow() {
    const int bigger = std::min(maxSize_, size_ * 2);
    std::vector<std::uint8_t> next(static_cast<std::size_t>(bigger) * bigger, 0);
    // The row length changes with the size, so the rows are copied one by one.
    for (int row = 0; row < size_; ++row) {
        const auto src = pixels_.begin() + static_cast<std::ptrdiff_t>(row) * size_;
        std::copy(src, src + size_, next.begin() + static_cast<std::ptrdiff_t>(row) * bigger);
    }
    pixels_ = std::move(next);
    size_ = bigger;
    // Places handed out keep their pixel coordinates; the whole image is sent again.
    changes_ = {0, size_, true};
}

// Keeps the grown size. The pixels are zeroed because new glyphs land at other places and rely on
// empty padding.
void GlyphAtlas::clear() {
    glyphs_.clear();
    shelves_.clear();
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    ++generation_;
    // A resize not yet taken must survive, or the texture would keep its old size.
    changes_ = {0, size_, changes_.resized};
}

void GlyphAtlas::markRows(int first, int end) {
    // An equal first and end row means nothing is pending. Otherwise the range widens to span
    // both: rows 10 to 20 and 50 to 60 become 10 to 60.
    if (changes_.firstRow == changes_.endRow) {
        changes_.firstRow = first;
        changes_.endRow = end;
    } else {
        changes_.firstRow = std::min(changes_.firstRow, first);
        changes_.endRow = std::max(changes_.endRow, end);
    }
}

// Each change is handed out once, so the caller has to upload what it gets.
GlyphAtlas::Changes GlyphAtlas::takeChanges() {
    const Changes out = changes_;
    changes_ = {0, 0, false};
    return out;
}

}  // namespace engine::gl
