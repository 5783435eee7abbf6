#include "engine/speech/utf8.h"

namespace engine {

namespace {

// Decodes one code point at `i` and moves past it; nothing (and one byte on) when invalid.
std::optional<char32_t> next(std::string_view text, std::size_t& i) {
    struct Form {
        unsigned char mask;    // the lead byte's marker bits ...
        unsigned char marker;  // ... and their value
        std::size_t extra;     // continuation bytes
        char32_t smallest;     // below it the form is overlong
    };
    static constexpr Form kForms[] = {
        {0x80, 0x00, 0, 0x0}, {0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};
    const auto lead = static_cast<unsigned char>(text[i]);
    for (const Form& form : kForms) {
        if ((lead & form.mask) != form.marker) continue;
        char32_t cp = lead & static_cast<unsigned char>(~form.mask);
        if (i + form.extra >= text.size()) break;  // cut off inside the character
        bool valid = true;
        for (std::size_t k = 1; k <= form.extra && valid; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            valid = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (!valid || cp < form.smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) break;
        i += form.extra + 1;
        return cp;
    }
    ++i;
    return std::nullopt;
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto cp = next(text, i);
        if (!cp) return std::nullopt;
        out.push_back(*cp);
    }
    return out;
}

std::size_t countCodePoints(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) next(text, i);
    return n;
}

}  // namespace engine
