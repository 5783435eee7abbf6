// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/thai_breaks.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <string>

#include "engine/text/unicode_class.h"

namespace engine::text {
namespace {

// The breaker with libthai's dictionary, opened on first use and kept for the
// program's life; null when the dictionary is missing. The desktop build takes
// the installed one (libthai-data); the web page carries it at the same place.
ThBrk* breaker() {
#ifdef __EMSCRIPTEN__
    static ThBrk* const brk = th_brk_new("/usr/share/libthai/thbrk.tri");
#else
    static ThBrk* const brk = th_brk_new(nullptr);
#endif
    return brk;
}

bool isThai(char32_t cp) {
    return scriptOf(cp) == HB_SCRIPT_THAI;
}

}  // namespace

std::vector<bool> thaiWordStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size(), false);
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        if (!isThai(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < n && isThai(text[end])) ++end;
        ThBrk* brk = breaker();
        if (brk == nullptr) return starts;
        // libthai reads a terminated wide string and answers the offsets where words begin.
        std::wstring run(text.begin() + static_cast<std::ptrdiff_t>(i),
                         text.begin() + static_cast<std::ptrdiff_t>(end));
        std::vector<int> positions(run.size() + 1);
        const int found = th_brk_wc_find_breaks(brk, reinterpret_cast<const thwchar_t*>(run.c_str()),
                                                positions.data(), positions.size());
        for (int k = 0; k < found; ++k) {
            const int at = positions[static_cast<std::size_t>(k)];
            if (at > 0 && static_cast<std::size_t>(at) < run.size())
                starts[i + static_cast<std::size_t>(at)] = true;
        }
        i = end;
    }
    return starts;
}

}  // namespace engine::text
