// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/text_runs.h"

#include "engine/text/unicode_class.h"

namespace engine::text {
namespace {

enum class Strength { Reversed, LeftToRight, Neutral };

Strength strengthOf(char32_t cp) {
    // This test comes first because Arabic marks have the Inherited script and would otherwise
    // count as neutral.
    if (isStoredReversed(cp)) return Strength::Reversed;
    return isNeutralScript(scriptOf(cp)) ? Strength::Neutral : Strength::LeftToRight;
}

}  // namespace

std::vector<DirectionalRun> findDirectionalRuns(std::u32string_view paragraph) {
    std::vector<DirectionalRun> runs;
    const int n = static_cast<int>(paragraph.size());
    int plainStart = 0;
    int i = 0;
    while (i < n) {
        if (strengthOf(paragraph[static_cast<std::size_t>(i)]) != Strength::Reversed) {
            ++i;
            continue;
        }
        // Looks ahead for the last reversed character before a left-to-right one. With H for a
        // Hebrew letter, "ab HH 12 HH cd" stops at c (index 12) with lastReversed 10, giving runs
        // [0,3), [3,11) reversed and [11,14).
        int lastReversed = i;
        int k = i + 1;
        for (; k < n; ++k) {
            const Strength s = strengthOf(paragraph[static_cast<std::size_t>(k)]);
            if (s == Strength::LeftToRight) break;
            if (s == Strength::Reversed) lastReversed = k;
        }
        if (plainStart < i) runs.push_back({plainStart, i, false});
        runs.push_back({i, lastReversed + 1, true});
        // Scanning resumes after the last reversed character, not at k, so the neutrals skipped in
        // between open the next plain run.
        plainStart = lastReversed + 1;
        i = plainStart;
    }
    if (plainStart < n) runs.push_back({plainStart, n, false});
    return runs;
}

std::vector<ScriptItem> itemizeScripts(std::u32string_view text) {
    std::vector<ScriptItem> items;
    const int n = static_cast<int>(text.size());
    // Stays Common when the text has no strong character, and the whole text is then one Common
    // item.
    hb_script_t firstStrong = HB_SCRIPT_COMMON;
    for (const char32_t cp : text) {
        const hb_script_t s = scriptOf(cp);
        if (!isNeutralScript(s)) {
            firstStrong = s;
            break;
        }
    }
    // Starting with the first strong script pulls leading neutrals into its item: "12ab" gives one
    // Latin item [0,4).
    hb_script_t current = firstStrong;
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const hb_script_t s = scriptOf(text[static_cast<std::size_t>(i)]);
        if (isNeutralScript(s) || s == current) continue;
        if (i > start) items.push_back({start, i, current});
        start = i;
        current = s;
    }
    if (n > start) items.push_back({start, n, current});
    return items;
}

}  // namespace engine::text
