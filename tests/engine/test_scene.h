// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine with a probe script that records what its hooks saw.

#include <functional>
#include <string>
#include <vector>

#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/script.h"

// Supplies the engine tests with a world that runs without a window and a script that shows when
// its hooks ran. TestWorld joins a headless backend, the engine, the machine that steps it and a
// captured log. Probe's hooks note events with their frame number in seen, then call the test's
// callback if one is set.
struct Probe : engine::Script {
    std::function<void(Probe&)> onStart, onUpdate, onFixed, onGuiPass, onClicked;
    std::vector<std::string> seen;  // "update@F", "fixed@F", "click@F", "escape-update@F", ...

    void start() override {
        if (onStart) onStart(*this);
    }
    void update() override {
        if (engine().input().keyDown(engine::Key::Escape)) seen.push_back("escape-update@" + frame());
        if (onUpdate) onUpdate(*this);
    }
    void fixedUpdate() override {
        seen.push_back("fixed@" + frame());
        if (engine().input().keyDown(engine::Key::Escape)) seen.push_back("escape-fixed@" + frame());
        if (onFixed) onFixed(*this);
    }
    void onGui() override {
        if (onGuiPass) onGuiPass(*this);
    }
    void onClick() override {
        seen.push_back("click@" + frame());
        if (onClicked) onClicked(*this);
    }
    std::string frame() const { return std::to_string(engine().frame()); }
    int count(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 matches only at the start, so "fixed@" does not count
        // "escape-fixed@3". The comparison adds 1 or 0.
        for (const auto& s : seen) n += s.rfind(prefix, 0) == 0;
        return n;
    }
};

struct TestWorld {
    explicit TestWorld(engine::Vec2 size = {1280, 800}, double frameTime = 1.0 / 60.0)
        : backend(size, frameTime), engine(backend), machine(engine, backend) {
        log.attach(engine.log());
    }
    engine::Object& camera(float fov = 60.0f) {
        engine::Object& o = engine.scene().create("Main Camera");
        o.setTag("MainCamera");
        o.addCamera().fieldOfView = fov;
        return o;
    }
    // Members are built in declaration order: the engine needs the backend, and the machine needs
    // both, so this order must stay.
    engine::HeadlessBackend backend;
    engine::Engine engine;
    engine::HeadlessMachine machine;
    engine::CapturedLog log;
};
