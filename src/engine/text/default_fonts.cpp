// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>
#include <vector>

#include "engine/text/font_chain.h"
#include "engine/text/font_lookup.h"

namespace engine::text {

std::vector<FaceFile> defaultFaces(bool bold) {
    // One slot per script, each a list of families to try, found through fontconfig.
    const std::vector<std::vector<std::string>> slots = {
        {"Noto Sans", "DejaVu Sans"},
        {"Noto Sans Hebrew"},
        {"Noto Sans Arabic", "Noto Naskh Arabic"},
        {"Noto Sans Devanagari"},
        {"Noto Sans Thai"},
        // Han, kana and Hangul from Noto Sans CJK, which has a bold weight. Where it
        // is not installed, older faces without bold stand in: one for Chinese and
        // Japanese, and one more for Hangul.
        {"Noto Sans CJK JP", "Droid Sans Fallback"},
        {"WenQuanYi Micro Hei", "NanumGothic"},
    };
    const std::vector<std::string> styles = bold ? std::vector<std::string>{"Bold", "Regular", "Book"}
                                                 : std::vector<std::string>{"Regular", "Book"};
    std::vector<FaceFile> faces;
    bool cjkHasHangul = false;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // Noto Sans CJK has Hangul too: the Korean stand-in is then not needed.
        if (slot + 1 == slots.size() && cjkHasHangul) break;
        std::optional<FaceFile> found;
        for (const std::string& style : styles) {
            for (const std::string& family : slots[slot]) {
                found = findFace(family, style);
                if (found) {
                    cjkHasHangul = cjkHasHangul || family.starts_with("Noto Sans CJK");
                    break;
                }
            }
            if (found) break;
        }
        if (found) faces.push_back(*found);
    }
    return faces;
}

std::vector<std::string> defaultFaceFiles(bool bold) {
    std::vector<std::string> files;
    for (const FaceFile& f : defaultFaces(bold)) files.push_back(f.path);
    return files;
}

std::shared_ptr<const FontChain> defaultFontChain(std::string* error) {
    static std::string why;
    static const std::shared_ptr<const FontChain> chain = FontChain::loadFaces(defaultFaces(true), &why);
    if (error != nullptr) *error = why;
    return chain;
}

}  // namespace engine::text
