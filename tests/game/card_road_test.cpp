// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's side of one tap on an animal: the name, then the call, and a
// language chosen while the card is open saying that animal's name again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state_record.h"
#include "game_world.h"

namespace {

using gametest::GameWorld;
using gametest::WorldOptions;

// A card the camera sees: its animal index and window pixel.
struct VisibleCard {
    int animal = -1;
    engine::Vec2 pixel{0, 0};
};

VisibleCard someVisibleCard(GameWorld& w) {
    const engine::Json state = app::stateRecord(w.engine);
    const engine::Json* visible = state.find("visible");
    if (!visible || !visible->asObject() || visible->asObject()->empty()) return {};
    const auto& [index, where] = visible->asObject()->front();
    const auto& xy = *where.asArray();
    return {std::stoi(index), {static_cast<float>(xy[0].asNumber()), static_cast<float>(xy[1].asNumber())}};
}

TEST(CardRoad, NameThenCallThenANewLanguageSaysTheOpenCardsName) {
    WorldOptions o;
    o.clipSeconds = 1.2;
    GameWorld w(o);  // German
    w.start();
    w.runUntil(3);  // the globe's start-up orbit change is over
    // A click beside the globe stops its spin, so the card stays where it is seen.
    w.click({5, 5});
    w.runUntil(w.engine.clock() + 1);  // not a double click
    const VisibleCard card = someVisibleCard(w);
    ASSERT_GE(card.animal, 0) << "no card in view";
    w.clearRecords();

    const double asked = w.engine.clock();
    w.click(card.pixel);
    w.runUntil(asked + 3);
    const std::string n = std::to_string(card.animal);
    ASSERT_GE(w.audioOps().size(), 2u);
    EXPECT_EQ(w.audioOps()[0], "play name/de/" + n);
    EXPECT_EQ(w.audioOps()[1], "play call/" + n);
    EXPECT_EQ(w.view().animalNumber, card.animal);
    EXPECT_FALSE(w.view().creditsButtonAppear) << "the open card hides the Credits button";

    // The card's hiding of the language button lasts one pass only.
    EXPECT_NE(w.drawnText("Deutsch"), nullptr);
    w.click({0.85f * 1920, 0.985f * 1080});
    ASSERT_TRUE(w.view().languageBoxAppear);
    w.runUntil(w.engine.clock() + 2);
    w.clearRecords();
    w.click({0.7f * 1920, 0.175f * 1080});  // русский
    EXPECT_EQ(w.view().localeNumber, 6);
    EXPECT_EQ(w.audioOps(), std::vector<std::string>{"play name/ru/" + n});
}

}  // namespace
