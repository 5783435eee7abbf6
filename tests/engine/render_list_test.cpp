// SPDX-License-Identifier: GPL-3.0-or-later
// The render list: what a frame draws of the scene, decided without a GPU.
// A camera at the origin looks along +z at a globe of radius 1 ten units
// away; cards are placed around it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render_list.h"
#include "test_scene.h"

namespace {

using engine::LeftOut;
using engine::RenderItem;
using engine::RenderList;
using engine::Vec3;

struct GlobeScene : TestWorld {
    GlobeScene() {
        camera();
        globe = &engine.scene().create("Globe");
        globe->transform().setLocalPosition({0, 0, 10});
        globe->visual() = engine::Visual{engine::Visual::Shape::Sphere, nullptr, engine::kWhite, true, 1.0f};
    }
    engine::Object& card(const std::string& name, Vec3 at, float turnDegrees = 0) {
        engine::Object& o = engine.scene().create(name);
        o.transform().setLocalPosition(at);
        o.transform().rotateLocal({0, 1, 0}, turnDegrees);
        o.visual() = engine::Visual{};
        return o;
    }
    RenderList build(std::vector<engine::GuiRect> covers = {}) const {
        RenderList list;
        engine::buildRenderList(engine.scene(), covers, list);
        return list;
    }
    engine::Object* globe = nullptr;
};

TEST(RenderList, LeavesOutWhatCannotShowAndSaysWhy) {
    struct Case {
        const char* name;
        Vec3 at;
        float turn;
        LeftOut leftOut;
        bool centreSeen;
        float fade = 1;
    } const cases[] = {
        {"in front of the globe", {0, 0, 8.5f}, 0, LeftOut::None, true},
        {"wholly behind the globe", {0, 0, 12}, 0, LeftOut::BehindGlobe, false},
        // Its outer corners show past the rim, its centre does not.
        {"partly behind the globe", {1.1f, 0, 12}, 0, LeftOut::None, false},
        {"beside the globe", {3, 0, 10}, 0, LeftOut::None, true},
        {"off the window", {100, 0, 10}, 0, LeftOut::OffWindow, false},
        // Drawn from both sides, but its face is away from the camera: no tap goes to it.
        {"facing away", {0, 2, 8.5f}, 180, LeftOut::None, false},
        // Faded below what the renderers draw a pixel of; a tap still finds it.
        {"faded out", {3, 0, 10}, 0, LeftOut::Clear, true, 0},
        {"all but faded out", {-3, 0, 10}, 0, LeftOut::Clear, true, 0.0199f},
        {"faintly there", {0, 3, 10}, 0, LeftOut::None, true, 0.02f},
        {"faded out behind the globe", {0, 0, 12}, 0, LeftOut::Clear, false, 0},
    };
    GlobeScene w;
    for (const Case& c : cases) w.card(c.name, c.at, c.turn).visual()->tint.a = c.fade;
    const RenderList list = w.build();
    ASSERT_TRUE(list.hasCamera);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RenderItem* item = list.find(*w.engine.scene().findByName(c.name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(engine::leftOutName(item->leftOut), std::string(engine::leftOutName(c.leftOut)));
        EXPECT_EQ(list.seenCentre(*item).has_value(), c.centreSeen);
    }
    EXPECT_EQ(list.cards.size() + list.leftOut.size(), std::size(cases));
    for (const RenderItem& item : list.cards) EXPECT_EQ(item.leftOut, LeftOut::None);
    for (const RenderItem& item : list.leftOut) EXPECT_NE(item.leftOut, LeftOut::None);
}

TEST(RenderList, ASeeThroughGlobeHidesNothing) {
    GlobeScene w;
    w.globe->visual()->tint.a = 0.5f;
    w.card("behind", {0, 0, 12});
    const RenderList list = w.build();
    ASSERT_EQ(list.cards.size(), 1u);
    EXPECT_TRUE(list.seenCentre(list.cards[0]));
}

TEST(RenderList, OpaqueGuiOverTheSceneCoversWhatLiesWhollyUnderIt) {
    GlobeScene w;
    w.card("card", {3, 0, 10});
    // The window is 1280x800; the card lies right of the middle, the globe in it.
    const RenderList whole = w.build({{0, 0, 1280, 800}});
    EXPECT_EQ(whole.find(*w.globe)->leftOut, LeftOut::UnderCover);
    ASSERT_EQ(whole.globes.size(), 1u);  // its glow is still drawn
    EXPECT_EQ(whole.find(*w.engine.scene().findByName("card"))->leftOut, LeftOut::UnderCover);
    // A box over the left half covers neither.
    const RenderList half = w.build({{0, 0, 640, 800}});
    EXPECT_EQ(half.find(*w.globe)->leftOut, LeftOut::None);
    EXPECT_EQ(half.cards.size(), 1u);
}

TEST(RenderList, CardsComeFarToNearWhateverTheirSceneOrder) {
    GlobeScene w;
    w.globe->visual().reset();
    for (const float z : {5.0f, 20.0f, 12.0f, 7.0f}) w.card("at " + std::to_string(int(z)), {0, 0, z});
    const RenderList list = w.build();
    std::vector<std::string> order;
    for (const RenderItem& item : list.cards) order.push_back(item.object->name());
    EXPECT_EQ(order, (std::vector<std::string>{"at 20", "at 12", "at 7", "at 5"}));
    EXPECT_TRUE(list.globes.empty());
}

TEST(RenderList, CarriesEachThingsFadeAndPicture) {
    GlobeScene w;
    auto picture = std::make_shared<engine::Texture>();
    picture->name = "fox";
    engine::Object& card = w.card("card", {3, 0, 10});
    card.visual()->texture = picture;
    card.visual()->tint = {1, 1, 1, 0.25f};
    const RenderList list = w.build();
    ASSERT_EQ(list.cards.size(), 1u);
    EXPECT_EQ(list.cards[0].tint.a, 0.25f);
    EXPECT_EQ(list.cards[0].picture->get(), picture.get());
    EXPECT_EQ(Vec3(list.cards[0].model[3]), Vec3(3, 0, 10));
}

TEST(RenderList, SparksFadeInQuicklyAndOutSlowlyAndShrink) {
    struct Case {
        float age;  // of a lifetime of 2 s
        float fade;
    } const cases[] = {{0, 0}, {0.06f, 0.5f * 0.97f * 0.97f}, {1, 0.25f}, {2, 0}};
    GlobeScene w;
    engine::Object& burst = w.engine.scene().create("burst");
    auto& effect = burst.particles().emplace();
    for (const Case& c : cases) {
        engine::Particle p;
        p.position = {1, 2, 3};
        p.color = {1, 0.5f, 0, 0.8f};
        p.size = 1;
        p.age = c.age;
        p.lifetime = 2;
        effect.particles.push_back(p);
    }
    const RenderList list = w.build();
    ASSERT_EQ(list.sparks.size(), std::size(cases));
    ASSERT_EQ(list.sparkRuns.size(), 1u);
    EXPECT_EQ(list.sparkRuns[0].count, static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].age);
        EXPECT_NEAR(list.sparks[i].a, 0.8f * cases[i].fade, 1e-5f);
        EXPECT_NEAR(list.sparks[i].size, 1.0f - 0.35f * cases[i].age / 2, 1e-5f);
        EXPECT_EQ(list.sparks[i].g, 0.5f);
    }
}

TEST(RenderList, WithoutAMainCameraNothingIsDrawn) {
    TestWorld w;
    engine::Object& card = w.engine.scene().create("card");
    card.visual() = engine::Visual{};
    RenderList list;
    engine::buildRenderList(w.engine.scene(), {}, list);
    EXPECT_FALSE(list.hasCamera);
    EXPECT_TRUE(list.cards.empty() && list.leftOut.empty());
}

TEST(RenderList, TheHeadlessMachineKeepsWhatEachFrameDrew) {
    GlobeScene w;
    engine::Object& front = w.card("front", {0, 0, 8.5f});
    w.card("gone", {2, 0, 8.5f});
    EXPECT_EQ(w.backend.renderList(), nullptr);
    w.machine.step();
    ASSERT_NE(w.backend.renderList(), nullptr);
    EXPECT_EQ(w.backend.lastRenderList().cards.size(), 2u);

    // Moved and destroyed in a frame: that frame's list shows the move, not the card.
    auto& probe = w.globe->addScript<Probe>();
    probe.onUpdate = [&](Probe& p) {
        front.transform().setLocalPosition({0, 0, 12});
        p.engine().scene().destroy(*p.engine().scene().findByName("gone"));
    };
    w.machine.step();
    const RenderList& list = w.backend.lastRenderList();
    EXPECT_TRUE(list.cards.empty());
    ASSERT_EQ(list.leftOut.size(), 1u);
    EXPECT_EQ(list.leftOut[0].object, &front);
    EXPECT_EQ(list.leftOut[0].leftOut, LeftOut::BehindGlobe);
}

}  // namespace
