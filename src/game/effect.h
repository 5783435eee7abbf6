#pragma once
// Replacing a decoration effect: the one rule that the controller's timed effect
// and the globe's tap effect share.

#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {
class Engine;
}

// Destroys `current` if it still exists, creates a copy of a template drawn at
// random from index 0 to count - 2 (the last template is never drawn), and returns
// it. `owner` ("controller" or "globe") names the owner in the run's records.
engine::ObjectHandle replaceEffect(engine::Engine& engine, const engine::ObjectHandle& current,
                                   const std::vector<engine::Object*>& templates, std::string_view owner);

// Reports that an effect instance moved to its place (the tap effect is placed
// after it is created).
void reportEffectPlaced(const engine::Engine& engine, const engine::Object& effect, std::string_view owner);
