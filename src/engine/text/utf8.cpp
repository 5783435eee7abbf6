/*
 * Turns UTF-8 bytes into code points and records the byte where each one began. The outer loop
 * decodes one sequence at a time, and a length of 0 from the decoder makes it emit a replacement
 * character and move on by one byte. Both result arrays grow together, so a code point's index
 * also finds its byte offset.
 */
#include "engine/text/utf8.h"

#include <cstdint>

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed sequence at `i`, storing its value; 0 when malformed.
std::size_t decodeOne(std::string_view s, std::size_t i, char32_t* out) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t b0 = byte(i);
    if (b0 < 0x80) {
        *out = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const std::uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, surrogates and values beyond Unicode: C0 AF decodes to 0x2F, below
    // the two-byte minimum of 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    *out = cp;
    return len;
}

}  // namespace

DecodedText decodeUtf8(std::string_view utf8) {
    DecodedText result;
    result.codepoints.reserve(utf8.size());
    result.byteOffsets.reserve(utf8.size() + 1);
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        std::size_t len = decodeOne(utf8, i, &cp);
        if (len == 0) {
            cp = kReplacement;
            // Stepping a single byte lets decoding recover quickly: E2 82 41 gives two
            // replacements and then 'A'.
            len = 1;
        }
        result.codepoints.push_back(cp);
        result.byteOffsets.push_back(i);
        i += len;
    }
    result.byteOffsets.push_back(utf8.size());
    return result;
}

}  // namespace engine::text
