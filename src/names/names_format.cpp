// SPDX-License-Identifier: GPL-3.0-or-later
#include "names/names_format.h"

std::optional<std::string> formatNoArguments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '}') {
            if (i + 1 < text.size() && text[i + 1] == c) {
                out.push_back(c);
                ++i;
                continue;
            }
            return std::nullopt;
        }
        out.push_back(c);
    }
    return out;
}
