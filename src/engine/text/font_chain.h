// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A font as an ordered chain of faces; each glyph comes from the first face
// that has it, so one chain covers every script of the app.

#include <memory>
#include <string>
#include <vector>

namespace engine::text {

class FaceSet;
class LayoutCache;

// One face to load: a TTF/OTF file, or a face of a TTC collection.
struct FaceFile {
    std::string path;
    int index = 0;  // face within a collection; 0 for a single-face file
};

class FontChain {
public:
    // Loads the faces in order. Files that are missing or unreadable are skipped
    // and described in `error` (may be null); returns null only when no face loads.
    static std::shared_ptr<FontChain> load(const std::vector<std::string>& files, std::string* error);
    // The same, naming the face of each collection file.
    static std::shared_ptr<FontChain> loadFaces(const std::vector<FaceFile>& faces, std::string* error);

    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    int faceCount() const;
    const std::string& faceFile(int face) const;  // the path the face was loaded from

    // For the text layer's own files: the loaded faces and the layout cache.
    FaceSet& faces() const { return *faces_; }
    LayoutCache& layoutCache() const { return *cache_; }

private:
    explicit FontChain(std::unique_ptr<FaceSet> faces);

    std::unique_ptr<FaceSet> faces_;
    std::unique_ptr<LayoutCache> cache_;
};

// The installed faces of the app's chain, found through fontconfig by family,
// in chain order: Latin/Cyrillic/Vietnamese, Hebrew, Arabic, Devanagari, Thai,
// Chinese and Japanese, Korean. A script whose face is not installed is left out.
std::vector<FaceFile> defaultFaces(bool bold);
// Their files (the first face of each collection).
std::vector<std::string> defaultFaceFiles(bool bold);

// The bold default chain, loaded once on first use and shared by everything that
// draws or measures a text without a font of its own; null when no face loads
// (`error` then says why; it may be null).
std::shared_ptr<const FontChain> defaultFontChain(std::string* error);

}  // namespace engine::text
