// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting a paragraph into directional runs and script items (internal).

#include <hb.h>

#include <string_view>
#include <vector>

namespace engine::text {

// A stretch of a paragraph, in stored code point indices [begin, end).
struct DirectionalRun {
    int begin;
    int end;
    bool reversed;  // a stored-reversed Hebrew/Arabic run, shaped right to left
};

// Runs in stored order, tiling the paragraph. A reversed run is a maximal
// stretch of Hebrew/Arabic characters with the neutral characters (spaces,
// digits, punctuation) between them; neutrals at its edges stay outside.
std::vector<DirectionalRun> findDirectionalRuns(std::u32string_view paragraph);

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
