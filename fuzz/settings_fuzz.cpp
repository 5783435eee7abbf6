// SPDX-License-Identifier: GPL-3.0-or-later
// settings.ini: any bytes give settings and log lines, never a crash; a value
// never carries the blanks around it.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/settings.h"

namespace {

bool trimmed(const std::string& s) {
    return s.empty() || (s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t' &&
                         s.back() != '\r' && s.find('\n') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.setEchoToStderr(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const app::SceneSettings s = app::parseSettings(text, "settings.ini", log);
    for (const std::string* value : {&s.privacyPolicyUrl, &s.adGameId, &s.adUnitId, &s.adUnitIdD})
        if (!trimmed(*value)) std::abort();
    return 0;
}
