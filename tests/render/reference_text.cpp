// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/services/utf8.h"

namespace render_test {
namespace {

// Draws a text with HarfBuzz placing the glyphs and FreeType painting them, and measures how far
// two pictures of text differ. shape() turns a string into Placed glyphs, referenceInk()
// rasterises them into an Ink, and inkOf() makes the same kind of Ink from a rendered frame.
// cropped() cuts away the margins, which lets compareInk() lay two pictures corner to corner
// wherever the text stood. Positions count from the start of the line, not from the picture's
// edge.
struct Placed {
    unsigned glyph;
    float x, y;  // pen position plus offset, pixels; y up
};

// Returns one entry more than there are glyphs: the last carries the pen's end in x and must be
// popped before drawing. HarfBuzz gives glyphs in visual order, so the pen moves rightwards for
// right-to-left text too.
std::vector<Placed> shape(hb_font_t* font, std::string_view text, hb_direction_t direction,
                          const char* language) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, direction);
    if (language && *language) hb_buffer_set_language(buffer, hb_language_from_string(language, -1));
    // Guessing fills in only what is still unset, so it has to follow the direction and the
    // language.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<Placed> out;
    float pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        out.push_back({info[i].codepoint, pen + static_cast<float>(pos[i].x_offset) / 64.0f,
                       static_cast<float>(pos[i].y_offset) / 64.0f});
        pen += static_cast<float>(pos[i].x_advance) / 64.0f;
    }
    // The pen's end, for a caller that lines runs up.
    out.push_back({0, pen, 0});
    // info and pos point into the buffer, so it must outlive the loop.
    hb_buffer_destroy(buffer);
    return out;
}

std::string utf8Of(char32_t cp) {
    std::string s;
    engine::utf8::append(s, cp);
    return s;
}

}  // namespace

Ink referenceInk(const std::string& fontFile, std::string_view readingOrder, int pixelSize,
                 hb_direction_t direction, const char* language, bool shaped) {
    hb_blob_t* blob = hb_blob_create_from_file(fontFile.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    // 64 units make a pixel, which shape() divides out again: an advance of 1280 units is 20
    // pixels.
    hb_font_set_scale(font, pixelSize * 64, pixelSize * 64);

    std::vector<Placed> glyphs;
    if (shaped) {
        glyphs = shape(font, readingOrder, direction, language);
        glyphs.pop_back();
    } else {
        float pen = 0;
        for (char32_t cp : engine::utf8::decodeReplacing(readingOrder)) {
            std::vector<Placed> one = shape(font, utf8Of(cp), HB_DIRECTION_LTR, language);
            // The advance is read from the pen entry before that is dropped. After advances of 20
            // and 15 the third character starts at 35.
            const float advance = one.back().x;
            one.pop_back();
            for (Placed p : one) glyphs.push_back({p.glyph, p.x + pen, p.y});
            pen += advance;
        }
    }

    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    FT_Face ft = nullptr;
    FT_New_Face(library, fontFile.c_str(), 0, &ft);
    FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize));

    Ink ink;
    // 5 glyphs at size 40 give a picture of 360 x 160, with the origin at x 40 and the baseline at
    // row 100. Ink beyond the edges is cut off below.
    ink.width = pixelSize * (static_cast<int>(glyphs.size()) + 4);
    ink.height = pixelSize * 4;
    ink.coverage.assign(static_cast<std::size_t>(ink.width) * ink.height, 0);
    const float originX = static_cast<float>(pixelSize), baseline = static_cast<float>(pixelSize) * 2.5f;
    for (const Placed& g : glyphs) {
        if (FT_Load_Glyph(ft, g.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) continue;
        if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) continue;
        const FT_Bitmap& bm = ft->glyph->bitmap;
        const int left = static_cast<int>(std::lround(originX + g.x)) + ft->glyph->bitmap_left;
        // Glyph heights run up but rows run down, hence the subtraction: baseline 100 and
        // bitmap_top 28 put the first row at 72.
        const int top = static_cast<int>(std::lround(baseline - g.y)) - ft->glyph->bitmap_top;
        for (int y = 0; y < static_cast<int>(bm.rows); ++y) {
            for (int x = 0; x < static_cast<int>(bm.width); ++x) {
                const int px = left + x, py = top + y;
                if (px < 0 || py < 0 || px >= ink.width || py >= ink.height) continue;
                const int a = bm.buffer[y * bm.pitch + x];
                // 128 over 128 gives 128 + 128 - 64 = 192, and 255 stays 255, so the result fits a
                // byte.
                std::uint8_t& dst = ink.coverage[static_cast<std::size_t>(py) * ink.width + px];
                // Coverage laid over coverage, as alpha blending does.
                dst = static_cast<std::uint8_t>(dst + a - dst * a / 255);
            }
        }
    }
    // The face goes first, since closing the library destroys the faces it still owns.
    FT_Done_Face(ft);
    FT_Done_FreeType(library);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return ink;
}

Ink inkOf(const Picture& frame) {
    Ink ink{frame.width, frame.height,
            std::vector<std::uint8_t>(static_cast<std::size_t>(frame.width) * frame.height)};
    for (std::size_t i = 0; i < ink.coverage.size(); ++i) ink.coverage[i] = frame.rgba[i * 4];
    return ink;
}

Ink cropped(const Ink& ink, int threshold) {
    // The box starts inside out, so x1 stays -1 when nothing exceeds the threshold, and an empty
    // Ink comes back.
    int x0 = ink.width, y0 = ink.height, x1 = -1, y1 = -1;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.at(x, y) > threshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    Ink out;
    if (x1 < 0) return out;
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.coverage.push_back(ink.at(x, y));
    return out;
}

InkDifference compareInk(const Ink& a, const Ink& b) {
    InkDifference d;
    d.detail = std::to_string(a.width) + "x" + std::to_string(a.height) + " against " +
               std::to_string(b.width) + "x" + std::to_string(b.height);
    d.sameSize = std::abs(a.width - b.width) <= 1 && std::abs(a.height - b.height) <= 1;
    // Where only one picture reaches, the other counts as 0, so extra ink raises the share as
    // well.
    const int w = std::max(a.width, b.width), h = std::max(a.height, b.height);
    int off = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int va = x < a.width && y < a.height ? a.at(x, y) : 0;
            const int vb = x < b.width && y < b.height ? b.at(x, y) : 0;
            off += std::abs(va - vb) > 64 ? 1 : 0;
        }
    // Two empty pictures count as wholly different, so missing text cannot pass for a match. With
    // 11x20 against 10x20, 11 pixels off give 11 / 220 = 0.05.
    d.share = w * h == 0 ? 1.0 : static_cast<double>(off) / (w * h);
    return d;
}

}  // namespace render_test
