// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/text_runs.h"

#include "engine/text/unicode_class.h"

namespace engine::text {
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
