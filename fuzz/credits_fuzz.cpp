// SPDX-License-Identifier: GPL-3.0-or-later
// The pack's credits.tsv and a drawing's credit line: any bytes give credits
// data and a composed text, never a crash, and every locale number read is one
// of the app's.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/catalogue_counts.h"
#include "language/credits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problems;
    const CreditsData credits = parseCredits(text, &problems);
    for (const int locale : credits.voiceLanguages)
        if (locale < 0 || locale >= data::kLocaleCount) std::abort();
    const std::string composed = composeCredits(credits, nullptr, 0);
    if (composed.empty()) std::abort();
    composePictureCredit(text, nullptr, 0);
    return 0;
}
