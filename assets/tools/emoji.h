// SPDX-License-Identifier: GPL-3.0-or-later
// Draws one emoji of a colour-bitmap font (Noto Color Emoji's CBDT strikes)
// into a picture. HarfBuzz shapes the code point sequence so that joined
// sequences (U+1F43B U+200D U+2744 for the polar bear) find their own glyph.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image.h"

namespace pack {

// "1F43B+200D+2744+FE0F" -> code points; nullopt when a part is not hex.
std::optional<std::vector<char32_t>> parseCodePoints(const std::string& text);

class EmojiFont {
public:
    // Opens the font; check ok() and error() before drawing.
    explicit EmojiFont(const std::filesystem::path& fontFile);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    bool ok() const { return state_ != nullptr; }
    const std::string& error() const { return error_; }

    // The glyph's bitmap at the font's strike size; empty and *error set when
    // the sequence does not shape to exactly one colour glyph.
    Image draw(const std::vector<char32_t>& sequence, std::string* error) const;

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string error_;
};

}  // namespace pack
