// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/speech/speech_scripts.h"

#include "engine/services/utf8.h"

namespace engine {

namespace {

// Tests each decoded code point against tables of inclusive ranges, the neutral table first and
// then the one for the language. A single character outside both, or bytes that do not decode,
// rejects the whole text.
struct Range {
    char32_t first;
    char32_t last;
};

template <std::size_t N>
bool inRanges(const Range (&ranges)[N], char32_t cp) {
    for (const Range& r : ranges)
        if (cp >= r.first && cp <= r.last) return true;
    return false;
}

// The gaps at 0x00D7 and 0x00F7 are the multiplication and division signs, which kNeutral holds.
constexpr Range kLatin[] = {{U'A', U'Z'},     {U'a', U'z'},     {0x00C0, 0x00D6},
                            {0x00D8, 0x00F6}, {0x00F8, 0x024F}, {0x1E00, 0x1EFF}};
// 0x3005 to 0x3007 fill the gap kNeutral leaves, so the iteration mark 0x3005 passes for "zh" but
// not for "ja".
constexpr Range kHan[] = {
    {0x3005, 0x3007}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x3134F}};
constexpr Range kKana[] = {{0x3041, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF}, {0xFF66, 0xFF9F}};
constexpr Range kHangul[] = {
    {0x1100, 0x11FF}, {0x3131, 0x318E}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3}, {0xD7B0, 0xD7FF}};
// Digits, blanks and punctuation: ASCII and Latin-1 non-letters, general and CJK
// punctuation, fullwidth punctuation and digits.
constexpr Range kNeutral[] = {{0x0000, 0x0040}, {0x005B, 0x0060}, {0x007B, 0x00BF}, {0x00D7, 0x00D7},
                              {0x00F7, 0x00F7}, {0x2000, 0x206F}, {0x3000, 0x3004}, {0x3008, 0x303F},
                              {0xFF01, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}};

}  // namespace

bool voiceReadsCharacter(std::string_view code, char32_t cp) {
    // Tested before the code, so "42" passes even for an unknown language, whose letters all fail.
    if (inRanges(kNeutral, cp)) return true;
    if (code == "zh") return inRanges(kHan, cp);
    if (code == "ja") return inRanges(kKana, cp);
    if (code == "ko") return inRanges(kHangul, cp);
    if (code == "en" || code == "fr" || code == "de" || code == "it") return inRanges(kLatin, cp);
    return false;
}

bool voiceReadsScript(std::string_view code, std::string_view text) {
    const auto cps = utf8::decode(text);
    if (!cps) return false;
    // Text with no code points skips the loop and passes.
    for (char32_t cp : *cps)
        if (!voiceReadsCharacter(code, cp)) return false;
    return true;
}

}  // namespace engine
