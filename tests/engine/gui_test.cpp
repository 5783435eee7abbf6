// SPDX-License-Identifier: GPL-3.0-or-later
// The immediate-mode GUI: event order and consumption, clicks in the release
// pass, several passes per frame, layering, and what carries over between passes.

#include <gtest/gtest.h>

#include <stdexcept>

#include "test_scene.h"

namespace {

using engine::GuiRect;

struct Panel : engine::Script {
    std::function<void(engine::Gui&)> draw;
    void onGui() override {
        if (draw) draw(engine().gui());
    }
};

struct Clicks {
    int a = 0, b = 0;
};

TEST(Gui, TheFirstButtonCalledTakesThePressAndABoxDoesNotStopIt) {
    TestWorld w({800, 600});
    Clicks clicks;
    auto& panel = w.engine.scene().create("panel").addScript<Panel>();
    panel.draw = [&](engine::Gui& gui) {
        gui.box({0, 0, 800, 600}, {}, gui.skin().box);
        if (gui.button(GuiRect{100, 100, 200, 100}, "A")) ++clicks.a;
        if (gui.button(GuiRect{150, 120, 200, 100}, "B")) ++clicks.b;
    };
    w.machine.step();
    w.machine.mouseDown(0, {160, 130});
    w.machine.step();
    EXPECT_EQ(clicks.a, 0) << "a click is reported in the release pass only";
    w.machine.mouseUp(0, {170, 140});
    w.machine.step();
    EXPECT_EQ(clicks.a, 1);
    EXPECT_EQ(clicks.b, 0);
}

TEST(Gui, APressOutsideAndAReleaseInsideClicksNothing) {
    TestWorld w({800, 600});
    int clicked = 0;
    auto& panel = w.engine.scene().create("panel").addScript<Panel>();
    panel.draw = [&](engine::Gui& gui) {
        if (gui.button(GuiRect{100, 100, 200, 100}, "A")) ++clicked;
    };
    w.machine.step();
    w.machine.mouseDown(0, {10, 10});
    w.machine.step();
    w.machine.mouseUp(0, {150, 150});
    w.machine.step();
    // A press inside and a release outside clicks nothing either.
    w.machine.mouseDown(0, {150, 150});
    w.machine.step();
    w.machine.mouseUp(0, {10, 10});
    w.machine.step();
    EXPECT_EQ(clicked, 0);
}

TEST(Gui, EachPassSeesWhatThePassBeforeLeftAndATouchDrivesTheGuiAsAMouse) {
    TestWorld w({800, 600});
    bool open = false;
    std::vector<std::string> passes;
    auto& panel = w.engine.scene().create("panel").addScript<Panel>();
    panel.draw = [&](engine::Gui& gui) {
        passes.push_back(std::to_string(static_cast<int>(gui.currentEvent().type)) + (open ? "+" : "-"));
        if (gui.button(GuiRect{50, 50, 100, 100}, "toggle")) open = !open;
    };
    w.machine.step();
    passes.clear();
    // Press and release in the same frame: three passes, the last sees the box
    // open. The finger lifts where it last touched.
    w.machine.touchDown(0, {60, 60});
    w.machine.touchUp(0);
    w.machine.step();
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_TRUE(open);
    EXPECT_EQ(passes.back().back(), '+');
    EXPECT_EQ(passes.front().back(), '-');
}

TEST(Gui, TopLayerTakesEventsFirstAndIsDrawnLast) {
    TestWorld w({800, 600});
    std::vector<std::string> order;
    int lowerClicks = 0, upperClicks = 0;
    auto& lower = w.engine.scene().create("lower").addScript<Panel>();
    auto& upper = w.engine.scene().create("upper").addScript<Panel>();
    upper.setGuiLayer(1);
    lower.draw = [&](engine::Gui& gui) {
        if (gui.currentEvent().type == engine::GuiEventType::Repaint) order.push_back("lower");
        if (gui.button(GuiRect{0, 0, 100, 100}, "lower")) ++lowerClicks;
    };
    upper.draw = [&](engine::Gui& gui) {
        if (gui.currentEvent().type == engine::GuiEventType::Repaint) order.push_back("upper");
        if (gui.button(GuiRect{0, 0, 100, 100}, "upper")) ++upperClicks;
    };
    w.machine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"lower", "upper"}));
    w.machine.mouseDown(0, {50, 50});
    w.machine.step();
    w.machine.mouseUp(0, {50, 50});
    w.machine.step();
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
}

TEST(Gui, StylesCarryOverButContentColourAndEnabledResetPerHook) {
    TestWorld w({800, 600});
    auto& first = w.engine.scene().create("first").addScript<Panel>();
    auto& second = w.engine.scene().create("second").addScript<Panel>();
    engine::Color seenColour{};
    bool seenEnabled = false;
    int seenFontSize = 0;
    engine::TextAnchor seenAnchor{};
    first.draw = [&](engine::Gui& gui) {
        gui.skin().label.fontSize = 87;
        gui.skin().label.alignment = engine::TextAnchor::LowerCenter;
        gui.setContentColor({1, 0, 0, 1});
        gui.setEnabled(false);
        gui.label(GuiRect{0, 0, 100, 20}, "first");
    };
    second.draw = [&](engine::Gui& gui) {
        seenColour = gui.contentColor();
        seenEnabled = gui.enabled();
        seenFontSize = gui.skin().label.fontSize;
        seenAnchor = gui.skin().label.alignment;
        gui.label(GuiRect{0, 20, 100, 20}, "second");
    };
    // The repaint pass draws the bottom layer first: "second", then "first".
    w.machine.steps(2);
    EXPECT_EQ(seenColour, engine::kWhite);
    EXPECT_TRUE(seenEnabled);
    EXPECT_EQ(seenFontSize, 87);
    EXPECT_EQ(seenAnchor, engine::TextAnchor::LowerCenter);
    const auto& commands = w.engine.gui().drawList().commands;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].text, "second");
    EXPECT_EQ(commands[0].color, engine::kWhite);
    EXPECT_EQ(commands[0].fontSize, 87);
    EXPECT_EQ(commands[1].color, (engine::Color{1, 0, 0, 1}));
}

TEST(Gui, ADisabledButtonTakesNoPress) {
    TestWorld w({800, 600});
    int clicked = 0;
    auto& panel = w.engine.scene().create("panel").addScript<Panel>();
    panel.draw = [&](engine::Gui& gui) {
        gui.setEnabled(false);
        if (gui.button(GuiRect{0, 0, 100, 100}, "off")) ++clicked;
    };
    w.machine.step();
    w.machine.mouseDown(0, {50, 50});
    w.machine.step();
    w.machine.mouseUp(0, {50, 50});
    w.machine.step();
    EXPECT_EQ(clicked, 0);
}

// A button keeps its id from the press to the release when a button before it
// comes or goes in between, and buttons of one label are told apart by their
// order within their scope.
TEST(Gui, AButtonKeepsItsPressWhenAnotherOneBeforeItAppearsBeforeTheRelease) {
    TestWorld w({800, 600});
    Clicks clicks;
    bool extra = false;
    auto& panel = w.engine.scene().create("panel").addScript<Panel>();
    panel.draw = [&](engine::Gui& gui) {
        if (extra) gui.button(GuiRect{0, 0, 50, 50}, "new");
        if (gui.button(GuiRect{100, 100, 100, 100}, "same")) ++clicks.a;
        {
            const engine::GuiIdScope row(gui, "row");
            if (gui.button(GuiRect{300, 100, 100, 100}, "same")) ++clicks.b;
        }
    };
    w.machine.step();
    w.machine.mouseDown(0, {150, 150});
    w.machine.step();
    extra = true;
    w.machine.mouseUp(0, {150, 150});
    w.machine.step();
    EXPECT_EQ(clicks.a, 1) << "the press stays with its button";
    w.machine.mouseDown(0, {350, 150});
    w.machine.step();
    w.machine.mouseUp(0, {350, 150});
    w.machine.step();
    EXPECT_EQ(clicks.a, 1);
    EXPECT_EQ(clicks.b, 1) << "the same label in another scope is another button";
}

TEST(Gui, AStyleScopeUndoesItsChangesLastFirstAlsoWhenAControlThrows) {
    engine::Gui gui;
    gui.skin().label.wordWrap = true;
    gui.setContentColor({0, 0, 1, 1});
    try {
        engine::GuiStyleScope style(gui);
        style.set(gui.skin().label.wordWrap, false).contentColor(engine::kWhite);
        style.set(gui.skin().label.wordWrap, true);
        EXPECT_EQ(gui.contentColor().b, 1.0f);
        throw std::runtime_error("a control failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(gui.skin().label.wordWrap);
    EXPECT_EQ(gui.contentColor().r, 0.0f) << "the colour before the scope";
    EXPECT_EQ(gui.contentColor().b, 1.0f);
}

}  // namespace
