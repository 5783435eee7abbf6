// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/font_chain.h"

#include "engine/text/face_set.h"
#include "engine/text/layout_cache.h"

namespace engine::text {

FontChain::FontChain(std::unique_ptr<FaceSet> faces)
    : faces_(std::move(faces)), cache_(std::make_unique<LayoutCache>()) {}

// Defined here because the header only forward-declares FaceSet and LayoutCache, and unique_ptr
// needs the complete types to delete them.
FontChain::~FontChain() = default;

std::shared_ptr<FontChain> FontChain::load(const std::vector<std::string>& files, std::string* error) {
    std::vector<FaceFile> faces;
    faces.reserve(files.size());
    for (const std::string& file : files) faces.push_back({file, 0});
    return loadFaces(faces, error);
}

// `error` is overwritten on success too: a chain can come back with messages about skipped files,
// and an empty string means every face loaded.
std::shared_ptr<FontChain> FontChain::loadFaces(const std::vector<FaceFile>& faces, std::string* error) {
    std::string problems;
    auto set = std::make_unique<FaceSet>(faces, &problems);
    if (set->count() == 0) {
        if (faces.empty()) problems = "No font files given";
        if (error != nullptr) *error = problems;
        return nullptr;
    }
    if (error != nullptr) *error = problems;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<FontChain>(new FontChain(std::move(set)));
}

int FontChain::faceCount() const {
    return faces_->count();
}

const std::string& FontChain::faceFile(int face) const {
    return faces_->file(face);
}

}  // namespace engine::text
