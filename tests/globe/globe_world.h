// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole scene on the headless machine, for the globe's tests: input is pushed
// as window pixels (y down), frames are stepped, and every record the run reports
// is kept so a test can read the `zoom` and `effect` records back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/content.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/json.h"
#include "engine/services/log.h"
#include "globe/earth_controller.h"

namespace globe_test {

// Frames of 1/64 s keep every engine clock exact in binary, so a gap of 0.25 s
// is exactly 16 frames and the tests never sit on a rounding edge by accident.
inline constexpr double kFrame = 1.0 / 64.0;

inline constexpr engine::Vec2 kLandscape{1280, 800};
inline constexpr engine::Vec2 kPortrait{800, 1280};
inline constexpr engine::Vec2 kSquare{1000, 1000};

// Window pixels near the top-left corner: off the globe and its cards at both orbits.
inline constexpr engine::Vec2 kOffGlobe{60, 60};

// Names a parameterised test after its case's `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& c) const {
        return c.param.name;
    }
};

// The turn from one yaw to another, -180..180 degrees.
double turn(double fromYaw, double toYaw);

struct Record {
    std::string ev;
    engine::Json fields;
    long long frame;
    double clock;

    std::string text(const char* key) const;
    double number(const char* key) const;
    engine::Vec3 vec3(const char* key) const;
    bool isNull(const char* key) const;
};

struct WorldOptions {
    engine::Vec2 size = kLandscape;
    std::string operatingSystem = "Linux 6.1 x86_64";
    std::uint32_t seed = 1;
};

class GlobeWorld {
public:
    explicit GlobeWorld(WorldOptions options = {});
    ~GlobeWorld();

    engine::HeadlessBackend backend;
    engine::Engine engine;
    engine::HeadlessMachine machine;
    engine::CapturedLog log;
    std::unique_ptr<app::SceneContent> content;
    std::vector<Record> records;

    engine::Object& earthObject() const;
    EarthController& earth() const;
    EarthController::View view() const { return earth().view(); }
    engine::Camera& camera() const;
    float fov() const { return camera().fieldOfView; }
    // The globe's turn about its own vertical axis in degrees, -180..180.
    double yaw() const;
    double clock() const { return engine.clock(); }

    void frames(int count) { machine.steps(count); }
    void runUntil(double seconds) { machine.runUntil(seconds); }

    // Input delivered with the next frame, in window pixels (y down).
    void mouseDown(int button, engine::Vec2 p) { machine.mouseDown(button, p); }
    void mouseUp(int button, engine::Vec2 p) { machine.mouseUp(button, p); }
    void touchDown(int id, engine::Vec2 p) { machine.touchDown(id, p); }
    void touchMove(int id, engine::Vec2 p) { machine.touchMove(id, p); }
    void touchUp(int id) { machine.touchUp(id); }
    void keyDown(engine::Key k) { machine.keyDown(k); }
    void keyUp(engine::Key k) { machine.keyUp(k); }
    // A left press and release in two frames; the release is in the last frame run.
    void click(engine::Vec2 down, engine::Vec2 up);
    // A right press in one frame.
    void rightPress(engine::Vec2 p);
    // A finger down and up again one frame later (two frames run).
    void tap(engine::Vec2 p);

    // The screen point (y up) of a window pixel.
    engine::Vec2 screenPoint(engine::Vec2 window) const {
        return {window.x, backend.screenSize().y - window.y};
    }

    // Records of one kind from index `from` on; with `op`, only those of that op.
    std::vector<Record> select(const std::string& ev, const std::string& op = "", size_t from = 0) const;
    std::vector<Record> globeEffects(const std::string& op, size_t from = 0) const;
    size_t mark() const { return records.size(); }
    // Error lines of the log that contain `text`.
    int errorsContaining(const std::string& text) const;
};

}  // namespace globe_test
