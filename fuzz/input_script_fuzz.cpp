// SPDX-License-Identifier: GPL-3.0-or-later
// Input scripts: any bytes are parsed or refused with a message; what is taken
// holds only finite times and positions, and plays out in time order.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/input_script.h"

namespace {

bool finite(const engine::InputEvent& e) {
    return std::isfinite(e.position.x) && std::isfinite(e.position.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    app::InputScript script;
    std::string error;
    if (!app::parseInputScript(in, &script, &error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    double last = 0;
    for (const auto& e : script.events) {
        if (!std::isfinite(e.at) || e.at < last || !finite(e.input) || !finite(e.followUp)) std::abort();
        last = e.at;
    }
    app::InputScriptPlayer player(std::move(script));
    for (double clock = 0; !player.finished() && clock < 1e6; clock = clock * 2 + 0.5) player.take(clock);
    return 0;
}
