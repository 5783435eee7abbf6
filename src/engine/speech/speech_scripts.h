// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which characters a voice of each speech language reads: the letters of that
// language's script, plus digits, blanks and punctuation, which every voice reads.

#include <string_view>

namespace engine {

// True when a voice of the language `code` ("zh", "ja", ...) reads the character:
// Han for Chinese, kana for Japanese (espeak-ng's Japanese reads no kanji), Hangul
// for Korean, Latin for English, French, German and Italian.
bool voiceReadsCharacter(std::string_view code, char32_t cp);

// True when every character of the UTF-8 `text` is one that voiceReadsCharacter
// allows; false for text that is not valid UTF-8.
bool voiceReadsScript(std::string_view code, std::string_view text);

}  // namespace engine
