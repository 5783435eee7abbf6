// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/unicode_class.h"

#include <algorithm>
#include <iterator>

namespace engine::text {
namespace {

// The default function table belongs to HarfBuzz, so it is fetched once and not released here.
hb_unicode_funcs_t* unicodeFuncs() {
    static hb_unicode_funcs_t* const funcs = hb_unicode_funcs_get_default();
    return funcs;
}

bool inRange(char32_t cp, char32_t first, char32_t last) {
    return cp >= first && cp <= last;
}

// A linear search, so the tables passed in need no particular order.
bool contains(const char32_t* first, const char32_t* last, char32_t cp) {
    return std::find(first, last, cp) != last;
}

}  // namespace

hb_script_t scriptOf(char32_t cp) {
    return hb_unicode_script(unicodeFuncs(), cp);
}

// Unassigned code points report Unknown and count as neutral too, so a stray one does not cut a
// run or script item in two.
bool isNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN ||
           script == HB_SCRIPT_INVALID;
}

// Face selection skips these characters when it checks coverage, so a joiner or variation selector
// that a font lacks does not push its cluster to another face.
bool isDefaultIgnorable(char32_t cp) {
    return cp == 0x00AD || cp == 0x034F || cp == 0x061C || inRange(cp, 0x200B, 0x200F) ||
           inRange(cp, 0x202A, 0x202E) || inRange(cp, 0x2060, 0x206F) || cp == 0xFEFF ||
           inRange(cp, 0xFE00, 0xFE0F) || inRange(cp, 0xE0000, 0xE0FFF);
}

bool extendsCluster(char32_t cp) {
    // The two joiners, U+200C and U+200D, have the Format category, so the mark categories below
    // would miss them.
    if (cp == 0x200C || cp == 0x200D || inRange(cp, 0xFE00, 0xFE0F) || inRange(cp, 0xE0100, 0xE01EF)) {
        return true;
    }
    const hb_unicode_general_category_t gc = hb_unicode_general_category(unicodeFuncs(), cp);
    return gc == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           gc == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || gc == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// The gap at U+2007 leaves out the figure space, which does not allow a break; U+00A0 and U+202F
// are absent for the same reason.
bool isBreakingSpace(char32_t cp) {
    // U+200B ZERO WIDTH SPACE marks a break where a text asks for one.
    return cp == 0x0020 || cp == 0x1680 || inRange(cp, 0x2000, 0x2006) || inRange(cp, 0x2008, 0x200B) ||
           cp == 0x205F || cp == 0x3000;
}

// Hangul is not matched, so Korean text gets no break chances from this test. A character may also
// be in one of the tables below: U+3002 counts as ideographic here, yet forbidsBreakBefore holds
// for it, so a caller has to combine the answers.
bool isIdeographic(char32_t cp) {
    const hb_script_t script = scriptOf(cp);
    if (script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA ||
        script == HB_SCRIPT_BOPOMOFO) {
        return true;
    }
    // CJK punctuation and full-width forms (Common script) break like ideographs.
    return inRange(cp, 0x3001, 0x303F) || inRange(cp, 0x30FB, 0x30FC) || inRange(cp, 0xFF01, 0xFF60) ||
           inRange(cp, 0xFFE0, 0xFFE6);
}

bool forbidsBreakBefore(char32_t cp) {
    // Both the ASCII and the full-width form of a mark need an entry, such as '!' and U+FF01,
    // because the lookup compares exact code points.
    static constexpr char32_t kClosing[] = {
        U'!',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',      U'}',
        U'\u2019', U'\u201D', U'\u2026', U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300B', U'\u300D',
        U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u3019', U'\u301F', U'\u3041', U'\u3043', U'\u3045',
        U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E', U'\u309D', U'\u309E',
        U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7',
        U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB', U'\u30FC', U'\u30FD', U'\u30FE', U'\uFF01', U'\uFF09',
        U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D'};
    return contains(std::begin(kClosing), std::end(kClosing), cp);
}

// The straight quotes are in neither table, since the same character both opens and closes.
bool forbidsBreakAfter(char32_t cp) {
    static constexpr char32_t kOpening[] = {U'(',      U'[',      U'{',      U'\u2018', U'\u201C', U'\u3008',
                                            U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016',
                                            U'\u3018', U'\u301D', U'\uFF08', U'\uFF3B', U'\uFF5B'};
    return contains(std::begin(kOpening), std::end(kOpening), cp);
}

// Covers the U+1EA0 to U+1EF9 letters and the horned O and U. Letters shared with other languages,
// such as U+00E2, return false, so a word with only those is not recognised by itself; in
// splitByFace one match marks its whole script item.
bool isVietnameseLetter(char32_t cp) {
    return inRange(cp, 0x1EA0, 0x1EF9) || cp == 0x01A0 || cp == 0x01A1 || cp == 0x01AF || cp == 0x01B0;
}

// The script passed in need not be the one being shaped: for Han text among kana, shapeSubRun
// passes Hiragana and so gets "ja" instead of "zh". The `vietnamese` flag has no effect outside
// Latin, and unlisted scripts get "und", the tag for an undetermined language.
hb_language_t languageFor(hb_script_t script, bool vietnamese) {
    const char* tag = "und";
    switch (script) {
        case HB_SCRIPT_LATIN:
            tag = vietnamese ? "vi" : "en";
            break;
        case HB_SCRIPT_CYRILLIC:
            tag = "ru";
            break;
        case HB_SCRIPT_HEBREW:
            tag = "he";
            break;
        case HB_SCRIPT_ARABIC:
            tag = "ar";
            break;
        case HB_SCRIPT_DEVANAGARI:
            tag = "hi";
            break;
        case HB_SCRIPT_THAI:
            tag = "th";
            break;
        case HB_SCRIPT_HAN:
            tag = "zh";
            break;
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
            tag = "ja";
            break;
        case HB_SCRIPT_HANGUL:
            tag = "ko";
            break;
        default:
            break;
    }
    // A length of -1 tells HarfBuzz that the tag is null-terminated. HarfBuzz keeps the language
    // object itself, so callers do not free it.
    return hb_language_from_string(tag, -1);
}

}  // namespace engine::text
