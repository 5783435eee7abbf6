#pragma once
// UTF-8 decoding for the text layer (internal).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

struct DecodedText {
    std::u32string codepoints;
    std::vector<std::size_t> byteOffsets;  // offset of each code point, then the text's length
};

// Malformed bytes each become U+FFFD, so bad text still shows where it is broken.
DecodedText decodeUtf8(std::string_view utf8);

}  // namespace engine::text
