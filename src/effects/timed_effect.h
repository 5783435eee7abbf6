// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene's timed decoration: every 30 seconds a new effect, drawn from its
// templates, replaces the last one.

#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Engine;
}

namespace game {

class TimedEffect {
public:
    static constexpr double kIntervalSeconds = 30;

    void setTemplates(std::vector<engine::Object*> templates) { templates_ = std::move(templates); }
    std::vector<engine::Object*>& templates() { return templates_; }
    // The routine that runs the effect for as long as its owner lives.
    engine::Routine run(engine::Engine& engine);
    bool showing() const { return current_.exists(); }

private:
    std::vector<engine::Object*> templates_;
    engine::ObjectHandle current_;
};

}  // namespace game
