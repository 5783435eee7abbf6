// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "svg.h"

namespace pack {

// Takes off "art:", asks for ".svg" with at least one character before it, then checks that stem.
// For "art:tapir.svg" the stem is "tapir" and passes; "art:.svg" has none, and the dots and slash
// in "art:../x.svg" are refused. Callers join the result to a folder, so it must not be able to
// lead out of it.
std::string artFileName(const std::string& picture) {
    const std::string prefix = "art:", suffix = ".svg";
    if (picture.rfind(prefix, 0) != 0) return {};
    const std::string name = picture.substr(prefix.size());
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::string stem = name.substr(0, name.size() - suffix.size());
    const bool plain = std::all_of(stem.begin(), stem.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    return plain ? name : std::string{};
}

// The forms are tried in turn, and whatever matches none is taken as the path of an image file.
// That includes an art name which artFileName refuses.
Image loadPicture(const std::string& picture, const PictureSources& sources, std::string* error) {
    if (picture.rfind("emoji:", 0) == 0) {
        const auto sequence = parseCodePoints(picture.substr(6));
        if (!sequence) {
            if (error != nullptr) *error = "bad emoji code points in " + picture;
            return {};
        }
        return sources.emoji.draw(*sequence, error);
    }
    if (const auto icon = parseIconName(picture)) {
        const auto document = sources.icons.svg(*icon, error);
        if (!document) return {};
        return renderSvg(*document, kVectorPictureSize, error);
    }
    if (const std::string art = artFileName(picture); !art.empty()) {
        const std::filesystem::path file = sources.artDir / art;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            if (error != nullptr) *error = "cannot read the drawing " + file.string();
            return {};
        }
        std::stringstream document;
        document << in.rdbuf();
        // The reason is collected locally because the caller may pass no `error`, and because the
        // file name has to go in front of it.
        std::string why;
        Image image = renderSvg(document.str(), kVectorPictureSize, &why);
        if (image.empty() && error != nullptr) *error = file.string() + ": " + why;
        return image;
    }
    return loadImage(picture, error);
}

}  // namespace pack
