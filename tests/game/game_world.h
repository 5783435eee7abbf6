// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole headless scene for the controller's tests: the app's own scene and
// service wiring (app::AppServices) with generated clips, simulated speech,
// test-mode ads, a preference store in a fresh folder, a recording URL opener,
// and every record the run reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/app_services.h"
#include "app/content.h"
#include "app/scene_builder.h"
#include "engine/ads/ad_sdks.h"
#include "engine/audio_source.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/services/preferences.h"
#include "engine/speech/simulated_speech.h"
#include "game/game_controller.h"
#include "support/temp_dir.h"

namespace gametest {

using TempDir = testutil::TempDir;

// One record the run reported (what a trace line would hold).
struct Record {
    std::string ev;
    engine::Json fields;
    double t;
    long long frame;

    std::string text(const char* key) const {
        const engine::Json* f = fields.find(key);
        const std::string* s = f ? f->asString() : nullptr;
        return s ? *s : std::string();
    }
};

// An ad network SDK whose load replies the test gives by hand.
class HandAdNetwork final : public engine::AdNetworkSdk {
public:
    struct Load {
        std::string adUnitId;
        LoadCallback done;
    };
    void loadInterstitial(const std::string& adUnitId, const engine::AdRequest&, LoadCallback done) override {
        calls.push_back("load " + adUnitId);
        loads.push_back({adUnitId, std::move(done)});
    }
    void destroy(engine::InterstitialAd& ad) override { calls.push_back("destroy " + std::to_string(ad.id)); }

    std::vector<std::string> calls;
    std::vector<Load> loads;
};

struct WorldOptions {
    engine::Vec2 size{1920, 1080};
    engine::SystemLanguage language = engine::SystemLanguage::German;
    std::string speech = "Chinese,English,Japanese";  // a --speech mode
    double clipSeconds = 1.0;
    double frameTime = 1.0 / 64.0;  // exact in binary, so clocks add up exactly
};

class GameWorld {
public:
    explicit GameWorld(WorldOptions o = {})
        : options(o), backend(o.size, o.frameTime), engine(backend), machine(engine, backend) {
        log.attach(engine.log());
        engine.setEventSink([this](std::string_view ev, const engine::Json& fields) {
            records.push_back({std::string(ev), fields, engine.clock(), engine.frame()});
        });
        app::ServiceOptions s;
        s.prefsFolder = dir.path() / "prefs";
        s.dataPath = (dir.path() / "data").string();
        s.namesFolder = dir.path() / "names";
        s.speechMode = o.speech;
        s.systemLanguage = o.language;
        s.operatingSystem = "";
        std::string error;
        services = app::AppServices::create(engine, s, &error);
        EXPECT_TRUE(services) << error;
        if (services) {
            services->setAdNetwork(network);
            store = &services->preferences();
            simulated = services->simulatedSpeech();
        }
        content = app::generatedContent(o.clipSeconds);
        // Generated content has no pictures; named stand-ins let a test tell them apart.
        for (auto [picture, name] : {std::pair{&content->creditsBox, "credits-box"},
                                     {&content->exitButton, "exit"},
                                     {&content->buttonName, "button-name"},
                                     {&content->buttonVoice, "button-voice"},
                                     {&content->nameBox, "name-box"}})
            if (!*picture)
                *picture =
                    std::make_shared<const engine::Texture>(engine::Texture{name, 1, 1, {0, 0, 0, 255}});
    }
    ~GameWorld() { engine.shutdown(); }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    void setDataFolder(std::string pathOrUrl) { services->setDataFolder(std::move(pathOrUrl)); }

    // Builds the scene and runs its first frame (the scene-start hooks).
    GameWorld& start() {
        services->reportPreferenceWrites();
        app::SceneSettings settings;
        settings.privacyPolicyUrl = "https://animal-globe.example.org/privacy";
        settings.adGameId = "1234567";
        settings.adUnitId = "test-interstitial";
        settings.adUnitIdD = "test-interstitial-2";
        app::buildScene(engine, *content, settings);
        if (beforeStart) beforeStart(controller());
        frame();
        return *this;
    }

    // One frame, then what the services do between frames, as the app's loop does.
    void frame() {
        machine.step();
        if (services) services->afterFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until the engine clock reaches t.
    void runUntil(double t) {
        while (engine.clock() + 1e-9 < t) frame();
    }

    GameController& controller() {
        engine::Object* o = engine.scene().findWithTag("GameController");
        EXPECT_NE(o, nullptr) << "no object tagged GameController";
        return *o->getScript<GameController>();
    }
    GameController::View view() { return controller().view(); }
    engine::AudioSource& audio() { return *engine.scene().findWithTag("GameController")->audioSource(); }

    // A mouse click at a window pixel (y down): press in one frame, release in the next.
    void click(engine::Vec2 p) {
        machine.mouseDown(0, p);
        frame();
        machine.mouseUp(0, p);
        frame();
    }
    // The centre of a rectangle given by viewport fractions (y from the top).
    engine::Vec2 at(float x0, float y0, float x1, float y1) const {
        return {(x0 + x1) * 0.5f * options.size.x, (y0 + y1) * 0.5f * options.size.y};
    }
    void pressEscape() {
        machine.keyDown(engine::Key::Escape);
        frame();
        machine.keyUp(engine::Key::Escape);
        frame();
    }

    std::vector<Record> withEv(std::string_view ev) const {
        std::vector<Record> out;
        for (const auto& r : records)
            if (r.ev == ev) out.push_back(r);
        return out;
    }
    // "play call/3", "stop name/de/3", ... in order.
    std::vector<std::string> audioOps() const {
        std::vector<std::string> out;
        for (const auto& r : withEv("audio")) out.push_back(r.text("op") + " " + r.text("clip"));
        return out;
    }
    std::vector<std::string> logLines(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& l : log.lines)
            if (l.level == level) out.push_back(l.text);
        return out;
    }
    // The repaint pass's draw list of the last frame.
    const std::vector<engine::GuiDrawCommand>& drawn() const { return backend.lastDrawList().commands; }
    // The first command drawing this text, or null.
    const engine::GuiDrawCommand* drawnText(std::string_view text) const {
        for (const auto& c : drawn())
            if (c.text == text) return &c;
        return nullptr;
    }
    void clearRecords() {
        records.clear();
        log.lines.clear();
    }

    WorldOptions options;
    TempDir dir;
    engine::HeadlessBackend backend;
    engine::Engine engine;
    engine::HeadlessMachine machine;
    engine::CapturedLog log;
    std::vector<Record> records;
    HandAdNetwork network;
    std::unique_ptr<app::AppServices> services;
    engine::PreferenceStore* store = nullptr;
    engine::SimulatedSpeechService* simulated = nullptr;
    std::unique_ptr<app::SceneContent> content;
    // Runs after the scene is built and before its first frame (scene fields).
    std::function<void(GameController&)> beforeStart;
};

}  // namespace gametest
