// SPDX-License-Identifier: GPL-3.0-or-later
// The web build has no fontconfig: the page carries the faces that the app can
// ask for in one folder, listed by family and style in an index that
// scripts/build-web writes ("family<TAB>style<TAB>file" per line).

#include <fstream>
#include <map>
#include <utility>

#include "engine/text/font_lookup.h"

namespace engine::text {

namespace {

constexpr const char* kFolder = "/usr/share/fonts/animal-globe";

using Key = std::pair<std::string, std::string>;

const std::map<Key, std::string>& pageFaces() {
    static const std::map<Key, std::string> faces = [] {
        std::map<Key, std::string> out;
        std::ifstream in(std::string(kFolder) + "/faces.tsv");
        for (std::string line; std::getline(in, line);) {
            const size_t first = line.find('\t');
            const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
            if (second == std::string::npos) continue;
            out[{line.substr(0, first), line.substr(first + 1, second - first - 1)}] =
                line.substr(second + 1);
        }
        return out;
    }();
    return faces;
}

}  // namespace

std::optional<FaceFile> findFace(const std::string& family, const std::string& style) {
    const auto& faces = pageFaces();
    const auto it = faces.find({family, style});
    if (it == faces.end()) return std::nullopt;
    return FaceFile{std::string(kFolder) + "/" + it->second, 0};
}

}  // namespace engine::text
