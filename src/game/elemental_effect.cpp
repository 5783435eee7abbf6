// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's timed decoration: a new effect every 30 seconds.

#include "engine/engine.h"
#include "game/effect.h"
#include "game/game_controller.h"

engine::Routine GameController::elementalEffect() {
    for (;;) {
        co_await engine::waitSeconds(30);
        elemental = replaceEffect(engine(), elemental, elemental_effect, "controller");
    }
}
