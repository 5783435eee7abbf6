// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/rasterizer.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "engine/text/face_set.h"

namespace engine::text {
namespace {

constexpr int kMaxPixelSize = 2048;

}  // namespace

GlyphBitmap rasterizeGlyph(const FontChain& chain, int face, std::uint32_t glyphId, int pixelSize) {
    GlyphBitmap out;
    FaceSet& faces = chain.faces();
    assert(face >= 0 && face < faces.count());
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize) return out;
    FT_Face ft = faces.sizedFace(face, pixelSize);
    if (ft == nullptr || glyphId >= static_cast<std::uint32_t>(ft->num_glyphs)) return out;
    // Light hinting only moves outlines vertically, so the unhinted advances of
    // layout still match; embedded bitmaps are skipped for the same reason.
    if (FT_Load_Glyph(ft, glyphId, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = ft->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return out;

    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.alpha.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // A negative pitch means the rows are stored bottom row first.
    const int pitch = bitmap.pitch;
    const unsigned char* row = bitmap.buffer;
    if (pitch < 0) row += static_cast<std::ptrdiff_t>(-pitch) * (out.height - 1);
    for (int y = 0; y < out.height; ++y, row += pitch) {
        std::copy(row, row + out.width, out.alpha.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}

}  // namespace engine::text
