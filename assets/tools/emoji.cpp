// SPDX-License-Identifier: GPL-3.0-or-later
#include "emoji.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <sstream>

namespace pack {

// Turns a written code point sequence into a picture by way of a colour-bitmap font. The text is
// parsed to code points, HarfBuzz maps these to glyphs, and FreeType supplies the bitmap, which is
// copied into an Image. The font is opened once in the constructor, and every later draw uses the
// same face, whose single glyph slot is overwritten by each load; one EmojiFont must therefore not
// draw from two threads at once.
std::optional<std::vector<char32_t>> parseCodePoints(const std::string& text) {
    std::vector<char32_t> out;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+')) {
        // Six hex digits are enough for U+10FFFF and cannot overflow 32 bits. "1F43B++200D" fails
        // here on its empty middle part.
        if (part.empty() || part.size() > 6) return std::nullopt;
        char32_t value = 0;
        for (const char c : part) {
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<char32_t>(digit);
        }
        out.push_back(value);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

struct EmojiFont::State {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;

    // Released in reverse order of creation, as the font uses the face and the face belongs to the
    // library. The null checks serve a constructor that stopped halfway.
    ~State() {
        if (font != nullptr) hb_font_destroy(font);
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

EmojiFont::EmojiFont(const std::filesystem::path& fontFile) {
    // Kept local until every step has succeeded, so ok() is true only for a usable font, and an
    // early return frees whatever was opened.
    auto state = std::make_unique<State>();
    if (FT_Init_FreeType(&state->library) != 0) {
        error_ = "cannot start FreeType";
        return;
    }
    if (FT_New_Face(state->library, fontFile.c_str(), 0, &state->face) != 0) {
        error_ = "cannot open the emoji font " + fontFile.string();
        return;
    }
    // Colour-bitmap fonts have fixed strikes only; take the largest.
    if (state->face->num_fixed_sizes < 1) {
        error_ = "the emoji font " + fontFile.string() + " has no bitmap strike";
        return;
    }
    int best = 0;
    for (int i = 1; i < state->face->num_fixed_sizes; ++i) {
        if (state->face->available_sizes[i].height > state->face->available_sizes[best].height) best = i;
    }
    if (FT_Select_Size(state->face, best) != 0) {
        error_ = "cannot select the emoji font's strike";
        return;
    }
    // Made after the strike is chosen, because HarfBuzz takes its scale from the face's current
    // size. It holds its own reference to the face.
    state->font = hb_ft_font_create_referenced(state->face);
    state_ = std::move(state);
}

// Defined here, where State is complete, as unique_ptr needs to delete it.
EmojiFont::~EmojiFont() = default;

Image EmojiFont::draw(const std::vector<char32_t>& sequence, std::string* error) const {
    auto fail = [&](const std::string& message) {
        if (error != nullptr) *error = message;
        return Image{};
    };
    if (!state_) return fail(error_);
    hb_buffer_t* buffer = hb_buffer_create();
    std::vector<uint32_t> text(sequence.begin(), sequence.end());
    hb_buffer_add_utf32(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(state_->font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    // A trailing variation selector may remain as an empty glyph of its own.
    std::vector<uint32_t> ids;
    for (unsigned int i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph index, not a character.
        if (FT_Load_Glyph(state_->face, glyphs[i].codepoint, FT_LOAD_COLOR) == 0 &&
            state_->face->glyph->bitmap.width > 0) {
            ids.push_back(glyphs[i].codepoint);
        }
    }
    hb_buffer_destroy(buffer);
    // Glyph 0 is the font's "missing" glyph. A joined sequence the font lacks usually shapes to
    // several pictures and is refused too.
    if (ids.size() != 1 || ids[0] == 0) return fail("the sequence does not draw as one emoji");
    // Loaded again because the loop may have left a later, empty glyph in the slot.
    if (FT_Load_Glyph(state_->face, ids[0], FT_LOAD_COLOR) != 0) return fail("cannot load the emoji's glyph");
    const FT_Bitmap& bitmap = state_->face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return fail("the emoji's glyph is not a colour bitmap");
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        // The pitch is the distance in bytes between rows, which may exceed w * 4.
        const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
        for (int x = 0; x < w; ++x) {
            // FreeType's BGRA is premultiplied already.
            const unsigned char* p = row + x * 4;
            image.at(x, y) = {static_cast<float>(p[2]) / 255.0f, static_cast<float>(p[1]) / 255.0f,
                              static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[3]) / 255.0f};
        }
    }
    return image;
}

}  // namespace pack
