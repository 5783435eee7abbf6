// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loaded faces of a chain: FreeType faces for rasterising, HarfBuzz faces
// made from them for shaping, and HarfBuzz fonts per pixel size (internal).

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/font_chain.h"

namespace engine::text {

struct LineMetrics {
    float ascent = 0;   // positive, pixels
    float descent = 0;  // positive, pixels
    float lineGap = 0;
};

class FaceSet {
public:
    // Opens each face that loads; describes the others in `problems` (may be null).
    FaceSet(const std::vector<FaceFile>& files, std::string* problems);

    int count() const { return static_cast<int>(faces_.size()); }
    const std::string& file(int face) const;
    bool hasCodepoint(int face, char32_t cp) const;

    // A HarfBuzz font of `face` scaled to `pixelSize` (26.6 units: 64 per pixel).
    hb_font_t* shapingFont(int face, int pixelSize);
    LineMetrics lineMetrics(int face, int pixelSize);
    // The FreeType face set to `pixelSize`, or null when FreeType refuses the size.
    FT_Face sizedFace(int face, int pixelSize);
    // One buffer reused by every shaping call of this chain.
    hb_buffer_t* scratchBuffer() { return buffer_.get(); }

private:
    struct FtLibraryFree {
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };
    struct FtFaceFree {
        void operator()(FT_Face face) const { FT_Done_Face(face); }
    };
    struct HbFaceFree {
        void operator()(hb_face_t* face) const { hb_face_destroy(face); }
    };
    struct HbFontFree {
        void operator()(hb_font_t* font) const { hb_font_destroy(font); }
    };
    struct HbBufferFree {
        void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
    };

    struct Face {
        std::string path;
        std::unique_ptr<FT_FaceRec_, FtFaceFree> ft;
        std::unique_ptr<hb_face_t, HbFaceFree> hb;  // holds its own reference to `ft`
        int ftPixelSize = 0;                        // size `ft` is currently set to
    };

    const Face& at(int face) const;

    std::unique_ptr<FT_LibraryRec_, FtLibraryFree> library_;
    std::vector<Face> faces_;
    std::unordered_map<std::uint64_t, std::unique_ptr<hb_font_t, HbFontFree>> fonts_;
    std::unique_ptr<hb_buffer_t, HbBufferFree> buffer_;
};

}  // namespace engine::text
