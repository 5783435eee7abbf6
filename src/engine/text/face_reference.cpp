// SPDX-License-Identifier: GPL-3.0-or-later
// How the pack's font lists name a face: "family<TAB>style".

#include "engine/text/font_lookup.h"

namespace engine::text {

std::string faceReference(std::string_view family, std::string_view style) {
    return std::string(family) + "\t" + std::string(style);
}

bool parseFaceReference(std::string_view line, std::string* family, std::string* style) {
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0 || line.find('\t', tab + 1) != std::string_view::npos)
        return false;
    *family = std::string(line.substr(0, tab));
    *style = std::string(line.substr(tab + 1));
    return true;
}

}  // namespace engine::text
