// The short credits text that the app shows in its credits box.
#pragma once

#include <string>
#include <vector>

#include "manifest.h"

namespace pack {

// A few plain lines naming where the pictures, calls, voices, fonts and the
// globe come from, and under which licences, counted from the manifests.
std::string creditsText(const std::vector<AnimalRow>& animals, const std::vector<SourceRow>& sources);

}  // namespace pack
