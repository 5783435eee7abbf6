// SPDX-License-Identifier: GPL-3.0-or-later
// The globe's tap effect: which template is drawn, that only one instance lives,
// where it goes, and that it and the controller's timed effect leave each other alone.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "globe_world.h"

namespace globe_test {
namespace {

using engine::Vec2;

// Names of the live (not yet destroyed) objects copied from the globe's templates.
std::vector<std::string> liveTapEffects(const GlobeWorld& w) {
    std::set<std::string> templateNames;
    for (const engine::Object* t : w.earth().tapEffectTemplates()) templateNames.insert(t->name());
    std::vector<std::string> live;
    for (const engine::Object* o : w.engine.scene().objects())
        if (!o->isDestroyed() && templateNames.count(o->name())) live.push_back(o->name());
    return live;
}

class TemplateDraw : public testing::TestWithParam<std::uint32_t> {};

TEST_P(TemplateDraw, DrawsBothTemplatesAboutEquallyOften) {
    GlobeWorld w({kLandscape, "Linux", GetParam()});
    const auto& templates = w.earth().tapEffectTemplates();
    ASSERT_EQ(templates.size(), 2u) << "the scene gives the globe two tap-effect templates";
    w.runUntil(1.0);
    const size_t from = w.mark();
    // A resting finger replaces the effect in every frame.
    w.touchDown(0, kOffGlobe);
    w.frames(300);
    std::map<std::string, int> drawn;
    for (const Record& r : w.globeEffects("create", from)) ++drawn[r.text("template")];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn[templates[0]->name()], 100) << "both are drawn about equally often";
    EXPECT_GT(drawn[templates[1]->name()], 100) << "both are drawn about equally often";
    EXPECT_EQ(w.globeEffects("destroy", from).size(), 299u);
    EXPECT_EQ(liveTapEffects(w).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TemplateDraw, testing::Values(1u, 7u, 42u, 2024u));

TEST(TemplateDraw, OneTemplateIsAlwaysDrawn) {
    for (size_t count : {1u}) {
        GlobeWorld w;
        auto& list = w.earth().tapEffectTemplates();
        list.resize(count);
        const std::string first = list[0]->name();
        w.runUntil(1.0);
        const size_t from = w.mark();
        w.touchDown(0, kOffGlobe);
        w.frames(40);
        const auto created = w.globeEffects("create", from);
        ASSERT_EQ(created.size(), 40u);
        for (const Record& r : created) ASSERT_EQ(r.text("template"), first) << count << " templates";
    }
}

TEST(TemplateDraw, AnEmptyListIsAnErrorThatAbandonsOnlyTheTap) {
    GlobeWorld w;
    w.earth().tapEffectTemplates().clear();
    w.runUntil(1.0);
    w.tap(kOffGlobe);
    EXPECT_EQ(w.errorsContaining("the effect template list is empty"), 1);
    EXPECT_FALSE(w.view().hasElemental);
    EXPECT_FLOAT_EQ(w.view().rotation, 0.0f) << "the tap still stopped the globe";
    w.keyDown(engine::Key::Right);
    w.frames(1);
    EXPECT_FLOAT_EQ(w.view().rotation, -1.0f) << "later frames go on";
}

struct Placement {
    const char* name;
    friend void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }
    Vec2 size;
    bool touch;  // a finger, else a mouse click
    Vec2 at;     // window pixels
};

class TapEffectPlacement : public testing::TestWithParam<Placement> {};

TEST_P(TapEffectPlacement, GoesFiftyUnitsInFrontOfTheCameraUnderThePixel) {
    const Placement& c = GetParam();
    GlobeWorld w({c.size});
    // By now the landscape view has narrowed to 45 degrees while the portrait view is still at 70,
    // so the cases cover both orbits.
    w.runUntil(1.0);
    const size_t from = w.mark();
    if (c.touch) {
        w.tap(c.at);
    } else {
        w.click(c.at, c.at);
    }
    const auto created = w.globeEffects("create", from);
    ASSERT_EQ(created.size(), 1u);
    const engine::Vec3 p = created[0].vec3("position");
    // Projecting the recorded position back through the camera gives the screen point in x and y
    // and the distance in front of the camera in z.
    const engine::Vec3 s = w.camera().worldToScreenPoint(p);
    // Window pixels count down and screen points count up: {60, 60} on the 1280x800 window becomes
    // {60, 740}.
    const Vec2 expected = w.screenPoint(c.at);
    EXPECT_NEAR(s.x, expected.x, 0.05);
    EXPECT_NEAR(s.y, expected.y, 0.05);
    EXPECT_NEAR(s.z, 50.0, 1e-3);
    // The record tells where the instance really is.
    const engine::Object* live = nullptr;
    for (const engine::Object* o : w.engine.scene().objects())
        if (o->name() == created[0].text("template") && !o->isDestroyed()) live = o;
    ASSERT_NE(live, nullptr);
    EXPECT_NEAR(glm::length(live->transform().position() - p), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapEffectPlacement,
                         testing::Values(Placement{"TapLandscape", kLandscape, true, {60, 60}},
                                         Placement{"ClickLandscape", kLandscape, false, {1220, 740}},
                                         Placement{"TapPortrait", kPortrait, true, {740, 1220}},
                                         Placement{"ClickPortrait", kPortrait, false, {60, 1220}}),
                         CaseName());

TEST(TapEffect, SpraysSmallSparksRoundTheFingerNotOneBlob) {
    GlobeWorld w({kLandscape});
    w.runUntil(1.0);
    const size_t from = w.mark();
    w.tap({640, 400});
    const auto created = w.globeEffects("create", from);
    ASSERT_EQ(created.size(), 1u);
    const engine::Object* live = nullptr;
    for (const engine::Object* o : w.engine.scene().objects())
        if (o->name() == created[0].text("template") && !o->isDestroyed()) live = o;
    ASSERT_TRUE(live && live->particles());
    const engine::ParticleEffect& effect = *live->particles();
    ASSERT_GE(effect.particles.size(), 10u) << "the first burst has come";
    const engine::Vec3 origin = live->transform().position();
    // At 50 units from the camera one world unit is about this many pixels of the window's height.
    const float pixelsPerUnit = 800.0f / (2 * 50 * std::tan(w.fov() * 0.5f * engine::kDegToRad));
    for (const engine::Particle& p : effect.particles) {
        // Only a lower bound, with one percent of slack for rounding; a spark may lie farther out
        // than the ring.
        EXPECT_GE(glm::length(p.position - origin), effect.settings.spawnRadius * 0.99f)
            << "every spark starts on a ring round the finger, none on one bright spot";
        // The limit is 80 pixels, or about 4.1 world units at this field of view.
        EXPECT_LT(p.size * pixelsPerUnit, 0.1f * 800) << "a spark, not a fireball";
    }
    // Without this a radius of zero would let the ring check above pass for sparks heaped on a
    // single point.
    EXPECT_GT(effect.settings.spawnRadius, 0.0f);
}

TEST(TapEffect, AndTheTimedEffectNeverRemoveEachOther) {
    GlobeWorld w({kPortrait});
    // Half a second past the first timed effect and well short of the second at 60 s.
    w.runUntil(30.5);
    const auto timed = w.select("effect", "create");
    ASSERT_EQ(timed.size(), 1u) << "the controller's first timed effect at 30 s";
    ASSERT_EQ(timed[0].text("owner"), "controller");

    size_t from = w.mark();
    for (int i = 0; i < 5; ++i) w.tap({60.0f + 100.0f * static_cast<float>(i), 60});
    for (const Record& r : w.select("effect", "destroy", from)) EXPECT_EQ(r.text("owner"), "globe");
    // Five taps make five effects, and the first tap finds none to remove.
    EXPECT_EQ(w.globeEffects("destroy", from).size(), 4u);

    from = w.mark();
    w.runUntil(60.5);
    const auto destroyed = w.select("effect", "destroy", from);
    ASSERT_EQ(destroyed.size(), 1u) << "the timed replacement at 60 s";
    EXPECT_EQ(destroyed[0].text("owner"), "controller");
    // What goes at 60 s is the controller's own effect from 30 s. The last tap's effect has to
    // outlive it, which the two checks below confirm.
    EXPECT_EQ(destroyed[0].text("template"), timed[0].text("template"));
    EXPECT_TRUE(w.view().hasElemental);
    EXPECT_EQ(liveTapEffects(w).size(), 1u);
}

}  // namespace
}  // namespace globe_test
