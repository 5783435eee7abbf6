// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole scene (controller, globe, 101 cards) on the headless machine, with
// helpers to tap a card the way a user would and to read back what happened.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content.h"
#include "app/scene_builder.h"
#include "app/state_record.h"
#include "card/animal_card_controller.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "game/game_controller.h"
#include "globe/earth_controller.h"

namespace cardtest {

// One record that the engine reported (audio, url, quit...).
struct Record {
    long long frame;
    std::string ev;
    engine::Json fields;

    std::string field(std::string_view key) const {
        const engine::Json* v = fields.find(key);
        const std::string* s = v ? v->asString() : nullptr;
        return s ? *s : std::string();
    }
};

// Reads the GUI state between the cards' overlay passes: `before` runs just ahead
// of every card in the repaint pass (it lies below them) and resets the button
// style to values that no script uses; `after` runs right after the last card and
// keeps what the cards drew and left set.
struct BeforeCardsProbe : engine::Script {
    static constexpr int kPoisonFontSize = 1;
    static constexpr auto kPoisonAnchor = engine::TextAnchor::LowerRight;
    void onGui() override {
        engine().gui().setDepth(1);
        if (!engine().gui().repainting()) return;
        engine().gui().skin().button.fontSize = kPoisonFontSize;
        engine().gui().skin().button.alignment = kPoisonAnchor;
    }
};

struct AfterCardsProbe : engine::Script {
    std::vector<engine::GuiDrawCommand> cardCommands;  // of the last repaint pass
    engine::GuiStyle buttonStyle;
    void onGui() override {
        if (!engine().gui().repainting()) return;
        cardCommands = engine().gui().drawList().commands;
        buttonStyle = engine().gui().skin().button;
    }
};

class CardScene {
public:
    explicit CardScene(engine::Vec2 size, double clipSeconds = 1.0)
        : backend(size), engine(backend), machine(engine, backend) {
        engine.setEventSink([this](std::string_view ev, const engine::Json& fields) {
            records.push_back({engine.frame(), std::string(ev), fields});
        });
        engine.log().setEchoToStderr(false);  // log lines still arrive as "log" records
        content = app::generatedContent(clipSeconds);
        content->buttonName = picture("button-name");
        content->buttonVoice = picture("button-voice");
        app::buildScene(engine, *content, {});
        engine::Object& probes = engine.scene().create("GuiProbes");
        probes.addScript<BeforeCardsProbe>();
        after = &probes.addScript<AfterCardsProbe>();
        after->setGuiLayer(1);  // above the cards, below the menu
        machine.steps(2);       // scene start, then one frame with every probe in place
    }

    // An exception abandoning a hook, pass or routine step is a fault in every test.
    ~CardScene() {
        const auto errors = recordsOf("error");
        EXPECT_TRUE(errors.empty()) << errors.size()
                                    << " hook errors, the first: " << errors.front().fields.dump();
    }
    CardScene(const CardScene&) = delete;
    CardScene& operator=(const CardScene&) = delete;

    static engine::TexturePtr picture(std::string name) {
        auto t = std::make_shared<engine::Texture>();
        t->name = std::move(name);
        return t;
    }

    engine::Object& cardObject(int n) {
        engine::Object* o = engine.scene().findByName("Animal " + std::to_string(n));
        EXPECT_NE(o, nullptr) << "no card object for animal " << n;
        return *o;
    }
    AnimalCardController& card(int n) { return *cardObject(n).getScript<AnimalCardController>(); }
    engine::Transform& cardTransform(int n) { return cardObject(n).transform(); }
    engine::Camera& camera() { return *engine.scene().mainCamera(); }
    EarthController& globe() { return *engine.scene().findWithTag("Earth")->getScript<EarthController>(); }
    GameController& controller() {
        return *engine.scene().findWithTag("GameController")->getScript<GameController>();
    }
    float width() const { return backend.screenSize().x; }
    float height() const { return backend.screenSize().y; }

    // Cards a user can see, with the window pixel (y down) of their centres.
    std::vector<std::pair<int, engine::Vec2>> visibleCards() {
        std::vector<std::pair<int, engine::Vec2>> out;
        const engine::Json state = app::stateRecord(engine);
        const engine::Json* visible = state.find("visible");
        if (!visible || !visible->asObject()) return out;
        for (const auto& [key, value] : *visible->asObject()) {
            const auto& xy = *value.asArray();
            out.push_back({std::stoi(key),
                           {static_cast<float>(xy[0].asNumber()), static_cast<float>(xy[1].asNumber())}});
        }
        return out;
    }

    // The visible card nearest to the middle of the screen (seen face-on).
    std::pair<int, engine::Vec2> centralCard() {
        const engine::Vec2 middle{width() / 2, height() / 2};
        auto cards = visibleCards();
        EXPECT_FALSE(cards.empty()) << "no card is visible";
        std::pair<int, engine::Vec2> best = cards.front();
        for (const auto& c : cards)
            if (glm::length(c.second - middle) < glm::length(best.second - middle)) best = c;
        return best;
    }

    // Window pixel (y down) of a world point.
    engine::Vec2 windowPixel(engine::Vec3 world) {
        const engine::Vec3 s = camera().worldToScreenPoint(world);
        return {s.x, height() - s.y};
    }

    // Whether a tap at this window pixel would reach the card's collider.
    bool rayHitsCard(int n, engine::Vec2 window) {
        const engine::Ray ray = camera().screenPointToRay({window.x, height() - window.y});
        engine::Object& o = cardObject(n);
        return o.collider()->raycast(o.transform(), ray).has_value();
    }

    // A finger goes down in the next frame and lifts one frame later at the same
    // pixel, as the input script's `tap` does (the GUI takes the release there).
    void tap(engine::Vec2 window) {
        machine.touchDown(0, window);
        machine.step();
        liftAt(window);
        machine.step();
    }
    void liftAt(engine::Vec2 window) {
        backend.push(engine::InputEvent::touch(engine::InputEvent::Type::TouchUp, 0, window));
    }
    void pressEscape() {
        machine.keyDown(engine::Key::Escape);
        machine.step();
        machine.keyUp(engine::Key::Escape);
        machine.step();
    }

    // Taps the central card and runs the fly-in to its end; returns its number.
    int openCentralCard() {
        const auto [n, pixel] = centralCard();
        tap(pixel);
        // Ten moves, then the name and buttons fade in for a third of a second.
        machine.steps(32);
        EXPECT_TRUE(card(n).view().showAnimalName) << "card " << n << " did not open";
        return n;
    }

    std::vector<Record> recordsOf(std::string_view ev, long long fromFrame = 0) const {
        std::vector<Record> out;
        for (const auto& r : records)
            if (r.ev == ev && r.frame >= fromFrame) out.push_back(r);
        return out;
    }
    // Frames in which the controller's audio source was told to play `clip`.
    std::vector<long long> playFrames(const std::string& clip, long long fromFrame = 0) const {
        std::vector<long long> frames;
        for (const auto& r : recordsOf("audio", fromFrame))
            if (r.field("op") == "play" && r.field("clip") == clip) frames.push_back(r.frame);
        return frames;
    }

    std::vector<Record> records;  // before the engine: its sink writes here until the end
    engine::HeadlessBackend backend;
    engine::Engine engine;
    engine::HeadlessMachine machine;
    std::unique_ptr<app::SceneContent> content;
    AfterCardsProbe* after = nullptr;
};

inline std::string nameClip(int n) {
    return "name/en/" + std::to_string(n);
}
inline std::string callClip(int n) {
    return "call/" + std::to_string(n);
}

}  // namespace cardtest
