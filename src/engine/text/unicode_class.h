// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Character classes that shaping and line breaking need (internal).

#include <hb.h>

namespace engine::text {

hb_script_t scriptOf(char32_t cp);

// Common, Inherited or Unknown: the character takes the script of its neighbours.
bool isNeutralScript(hb_script_t script);

// Marks, joiners and variation selectors: they belong to the character before them.
bool extendsCluster(char32_t cp);

// Invisible format characters that need no glyph of their own from a face.
bool isDefaultIgnorable(char32_t cp);

// Spaces a line may break after (not no-break spaces), the zero width space included.
bool isBreakingSpace(char32_t cp);

// Chinese and Japanese characters: a line may break before and after each.
bool isIdeographic(char32_t cp);

// Closing punctuation and small kana that must not start a line.
bool forbidsBreakBefore(char32_t cp);

// Opening brackets that must not end a line.
bool forbidsBreakAfter(char32_t cp);

// The OpenType language a run of this script is shaped with; `vietnamese`
// picks Vietnamese accent forms for Latin.
hb_language_t languageFor(hb_script_t script, bool vietnamese);

// Letters only Vietnamese uses among the app's Latin languages.
bool isVietnameseLetter(char32_t cp);

}  // namespace engine::text
