// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/face_set.h"

#include <hb-ft.h>

#include <cassert>
#include <filesystem>
#include <system_error>

namespace engine::text {
namespace {

// Fonts kept per (face, size) before the cache starts over; the GUI uses a
// handful of sizes, an animated size could otherwise grow it without bound.
constexpr std::size_t kMaxShapingFonts = 128;

// Joins messages with a newline between them and none at the end; a null `problems` drops the
// message.
void note(std::string* problems, const std::string& line) {
    if (problems == nullptr) return;
    if (!problems->empty()) *problems += '\n';
    *problems += line;
}

}  // namespace

// A file that fails is skipped, so face indexes count loaded faces, not positions in `files`: if
// the first of three fails, the second becomes face 0. When FreeType does not start, the set stays
// empty.
FaceSet::FaceSet(const std::vector<FaceFile>& files, std::string* problems) : buffer_(hb_buffer_create()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        note(problems, "Cannot start FreeType");
        return;
    }
    // `library_` is declared before `faces_` and `fonts_`, so it is destroyed after them; FreeType
    // must outlive the faces opened from it.
    library_.reset(library);
    for (const FaceFile& file : files) {
        std::error_code ec;
        // Only regular files: a FIFO or device given as a font would block or misread.
        if (!std::filesystem::is_regular_file(file.path, ec)) {
            note(problems, "Font file not found: " + file.path);
            continue;
        }
        FT_Face face = nullptr;
        const FT_Error error = FT_New_Face(library_.get(), file.path.c_str(), file.index, &face);
        if (error != 0) {
            note(problems, "Cannot open font " + file.path + " (face " + std::to_string(file.index) +
                               "): FreeType error " + std::to_string(error));
            continue;
        }
        // Owned from here on, so skipping a font that is not scalable also closes it.
        std::unique_ptr<FT_FaceRec_, FtFaceFree> owned(face);
        if (!FT_IS_SCALABLE(face)) {
            note(problems, "Font is not scalable: " + file.path);
            continue;
        }
        Face entry;
        entry.path = file.path;
        entry.hb.reset(hb_ft_face_create_referenced(face));
        entry.ft = std::move(owned);
        faces_.push_back(std::move(entry));
    }
}

const FaceSet::Face& FaceSet::at(int face) const {
    assert(face >= 0 && face < count());
    return faces_[static_cast<std::size_t>(face)];
}

const std::string& FaceSet::file(int face) const {
    return at(face).path;
}

// FreeType returns glyph index 0 for a character the face does not map.
bool FaceSet::hasCodepoint(int face, char32_t cp) const {
    return FT_Get_Char_Index(at(face).ft.get(), cp) != 0;
}

hb_font_t* FaceSet::shapingFont(int face, int pixelSize) {
    assert(pixelSize > 0);
    // The face fills the high 32 bits and the size the low 32, so face 1 at 16 pixels gives
    // 0x100000010.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint32_t>(pixelSize);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.get();
    // Clearing releases the cached fonts, so a pointer from an earlier call must not be kept
    // across a call that may add another font.
    if (fonts_.size() >= kMaxShapingFonts) fonts_.clear();
    hb_font_t* font = hb_font_create(at(face).hb.get());
    const int scale = pixelSize * 64;
    hb_font_set_scale(font, scale, scale);
    fonts_.emplace(key, std::unique_ptr<hb_font_t, HbFontFree>(font));
    return font;
}

LineMetrics FaceSet::lineMetrics(int face, int pixelSize) {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(shapingFont(face, pixelSize), &extents);
    LineMetrics metrics;
    metrics.ascent = static_cast<float>(extents.ascender) / 64.0f;
    // HarfBuzz gives the descender as negative below the baseline; the sign is turned, so -256
    // becomes 4 pixels.
    metrics.descent = -static_cast<float>(extents.descender) / 64.0f;
    metrics.lineGap = static_cast<float>(extents.line_gap) / 64.0f;
    return metrics;
}

FT_Face FaceSet::sizedFace(int face, int pixelSize) {
    assert(face >= 0 && face < count());
    Face& entry = faces_[static_cast<std::size_t>(face)];
    // A FreeType face holds one current size, so asking for another size changes it for everyone
    // holding the same FT_Face.
    if (entry.ftPixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(entry.ft.get(), 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            // 0 marks the size as unknown, so the next request for a positive size sets it again.
            entry.ftPixelSize = 0;
            return nullptr;
        }
        entry.ftPixelSize = pixelSize;
    }
    return entry.ft.get();
}

}  // namespace engine::text
