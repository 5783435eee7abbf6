// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/timed_effect.h"

#include "effects/effect.h"
#include "engine/engine.h"

namespace game {

engine::Routine TimedEffect::run(engine::Engine& engine) {
    for (;;) {
        co_await engine::waitSeconds(kIntervalSeconds);
        current_ = replaceEffect(engine, current_, templates_, "controller");
    }
}

}  // namespace game
