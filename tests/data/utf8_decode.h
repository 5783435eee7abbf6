/*
 * Turns UTF-8 text into code points one sequence at a time: the lead byte gives the length, each
 * further byte adds six bits, and the first fault discards the whole result.
 */
#pragma once
// Strict UTF-8 decoding for the data tests: rejects overlong forms, surrogates, values above
// U+10FFFF, stray continuation bytes and truncated sequences.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace data_test {

inline std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80U) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            length = 2;
            cp = lead & 0x1FU;
            minimum = 0x80;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3;
            cp = lead & 0x0FU;
            minimum = 0x800;
        } else if ((lead & 0xF8U) == 0xF0U) {
            length = 4;
            cp = lead & 0x07U;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // Checked before the loop, which would otherwise read past the end.
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0U) != 0x80U) return std::nullopt;
            // For the bytes E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (byte & 0x3FU);
        }
        // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes
        // must reach.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += length;
    }
    return out;
}

}  // namespace data_test
