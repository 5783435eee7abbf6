// SPDX-License-Identifier: GPL-3.0-or-later
// The pack's animals.tsv: any bytes are read or refused with the row named; a
// manifest that is taken places every animal at a finite point of the globe.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/pack_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::SceneContent content;
    std::string error;
    if (!app::parsePackManifest(text, "animals.tsv", content, &error)) {
        if (error.rfind("animals.tsv", 0) != 0) std::abort();  // a refusal names the file
        return 0;
    }
    if (content.places.size() != static_cast<std::size_t>(app::kAnimals)) std::abort();
    for (const auto& p : content.places) {
        if (!std::isfinite(p.latitude) || std::fabs(p.latitude) > 90) std::abort();
        if (!std::isfinite(p.longitude) || std::fabs(p.longitude) > 180) std::abort();
    }
    return 0;
}
