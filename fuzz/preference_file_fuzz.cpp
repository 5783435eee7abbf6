// SPDX-License-Identifier: GPL-3.0-or-later
// The preference file: any bytes are read or called damaged; a file that reads
// is written back the way the store writes it and reads back to the same values.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/services/preference_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::PreferenceParseResult parsed = engine::parsePreferenceFile(text);
    if (!parsed.ok) {
        if (parsed.problem.empty() || !parsed.values.empty()) std::abort();
        return 0;
    }
    const std::string written = engine::formatPreferenceFile(parsed.values);
    const engine::PreferenceParseResult reread = engine::parsePreferenceFile(written);
    if (!reread.ok || reread.values != parsed.values) std::abort();
    if (engine::formatPreferenceFile(reread.values) != written) std::abort();
    return 0;
}
