// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine::text {

namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Deleter<FcObjectSet, FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;

// The program's own fontconfig configuration, loaded on first use and released
// at exit (so that leak checkers see nothing left behind).
FcConfig* configuration() {
    struct Owned {
        FcConfig* config = FcInitLoadConfigAndFonts();
        ~Owned() {
            if (config) FcConfigDestroy(config);
        }
    };
    static const Owned owned;
    return owned.config;
}

const FcChar8* bytes(const std::string& s) {
    return reinterpret_cast<const FcChar8*>(s.c_str());
}

}  // namespace

std::optional<FaceFile> findFace(const std::string& family, const std::string& style) {
    FcConfig* config = configuration();
    if (config == nullptr || family.empty()) return std::nullopt;
    Pattern pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, bytes(family));
    if (!style.empty()) FcPatternAddString(pattern.get(), FC_STYLE, bytes(style));
    ObjectSet objects(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    FontSet fonts(FcFontList(config, pattern.get(), objects.get()));
    if (!fonts) return std::nullopt;
    // Several copies of one face (another folder, another format) are all fine;
    // the first one that names a file is taken.
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
            continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        return FaceFile{reinterpret_cast<const char*>(file), index};
    }
    return std::nullopt;
}

}  // namespace engine::text
