// SPDX-License-Identifier: GPL-3.0-or-later
// The immediate-mode GUI: event order and consumption, clicks in the release
// pass, several passes per frame, layering, what carries over between passes,
// and the keyboard's focus ring.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/gui/focus.h"
#include "test_scene.h"

namespace {

using engine::GuiRect;

// These tests drive scripts' onGui hooks through a headless machine and check which control
// reacts, in what order, and what is left for the next pass. Panel forwards each onGui call to the
// test's draw lambda, which may run several times in one frame. Mouse and touch calls only queue
// input; the following step() delivers it. The lambdas capture locals by reference, so those
// locals must stay alive for as long as the machine steps.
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
        // The box covers the whole window and is called before both buttons, so if it consumed the
        // press, both counts would stay at zero.
        gui.box({0, 0, 800, 600}, {}, gui.skin().box);
        if (gui.button(GuiRect{100, 100, 200, 100}, "A")) ++clicks.a;
        // Rectangles are x, y, width, height: A spans x 100 to 300 and y 100 to 200, B spans x 150
        // to 350 and y 120 to 220. The press at (160, 130) and the release at (170, 140) lie in
        // both, so only the call order decides who gets the click.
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
        // The sign is recorded before the button call, so it shows the state as the pass began. A
        // toggle made in the release pass therefore first appears as "+" in the pass after it.
        passes.push_back(std::to_string(static_cast<int>(gui.currentEvent().type)) + (open ? "+" : "-"));
        if (gui.button(GuiRect{50, 50, 100, 100}, "toggle")) open = !open;
    };
    w.machine.step();
    // Drops the passes of the first frame, so the count of three below covers only the frame with
    // the touch.
    passes.clear();
    // Press and release in the same frame: three passes, the last sees the box
    // open. The finger lifts where it last touched.
    w.machine.touchDown(0, {60, 60});
    w.machine.touchUp(0);
    w.machine.step();
    // This has to be an ASSERT, because back() and front() on an empty vector are undefined.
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
    // Both buttons cover the same rectangle and lower was created first, so the layer is what must
    // send the click to upper.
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
    // Checked before the clicks, since each later repaint adds to the list. Two entries also show
    // that the first step ran one repaint pass.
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
        // Setting colour and enabled here, in the same call as the skin changes, lets the test
        // tell the state that lasts from the state that is reset.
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
    // These hold what the latest call of second.draw read. The font size 87 reached it through the
    // shared skin from an earlier call of first.draw, while the red colour and the disabled state
    // from that same call did not.
    EXPECT_EQ(seenColour, engine::kWhite);
    EXPECT_TRUE(seenEnabled);
    EXPECT_EQ(seenFontSize, 87);
    EXPECT_EQ(seenAnchor, engine::TextAnchor::LowerCenter);
    const auto& commands = w.engine.gui().drawList().commands;
    // Two labels give two commands although two frames ran, so the draw list does not pile up over
    // frames. The ASSERT also guards the indexing below.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].text, "second");
    EXPECT_EQ(commands[0].color, engine::kWhite);
    EXPECT_EQ(commands[0].fontSize, 87);
    // The label drawn while disabled keeps the plain content colour in its command.
    EXPECT_EQ(commands[1].color, (engine::Color{1, 0, 0, 1}));
}

TEST(Gui, ADisabledButtonTakesNoPress) {
    TestWorld w({800, 600});
    int clicked = 0;
    auto& panel = w.engine.scene().create("panel").addScript<Panel>();
    panel.draw = [&](engine::Gui& gui) {
        // Enabled is reset for each hook call, so it has to be switched off inside draw, on every
        // pass.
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

// The arrows' geometry: among items around a focused one at (100, 100), the
// nearest in the pressed direction, one in line beating a nearer one off to
// the side, and none beyond 60 degrees of the direction.
TEST(Focus, AnArrowFindsTheNearestItemInItsDirection) {
    using engine::FocusDirection;
    const GuiRect from{90, 90, 20, 20};
    const auto at = [](float x, float y) { return GuiRect{x - 10, y - 10, 20, 20}; };
    const struct {
        const char* what;
        std::vector<GuiRect> items;
        FocusDirection direction;
        int expected;
    } cases[] = {
        {"the nearer of two in line", {at(300, 100), at(200, 100)}, FocusDirection::Right, 1},
        {"in line beats nearer but aside", {at(160, 150), at(220, 100)}, FocusDirection::Right, 1},
        {"behind does not count", {at(20, 100)}, FocusDirection::Right, -1},
        {"beyond 60 degrees does not count", {at(120, 200)}, FocusDirection::Right, -1},
        {"within 60 degrees counts", {at(150, 160)}, FocusDirection::Right, 0},
        {"up is toward the top (y down)", {at(100, 200), at(100, 20)}, FocusDirection::Up, 1},
        {"down", {at(100, 20), at(100, 200)}, FocusDirection::Down, 1},
        {"left", {at(200, 100), at(30, 110)}, FocusDirection::Left, 1},
        {"nothing at all", {}, FocusDirection::Left, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::nearestInDirection(c.items, from, c.direction), c.expected) << c.what;
}

// Tab shows the ring on the item nearest the middle of the screen and then
// goes in reading order (Shift+Tab back, both around the ends); Enter and
// Space press the focused button once; a disabled button takes no focus; a
// press of the pointer hides the ring, and the ring moves to the nearest item
// when its own goes.
TEST(Gui, TheKeyboardFocusGoesInReadingOrderAndPressesWithEnterOrSpace) {
    TestWorld w({800, 600});
    std::vector<std::string> pressed;
    bool showMiddle = true;
    auto& panel = w.engine.scene().create("panel").addScript<Panel>();
    panel.draw = [&](engine::Gui& gui) {
        // Called out of reading order on purpose.
        const auto button = [&](GuiRect r, const char* name) {
            if (gui.button(r, name)) pressed.push_back(name);
        };
        button({600, 500, 100, 50}, "bottom right");
        if (showMiddle) button({350, 275, 100, 50}, "middle");
        button({100, 50, 100, 50}, "top left");
        button({600, 50, 100, 50}, "top right");
        gui.setEnabled(false);
        button({100, 500, 100, 50}, "disabled");
    };
    const auto focused = [&] { return w.engine.gui().focus().label; };
    const auto press = [&](engine::Key key) {
        w.machine.keyDown(key);
        w.machine.step();
        w.machine.keyUp(key);
        w.machine.step();
    };
    w.machine.step();
    EXPECT_FALSE(w.engine.gui().focusShown());
    press(engine::Key::Enter);
    EXPECT_TRUE(pressed.empty()) << "Enter presses nothing while the ring is hidden";

    press(engine::Key::Tab);
    EXPECT_EQ(focused(), "middle");
    const auto& commands = w.engine.gui().drawList().commands;
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().kind, engine::GuiDrawCommand::Kind::FocusRing) << "drawn over everything";
    EXPECT_TRUE(commands.back().rect.contains({349, 274}) && commands.back().rect.contains({451, 326}))
        << "around its item";

    for (const char* next : {"bottom right", "top left", "top right", "middle"}) {
        press(engine::Key::Tab);
        EXPECT_EQ(focused(), next);
    }
    w.machine.keyDown(engine::Key::Shift);
    for (const char* previous : {"top right", "top left", "bottom right"}) {
        press(engine::Key::Tab);
        EXPECT_EQ(focused(), previous) << "Shift+Tab";
    }
    w.machine.keyUp(engine::Key::Shift);

    press(engine::Key::Enter);
    press(engine::Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"bottom right", "bottom right"}));

    press(engine::Key::Up);
    EXPECT_EQ(focused(), "top right");
    press(engine::Key::Left);
    EXPECT_EQ(focused(), "top left");
    press(engine::Key::Left);
    EXPECT_EQ(focused(), "top left") << "nothing lies that way: the ring stays";

    press(engine::Key::Down);
    EXPECT_EQ(focused(), "middle");
    showMiddle = false;
    w.machine.step();
    w.machine.step();
    EXPECT_TRUE(w.engine.gui().focusShown());
    EXPECT_EQ(focused(), "top left") << "the nearest item once its own has gone";

    w.machine.mouseDown(0, {5, 5});
    w.machine.step();
    w.machine.mouseUp(0, {5, 5});
    w.machine.step();
    EXPECT_FALSE(w.engine.gui().focusShown());
    EXPECT_NE(w.engine.gui().drawList().commands.back().kind, engine::GuiDrawCommand::Kind::FocusRing);
}

}  // namespace
