// SPDX-License-Identifier: GPL-3.0-or-later
// A names file: any bytes give the whole list of names or one fault, never a
// crash; every name taken is well-formed UTF-8 of at most 64 characters, on one
// line, with no control character, and there is at most one per animal.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/catalogue_counts.h"
#include "engine/services/utf8.h"
#include "names/names_import.h"

namespace {

bool acceptable(std::string_view name) {
    const auto codePoints = engine::utf8::decode(name);
    if (!codePoints || codePoints->empty() || codePoints->size() > kMaxNameCharacters) return false;
    for (const char32_t c : *codePoints)
        if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const NamesFileParse parsed = parseNamesFile(bytes);
    if (!parsed.ok()) {
        if (!parsed.names.empty() || parsed.fault->describe().empty()) std::abort();  // all or nothing
        return 0;
    }
    if (parsed.names.empty() || parsed.names.size() > static_cast<std::size_t>(data::kAnimalCount))
        std::abort();
    for (const auto& name : parsed.names)
        if (!acceptable(name)) std::abort();
    return 0;
}
