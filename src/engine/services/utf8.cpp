// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/utf8.h"

namespace engine::utf8 {

// Converts between UTF-8 bytes and code points, accepting only well-formed sequences. decodeAt
// reads one sequence and reports a malformed one with length 0; the caller must keep the position
// inside the text. decode gives up at the first such report, while decodeReplacing and
// countCodePoints step over one byte and go on, so their counts agree. append and encode go the
// other way.
Decoded decodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80U) return {lead, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte's high bits give the length and its low bits start the value: C3 A9 begins
    // with 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2, cp = lead & 0x1FU, minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3, cp = lead & 0x0FU, minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4, cp = lead & 0x07U, minimum = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if ((byte & 0xC0U) != 0x80U) return {};
        cp = (cp << 6U) | (byte & 0x3FU);
    }
    // The minimum refuses overlong forms: C0 80 decodes to 0, which is below 0x80. Surrogates and
    // values past 0x10FFFF are refused too.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, length};
}

std::optional<std::u32string> decode(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decodeAt(text, at);
        if (d.length == 0) return std::nullopt;
        out.push_back(d.codePoint);
        at += d.length;
    }
    return out;
}

std::u32string decodeReplacing(std::string_view text, std::vector<std::size_t>* byteOffsets) {
    std::u32string out;
    out.reserve(text.size());
    if (byteOffsets) {
        byteOffsets->clear();
        byteOffsets->reserve(text.size() + 1);
    }
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decodeAt(text, at);
        out.push_back(d.length ? d.codePoint : kReplacement);
        if (byteOffsets) byteOffsets->push_back(at);
        at += d.length ? d.length : 1;
    }
    // The closing entry is the text's end, so code point i spans offsets i to i + 1: the bytes C3
    // A9 21 give 0, 2, 3.
    if (byteOffsets) byteOffsets->push_back(text.size());
    return out;
}

std::size_t countCodePoints(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); ++n) {
        const std::size_t length = decodeAt(text, at).length;
        at += length ? length : 1;
    }
    return n;
}

void append(std::string& out, char32_t cp) {
    // Values that UTF-8 cannot carry are replaced, so decodeAt accepts whatever is written here.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    const auto put = [&](char32_t v) { out.push_back(static_cast<char>(v)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6)), put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        put(0xE0 | (cp >> 12)), put(0x80 | ((cp >> 6) & 0x3F)), put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18)), put(0x80 | ((cp >> 12) & 0x3F)), put(0x80 | ((cp >> 6) & 0x3F)),
            put(0x80 | (cp & 0x3F));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : text) append(out, cp);
    return out;
}

}  // namespace engine::utf8
