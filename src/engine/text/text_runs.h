// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting a run of text into script items (internal).

#include <hb.h>

#include <string_view>
#include <vector>

namespace engine::text {

// A stretch of one script in [begin, end) of the text it was found in.
struct ScriptItem {
    int begin;
    int end;
    hb_script_t script;
};

// Script items tiling `text`; neutral characters join the script before them
// (or, at the start, the first one after them).
std::vector<ScriptItem> itemizeScripts(std::u32string_view text);

}  // namespace engine::text
