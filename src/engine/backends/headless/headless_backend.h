// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A deterministic machine for tests and benchmarks: the clock moves only when a
// frame is stepped, input is pushed as events, and each frame's GUI draw list
// and render list (what a renderer would draw of the scene) are kept for
// reading back.

#include <vector>

#include "engine/backend.h"
#include "engine/gui/draw_list.h"
#include "engine/render_list.h"

namespace engine {

class Engine;

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(Vec2 screenSize = {1280, 800}, double frameTime = 1.0 / 60.0)
        : screen_(screenSize), frameTime_(frameTime) {}

    Vec2 screenSize() const override { return screen_; }
    void setScreenSize(Vec2 size) { screen_ = size; }
    // Frame length for the frames that follow (seconds).
    void setFrameTime(double seconds) { frameTime_ = seconds; }
    double frameTime() const { return frameTime_; }

    // Events delivered with the next frame.
    void push(const InputEvent& event) { pending_.push_back(event); }

    double beginFrame(std::vector<InputEvent>& events) override;
    void render(const Scene& scene, const GuiDrawList& gui) override;
    void keepScreenAwake(bool on) override { screenAwake_ = on; }

    const GuiDrawList& lastDrawList() const { return lastGui_; }
    // What the last frame drew of the scene (empty before the first frame).
    // It is made when first asked for after the frame, from the scene as the
    // frame left it: nothing in the scene moves between frames, so it is the
    // list the frame would have drawn, and a run that never reads it pays
    // nothing for it. Read it while the engine lives, before changing the
    // scene by hand. The headless machine has no picture of the GUI's opaque
    // parts, so nothing is left out under them.
    const RenderList& lastRenderList() const;
    const RenderList* renderList() const override { return scene_ ? &lastRenderList() : nullptr; }
    bool screenAwake() const { return screenAwake_; }
    long long framesRendered() const { return framesRendered_; }

private:
    Vec2 screen_;
    double frameTime_;
    double clock_ = 0;
    bool first_ = true;
    std::vector<InputEvent> pending_;
    GuiDrawList lastGui_;
    const Scene* scene_ = nullptr;  // of the last frame
    mutable RenderList list_;
    mutable bool listMade_ = false;
    bool screenAwake_ = false;
    long long framesRendered_ = 0;
};

// Steps an engine on a headless backend: the test's frame clock.
class HeadlessMachine {
public:
    HeadlessMachine(Engine& engine, HeadlessBackend& backend) : engine_(engine), backend_(backend) {}

    // Runs one frame lasting `frameTime` (or the backend's frame time).
    void step();
    void step(double frameTime);
    void steps(int count);
    // Runs frames until the engine clock reaches `seconds`.
    void runUntil(double seconds);

    // Input helpers; positions are window pixels (y down).
    void touchDown(int id, Vec2 p) { backend_.push(InputEvent::touch(InputEvent::Type::TouchDown, id, p)); }
    void touchMove(int id, Vec2 p) { backend_.push(InputEvent::touch(InputEvent::Type::TouchMove, id, p)); }
    void touchUp(int id) { backend_.push(InputEvent::touch(InputEvent::Type::TouchUp, id, {0, 0})); }
    void mouseDown(int button, Vec2 p) {
        backend_.push(InputEvent::mouse(InputEvent::Type::MouseDown, button, p));
    }
    void mouseUp(int button, Vec2 p) {
        backend_.push(InputEvent::mouse(InputEvent::Type::MouseUp, button, p));
    }
    void mouseMove(Vec2 p) { backend_.push(InputEvent::mouse(InputEvent::Type::MouseMove, 0, p)); }
    void keyDown(Key k) { backend_.push(InputEvent::keyboard(InputEvent::Type::KeyDown, k)); }
    void keyUp(Key k) { backend_.push(InputEvent::keyboard(InputEvent::Type::KeyUp, k)); }

    Engine& engine() { return engine_; }
    HeadlessBackend& backend() { return backend_; }

private:
    Engine& engine_;
    HeadlessBackend& backend_;
};

}  // namespace engine
