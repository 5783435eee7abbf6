// SPDX-License-Identifier: GPL-3.0-or-later
// The parent gate in front of the privacy statement and of every link out of
// the app: taps do nothing, a three-second hold on the ring opens what was asked for.

#include <gtest/gtest.h>

#include "app/translations_loader.h"
#include "game/game_world.h"
#include "menu/parent_gate.h"

namespace {

using gametest::GameWorld;

constexpr engine::Vec2 kPrivacyLink{0.2f * 1920, 0.98f * 1080};
constexpr engine::Vec2 kRing{960, 540};  // the middle of the 1920 x 1080 screen
constexpr engine::Vec2 kExit{0.95f * 1920, 0.975f * 1080};

// Opens the credits box and taps the privacy link once.
void tapPrivacyLink(GameWorld& w) {
    w.click(w.at(0, 0.97f, 0.2f, 1));  // "Credits"
    ASSERT_TRUE(w.view().creditsBoxAppear);
    w.click(kPrivacyLink);
}

void hold(GameWorld& w, engine::Vec2 p, double seconds) {
    w.machine.mouseDown(0, p);
    w.runUntil(w.engine.clock() + seconds);
    w.machine.mouseUp(0, p);
    w.frame();
}

TEST(ParentGate, OneTapOnThePrivacyLinkOpensNothingAndTheGateShowsTheStatement) {
    GameWorld w;
    w.beforeStart = [](GameController& gc) {
        gc.menuDef().privacyPolicyUrl = "";
        gc.menuDef().privacyText = "We keep your language and send nothing.";
    };
    w.start();
    tapPrivacyLink(w);
    EXPECT_TRUE(w.view().parentGateOpen);
    EXPECT_FALSE(w.view().privacyBoxAppear);
    EXPECT_EQ(w.drawnText("We keep your language and send nothing."), nullptr);

    hold(w, kRing, 3.1);
    EXPECT_FALSE(w.view().parentGateOpen);
    EXPECT_TRUE(w.view().privacyBoxAppear);
    EXPECT_NE(w.drawnText("We keep your language and send nothing."), nullptr);
    EXPECT_TRUE(w.withEv("url").empty()) << "the statement is shown in the app";

    // Its exit button goes back to the credits box.
    w.click(kExit);
    EXPECT_FALSE(w.view().privacyBoxAppear);
    EXPECT_TRUE(w.view().creditsBoxAppear);
}

TEST(ParentGate, TapsShortHoldsAndPressesBesideTheRingDoNotPass) {
    GameWorld w;
    w.start();
    tapPrivacyLink(w);
    ASSERT_TRUE(w.view().parentGateOpen);
    // A child taps away at the ring and around it for a while.
    for (int i = 0; i < 20; ++i) w.click(i % 2 ? kRing : engine::Vec2{300.0f + 40 * i, 200});
    // Two holds of two seconds: letting go empties the ring.
    hold(w, kRing, 2);
    hold(w, kRing, 2);
    // A press beside the ring, held long.
    hold(w, {200, 540}, 4);
    // A hold that slides off the ring.
    w.machine.mouseDown(0, kRing);
    w.runUntil(w.engine.clock() + 1.5);
    w.machine.mouseMove({100, 100});
    w.runUntil(w.engine.clock() + 2);
    w.machine.mouseUp(0, {100, 100});
    w.frame();
    EXPECT_TRUE(w.view().parentGateOpen);
    EXPECT_TRUE(w.withEv("url").empty());
    EXPECT_FALSE(w.view().privacyBoxAppear);
}

TEST(ParentGate, PassingItOpensTheWebPageAsked) {
    GameWorld w;  // its settings name a privacy web page
    w.start();
    tapPrivacyLink(w);
    hold(w, kRing, 3.1);
    const auto urls = w.withEv("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].text("url"), "https://animal-globe.example.org/privacy");
    EXPECT_FALSE(w.view().parentGateOpen);
}

TEST(ParentGate, EscapeOrItsExitButtonClosesItAndNothingElse) {
    GameWorld w;
    w.start();
    tapPrivacyLink(w);
    w.pressEscape();
    EXPECT_FALSE(w.view().parentGateOpen);
    EXPECT_TRUE(w.view().creditsBoxAppear) << "one Escape closes one thing";
    EXPECT_FALSE(w.engine.quitRequested());

    w.click(kPrivacyLink);
    ASSERT_TRUE(w.view().parentGateOpen);
    w.click(kExit);
    EXPECT_FALSE(w.view().parentGateOpen);
    EXPECT_TRUE(w.view().creditsBoxAppear);
    EXPECT_TRUE(w.withEv("url").empty());
}

TEST(ParentGate, TheRingFillsAndCountsDownWhileHeld) {
    ParentGate gate;
    gate.open();
    engine::GuiEvent down{engine::GuiEventType::MouseDown, {50, 50}};
    const engine::GuiRect ring{0, 0, 100, 100};
    EXPECT_EQ(gate.handle(down, ring, 10.0), ParentGate::Result::Waiting);
    EXPECT_EQ(down.type, engine::GuiEventType::Used) << "the gate takes every press";
    EXPECT_DOUBLE_EQ(gate.progress(11.5), 0.5);
    EXPECT_EQ(gate.secondsLeft(10.0), 3);
    EXPECT_EQ(gate.secondsLeft(11.5), 2);
    EXPECT_EQ(gate.secondsLeft(12.9), 1);
    EXPECT_NE(gate.ringPicture(10.0), gate.ringPicture(11.5));
    engine::GuiEvent repaint;
    EXPECT_EQ(gate.handle(repaint, ring, 12.99), ParentGate::Result::Waiting);
    EXPECT_EQ(gate.handle(repaint, ring, 13.0), ParentGate::Result::Passed);
    EXPECT_FALSE(gate.isOpen());

    // Half the ring is green: a pixel on the right of the ring, none on the left.
    const auto half = makeRingPicture(0.5, 64);
    auto green = [&](int x, int y) {
        const auto* p = &half->rgba[static_cast<size_t>((y * 64 + x) * 4)];
        return p[1] > 100 && p[1] > p[0] + 60 && p[1] > p[2] + 60;
    };
    EXPECT_TRUE(green(58, 32));
    EXPECT_FALSE(green(5, 32));
}

}  // namespace

namespace {

TEST(OwnWords, TheCreditsButtonPrivacyLinkGateAndStatementFollowTheLanguage) {
    GameWorld w;  // the device speaks German
    engine::Log log;
    w.beforeStart = [&log](GameController& gc) {
        gc.words().setTranslations(app::loadTranslations(GLOBE_LOCALE_DIR, log));
        gc.menuDef().privacyPolicyUrl = "";
        gc.menuDef().privacyText = "Privacy\n\nAnimal Globe collects nothing and sends nothing.\n";
    };
    w.start();
    EXPECT_NE(w.drawnText("Mitwirkende"), nullptr);
    EXPECT_EQ(w.drawnText("Credits"), nullptr);
    tapPrivacyLink(w);
    EXPECT_NE(w.drawnText("Für Erwachsene: Drücke den Kreis und halte ihn gedrückt"), nullptr);
    hold(w, kRing, 3.1);
    EXPECT_NE(w.drawnText("Datenschutz\n\nTierglobus sammelt nichts und sendet nichts.\n"), nullptr);
    w.click(kExit);
    EXPECT_NE(w.drawnText("Tippe hier für unsere Datenschutzerklärung"), nullptr);
    w.click(kExit);  // the credits box closes

    // English keeps the texts exactly as they are written.
    w.click(w.at(0.8f, 0.97f, 1, 1));        // the language button
    w.click(w.at(0.1f, 0.15f, 0.5f, 0.2f));  // English
    ASSERT_EQ(w.view().localeNumber, 0);
    EXPECT_NE(w.drawnText("Credits"), nullptr);
    tapPrivacyLink(w);
    hold(w, kRing, 3.1);
    EXPECT_NE(w.drawnText("Privacy\n\nAnimal Globe collects nothing and sends nothing.\n"), nullptr);
}

TEST(ParentGate, WithLinksOutOffThePrivacyLinkShowsTheShippedStatementInsteadOfThePage) {
    for (const bool links : {true, false}) {
        GameWorld w;
        w.engine.services().settings.links = links;
        w.beforeStart = [](GameController& gc) {
            gc.menuDef().privacyText = "We keep your language and send nothing.";
        };
        w.start();  // the settings give a privacy web page
        tapPrivacyLink(w);
        hold(w, kRing, 3.1);
        EXPECT_EQ(w.view().privacyBoxAppear, !links) << links;
        EXPECT_EQ(w.drawnText("We keep your language and send nothing.") != nullptr, !links) << links;
        EXPECT_EQ(w.withEv("url").size(), links ? 1u : 0u) << "the page is asked for only with links on";
    }
}

}  // namespace
