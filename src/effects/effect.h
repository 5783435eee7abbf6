// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a decoration effect: the one rule that the controller's timed effect
// and the globe's tap effect share.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {
class Engine;
}

// Destroys `current` if it still exists, creates a copy of a template drawn at
// random from the list, and returns it. `owner` ("controller" or "globe") names the owner in the run's
// records. A given `position` (world) moves the copy there before its creation is recorded; without one it
// stays where its template places it.
engine::ObjectHandle replaceEffect(engine::Engine& engine, const engine::ObjectHandle& current,
                                   const std::vector<engine::Object*>& templates, std::string_view owner,
                                   std::optional<engine::Vec3> position = std::nullopt);
