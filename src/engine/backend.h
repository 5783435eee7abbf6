// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A machine the engine runs on: it supplies each frame's clock and input events and
// draws the finished frame. Backends: headless (tests, benchmarks) and SDL (a window).

#include <vector>

#include "engine/input.h"
#include "engine/math.h"

namespace engine {

class Scene;
struct GuiDrawList;
struct RenderList;

class Backend {
public:
    virtual ~Backend() = default;
    virtual Vec2 screenSize() const = 0;
    // Starts the next frame: returns its engine clock and appends its input events.
    virtual double beginFrame(std::vector<InputEvent>& events) = 0;
    // Draws the scene as the main camera sees it, then the GUI on top.
    virtual void render(const Scene& scene, const GuiDrawList& gui) = 0;
    // The window was closed (the real backend); the run ends.
    virtual bool closeRequested() const { return false; }
    // The clock of the next change the engine has scheduled (a routine's wait
    // ending); a backend whose screen stays the same may sleep until then.
    virtual void setNextChange(double /*clock*/) {}
    // Keeps the screen from going to sleep while the app runs.
    virtual void keepScreenAwake(bool) {}
    // What the last frame rendered drew of the scene (traces and tests read
    // it); null before the first frame, or from a backend that keeps none.
    virtual const RenderList* renderList() const { return nullptr; }
};

}  // namespace engine
