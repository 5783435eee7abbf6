// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The `state` record of a trace: the camera, the globe, the controller, the
// cards that are in flight or open, and which cards a user can see and tap.

#include "engine/json.h"

namespace engine {
class Engine;
}

namespace app {

engine::Json stateRecord(engine::Engine& engine);

}  // namespace app
