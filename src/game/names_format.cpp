#include "game/names_format.h"

#include <stdexcept>

std::string formatNoArguments(std::string_view text) {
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
            throw std::invalid_argument("format error in names file text \"" + std::string(text) +
                                        "\": a lone brace or placeholder at position " + std::to_string(i));
        }
        out.push_back(c);
    }
    return out;
}
