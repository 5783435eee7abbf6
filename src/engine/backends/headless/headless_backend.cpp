// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/headless/headless_backend.h"

#include "engine/engine.h"

namespace engine {

// Simulates a machine whose clock advances by a set step per frame, with queued input handed over
// once and the last GUI list kept, while the stepping helpers run engine frames.
double HeadlessBackend::beginFrame(std::vector<InputEvent>& events) {
    if (first_) {
        first_ = false;
    } else {
        clock_ += frameTime_;
    }
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
    return clock_;
}

void HeadlessBackend::render(const Scene& scene, const GuiDrawList& gui) {
    lastGui_ = gui;
    scene_ = &scene;
    listMade_ = false;
    ++framesRendered_;
}

const RenderList& HeadlessBackend::lastRenderList() const {
    if (scene_ && !listMade_) {
        buildRenderList(*scene_, {}, list_);
        listMade_ = true;
    }
    return list_;
}

void HeadlessMachine::step() {
    engine_.runFrame();
}

void HeadlessMachine::step(double frameTime) {
    // Stays in force for later frames too.
    backend_.setFrameTime(frameTime);
    engine_.runFrame();
}

void HeadlessMachine::steps(int count) {
    for (int i = 0; i < count; ++i) engine_.runFrame();
}

// The tolerance keeps rounding in the summed frame times from costing an extra frame.
void HeadlessMachine::runUntil(double seconds) {
    while (engine_.frame() < 0 || engine_.clock() + 1e-9 < seconds) engine_.runFrame();
}

}  // namespace engine
