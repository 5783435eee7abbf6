#pragma once
// Decoding UTF-8 text into code points.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The code points of `text`, or nothing when it is not valid UTF-8 (overlong
// forms, surrogates and values past U+10FFFF are invalid).
std::optional<std::u32string> decodeUtf8(std::string_view text);

// The number of code points, counting each invalid byte as one.
std::size_t countCodePoints(std::string_view text);

}  // namespace engine
