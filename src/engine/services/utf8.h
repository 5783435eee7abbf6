// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8, decoded and encoded in one place for every library of the program.
// Well-formed means no overlong forms, no surrogates, nothing past U+10FFFF and
// no sequence cut off.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;  // 0 when the bytes at the start are not well-formed
};

// The code point that starts at text[at] (at < text.size()).
Decoded decodeAt(std::string_view text, std::size_t at);

// The code points of `text`, or nothing when it is not well-formed.
std::optional<std::u32string> decode(std::string_view text);

// The code points of `text`, each byte that is not part of a well-formed
// sequence becoming U+FFFD, so that bad text still shows where it is broken.
// `byteOffsets`, when given, gets each code point's offset and then the length.
std::u32string decodeReplacing(std::string_view text, std::vector<std::size_t>* byteOffsets = nullptr);

// The number of code points, each malformed byte counting as one.
std::size_t countCodePoints(std::string_view text);

// Appends the UTF-8 form of a code point (surrogates and values past U+10FFFF as U+FFFD).
void append(std::string& out, char32_t codePoint);
std::string encode(std::u32string_view text);

}  // namespace engine::utf8
