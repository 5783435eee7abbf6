// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/web_url_opener.h"

#include <emscripten.h>

namespace engine {

namespace {

// 1 when the browser took the address. With "noopener" window.open answers null
// even when the tab opened, so only an exception counts as a refusal.
// The body is JavaScript, which clang-format must leave as it stands.
// clang-format off
EM_JS(int, webOpenTab, (const char* address), {
    try {
        window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

}  // namespace

OpenResult WebUrlOpener::open(const std::string& url) {
    OpenResult result = checkWebAddress(url);
    if (result.opened && !webOpenTab(url.c_str())) result = {false, "the browser refused to open a tab"};
    return logOpenResult(log_, url, std::move(result));
}

}  // namespace engine
