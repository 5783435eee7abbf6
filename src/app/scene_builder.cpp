// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_builder.h"

#include <algorithm>
#include <cmath>

#include "card/animal_card_controller.h"
#include "data/catalogue.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "game/game_controller.h"
#include "globe/earth_controller.h"

namespace app {

namespace {

using engine::Color;
using engine::Object;
using engine::ParticleSettings;
using engine::Quat;
using engine::Vec3;

// The facing of an open card; the camera shares it.
Quat frontRotation() {
    return layout::openCardRotation();
}

Vec3 unitDirection(const AnimalPlace& p) {
    return engine::sphereDirection(p.latitude, p.longitude);
}

// Gives the rotation that takes +z to `forward` and +y as near to `up` as a right angle to
// `forward` allows. `forward` must not be zero, as it is normalized first.
Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = glm::normalize(forward);
    Vec3 right = glm::cross(up, forward);
    // When `forward` runs along `up`, the cross product is almost zero and normalizing it would
    // give no usable axis. For a card that happens when it faces straight along the y axis; z then
    // takes the place of `up`.
    if (glm::length(right) < 1e-4f) right = glm::cross(Vec3(0, 0, 1), forward);
    right = glm::normalize(right);
    // The `up` passed in need not be at right angles to `forward`, so it is rebuilt from the other
    // two axes. Those are perpendicular and of length 1, so the result needs no normalizing.
    up = glm::cross(forward, right);
    engine::Mat4 m(1.0f);
    // GLM matrices are indexed by column, so these are the images of the x, y and z axes. Together
    // they form a pure rotation without mirroring, which quat_cast depends on.
    m[0] = engine::Vec4(right, 0);
    m[1] = engine::Vec4(up, 0);
    m[2] = engine::Vec4(forward, 0);
    return glm::normalize(glm::quat_cast(m));
}

// The callers keep the address of the returned object in the lists given to the controllers, so
// the template has to outlive their use of it.
Object& effectTemplate(engine::Scene& scene, const char* name, ParticleSettings s, Vec3 position) {
    Object& o = scene.createTemplate(name);
    o.transform().setLocalPosition(position);
    engine::ParticleEffect effect;
    effect.settings = s;
    o.particles() = effect;
    return o;
}

// `speed` and `size` are upper ends: speed 15 and size 3.4 spread over 6..15 and 1.7..3.4. A
// positive `gravity` pulls down, along -y.
ParticleSettings burst(Color a, Color b, int count, float speed, float size, float life, float gravity) {
    ParticleSettings s;
    s.count = count;
    s.colorA = a;
    s.colorB = b;
    s.speedMin = speed * 0.4f;
    s.speedMax = speed;
    s.sizeMin = size * 0.5f;
    s.sizeMax = size;
    s.lifetime = life;
    s.gravity = {0, -gravity, 0};
    return s;
}

}  // namespace

Vec3 cameraPosition() {
    const Quat r = frontRotation();
    const Vec3 right = r * Vec3(1, 0, 0), up = r * Vec3(0, 1, 0), forward = r * Vec3(0, 0, 1);
    const Vec3 card = SceneLayout::kCardFront;
    // Half the screen's height at the card's depth is 6.5 * tan(35 degrees), about 4.55 units; 0.3
    // of that is about 1.37. Raising the camera by this much makes the card appear that far below
    // the centre.
    const float drop = SceneLayout::kCardDrop * SceneLayout::kCardDepth *
                       std::tan(SceneLayout::kStartFieldOfView * 0.5f * engine::kDegToRad);
    // The card's position is split along the camera's own axes, so each offset touches one axis
    // only: sideways none, upward the drop, and backward the card's depth. The result equals card
    // + up * drop - forward * depth.
    return right * glm::dot(card, right) + up * (glm::dot(card, up) + drop) +
           forward * (glm::dot(card, forward) - SceneLayout::kCardDepth);
}

Quat cameraRotation() {
    return frontRotation();
}

Vec3 globePosition(engine::Vec2 screen) {
    // At the field of view the screen starts with: a landscape screen zooms in
    // to the low orbit at once.
    return globePosition(screen, screen.x > screen.y ? SceneLayout::kLandscapeStartFieldOfView
                                                     : SceneLayout::kStartFieldOfView);
}

Vec3 globePosition(engine::Vec2 screen, float fieldOfView) {
    // The globe stays on the line from the camera through the origin, and moves
    // back along it until its whole disc, with its glow, fits the screen at
    // that field of view. A globe that already fits stays at the origin.
    const Vec3 eye = cameraPosition();
    const Quat r = cameraRotation();
    const Vec3 right = r * Vec3(1, 0, 0), up = r * Vec3(0, 1, 0), forward = r * Vec3(0, 0, 1);
    const float distance = glm::length(eye);
    if (screen.x <= 0 || screen.y <= 0 || distance <= 0) return Vec3(0);
    const Vec3 toGlobe = -eye / distance;
    const float halfV = 0.5f * fieldOfView * engine::kDegToRad;
    const float halfH = std::atan(std::tan(halfV) * screen.x / screen.y);
    const float offV = std::abs(std::atan2(glm::dot(toGlobe, up), glm::dot(toGlobe, forward)));
    const float offH = std::abs(std::atan2(glm::dot(toGlobe, right), glm::dot(toGlobe, forward)));
    const float room = std::min(SceneLayout::kGlobeFit * halfV - offV, SceneLayout::kGlobeFit * halfH - offH);
    if (room <= 0.05f) return Vec3(0);
    const float needed = SceneLayout::kGlobeRadius * (1 + SceneLayout::kGlowShare) / std::sin(room);
    return needed <= distance ? Vec3(0) : eye + toGlobe * needed;
}

Vec3 cardLocalPosition(const AnimalPlace& place) {
    // The position is relative to the globe's centre: 25 + 0.15 = 25.15 units out, which keeps the
    // card from lying in the globe's surface.
    return unitDirection(place) * (SceneLayout::kGlobeRadius + SceneLayout::kCardLift);
}

Quat cardLocalRotation(const AnimalPlace& place) {
    // The card's face (its -z) looks outward, its top toward the north pole.
    const Vec3 out = unitDirection(place);
    // lookRotation aims +z, the card's back, so it gets the inward direction. Passing `out` would
    // turn the picture toward the globe.
    return lookRotation(-out, Vec3(0, 1, 0));
}

std::map<int, game::ClipList> recordedNameLists(const SceneContent& c) {
    // The languages always said from recordings, then every further language the pack
    // records. A name without a recording plays the animal's call instead.
    auto withCalls = [&](int locale) {
        const auto found = c.names.find(locale);
        game::ClipList clips = found == c.names.end() ? game::ClipList{} : found->second.clips;
        clips.resize(c.calls.size());
        for (size_t i = 0; i < clips.size(); ++i)
            if (!clips[i]) clips[i] = c.calls[i];
        return clips;
    };
    std::map<int, game::ClipList> lists;
    for (const data::Language& language : data::catalogue().languages)
        if (language.namesRecorded) lists[language.id.number] = withCalls(language.id.number);
    for (const auto& named : c.names) lists.try_emplace(named.first, withCalls(named.first));
    return lists;
}

namespace {

void addCamera(engine::Scene& scene) {
    Object& cameraObject = scene.create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalPosition(cameraPosition());
    cameraObject.transform().setLocalRotation(cameraRotation());
    engine::Camera& camera = cameraObject.addCamera();
    camera.fieldOfView = SceneLayout::kStartFieldOfView;
    // The clip range has to contain the open card, 6.5 units ahead, and the background, 110 units
    // ahead.
    camera.nearClip = 0.5f;
    camera.farClip = 400.0f;
}

// A large picture behind the globe facing the camera.
void addBackground(engine::Scene& scene, const SceneContent& c) {
    Object& background = scene.create("Background");
    background.setTag("Background");
    // At 110 units ahead the picture lies behind the whole globe: the camera is about 56 units
    // from the globe's centre, so the far side is less than 82 units away. Changing the card's
    // front position or the radius shifts this margin.
    background.transform().setLocalPosition(cameraPosition() +
                                            cameraRotation() * Vec3(0, 0, SceneLayout::kBackgroundDistance));
    background.transform().setLocalRotation(cameraRotation());
    background.transform().setLocalScale({SceneLayout::kBackgroundScale, SceneLayout::kBackgroundScale, 1});
    background.visual() =
        engine::Visual{engine::Visual::Shape::Backdrop, c.background, engine::kWhite, false, 1};
}

// The pointers do not own the templates, which are created in the scene. `tap` goes to the
// EarthController and `timed` to the GameController.
struct EffectTemplates {
    std::vector<Object*> tap;
    std::vector<Object*> timed;
};

// Every effect is a spray of twinkling stars (the pack's sparkle picture): a tap
// gives a quick burst that starts as a small ring of sparks round the finger, the
// timed one a slow shower of stardust beside the globe. Each effect is drawn at
// random from its list.
EffectTemplates addEffectTemplates(engine::Scene& scene, const engine::TexturePtr& sparkle) {
    auto tapBurst = [&](Color a, Color b) {
        ParticleSettings s = burst(a, b, 22, 15, 3.4f, 0.9f, 5);
        s.spawnRadius = 0.9f;
        s.sprite = sparkle;
        return s;
    };
    EffectTemplates t;
    t.tap = {
        &effectTemplate(scene, "TapSparkles", tapBurst({1, 0.92f, 0.35f, 1}, {1, 0.7f, 0.1f, 1}), {0, 0, 0}),
        &effectTemplate(scene, "TapRainbow", tapBurst({0.35f, 0.75f, 1, 1}, {1, 0.4f, 0.85f, 1}), {0, 0, 0}),
    };
    const Vec3 side = cameraPosition() + cameraRotation() * Vec3(-22, 10, 40);
    auto stardust = [&](Color a, Color b) {
        ParticleSettings s = burst(a, b, 14, 6, 2.4f, 3.5f, 1.2f);
        s.bursts = 4;
        s.burstInterval = 0.8f;
        s.spawnRadius = 2.0f;
        s.sprite = sparkle;
        return s;
    };
    t.timed = {
        &effectTemplate(scene, "TimedStardust", stardust({1, 0.95f, 0.7f, 1}, {1, 0.78f, 0.35f, 1}), side),
        &effectTemplate(scene, "TimedTwinkles", stardust({0.75f, 0.9f, 1, 1}, {0.95f, 0.75f, 1, 1}), side),
    };
    return t;
}

Object& addController(engine::Scene& scene, const SceneContent& c, const SceneSettings& settings,
                      const std::vector<Object*>& timedEffects) {
    Object& controllerObject = scene.create("GameController");
    controllerObject.setTag("GameController");
    controllerObject.addAudioSource(0);
    GameControllerDef def;
    def.globePlace = [](engine::Vec2 screen, float fieldOfView) {
        return globePosition(screen, fieldOfView);
    };
#ifdef GLOBE_ADS
    def.ads.gameId = settings.adGameId;
    def.menu.offersAds = true;
#endif
    def.menu.privacyPolicyUrl = settings.privacyPolicyUrl;
    def.menu.font = c.font;
    def.menu.boxPicture = c.creditsBox;
    def.menu.exitPicture = c.exitButton;
    def.menu.creditsText = c.creditsText;
    def.menu.credits = c.credits;
    def.menu.privacyText = c.privacyText;
    def.menu.pictureCredits.assign(c.pictureCredits.begin(), c.pictureCredits.end());
    def.nameBox = c.nameBox;
    def.nameButton = c.buttonName;
    def.callButton = c.buttonVoice;
    def.narration.calls = c.calls;
    def.narration.recordedNames = recordedNameLists(c);
    def.narration.sounds = c.sounds;
    def.findingArt = {c.findButton, c.exitButton, c.unfoundSticker, c.creditsBox, c.sparkle};
    def.cardPictures = c.pictures;
    def.translations = c.translations;
    def.timedEffects = timedEffects;
    auto& gc = controllerObject.addScript<GameController>(std::move(def));
    gc.setGuiLayer(1);  // the menu lies above the cards at equal depth
    return controllerObject;
}

void addGlobe(engine::Scene& scene, const SceneContent& c, const std::vector<Object*>& tapEffects,
              engine::Vec2 screen, Object& controller) {
    Object& earth = scene.create("Earth");
    earth.setTag("Earth");
    const Vec3 place = globePosition(screen);
    earth.transform().setLocalPosition(place);
    // A globe moved back shows its cards smaller: they grow with the distance,
    // up to the size at which the closest two (8 degrees apart) would touch.
    const float farther = glm::length(place - cameraPosition()) / glm::length(cameraPosition());
    const float restScale =
        SceneLayout::kCardRestScale * std::clamp(farther, 1.0f, SceneLayout::kCardGrowthLimit);
    earth.visual() = engine::Visual{engine::Visual::Shape::Sphere, c.earth, engine::kWhite, true,
                                    SceneLayout::kGlobeRadius};
    earth.collider() = engine::Collider::sphere(SceneLayout::kGlobeRadius);
    earth.addScript<EarthController>(EarthControllerDef{tapEffects});

    for (int i = 0; i < kAnimals; ++i) {
        const auto u = static_cast<size_t>(i);
        Object& card = scene.create("Animal " + std::to_string(i));
        card.transform().setParent(&earth.transform());
        card.transform().setLocalPosition(cardLocalPosition(c.places[u]));
        card.transform().setLocalRotation(cardLocalRotation(c.places[u]));
        card.transform().setLocalScale(Vec3(restScale));
        card.visual() = engine::Visual{engine::Visual::Shape::Card, c.pictures[u], engine::kWhite, true, 1};
        card.collider() = engine::Collider::box({1, 1, 0.05f});
        card.addScript<AnimalCardController>(
            AnimalCardDef{data::AnimalId{i}, c.font, c.creditPages[u], controller.handle(), earth.handle()});
    }
}

}  // namespace

namespace {

// A dark see-through sheet between the globe and an open card, which sets the
// card off from the busy globe behind it. It is clear until a card flies in
// (the card sets its tint), and takes no taps (it has no collider).
void addShade(engine::Scene& scene) {
    Object& shade = scene.create("Shade");
    shade.setTag("Shade");
    shade.transform().setLocalPosition(cameraPosition() +
                                       cameraRotation() * Vec3(0, 0, SceneLayout::kShadeDistance));
    shade.transform().setLocalRotation(cameraRotation());
    shade.transform().setLocalScale(Vec3(SceneLayout::kShadeScale, SceneLayout::kShadeScale, 1));
    auto black = engine::blankPicture("shade", 4, 4);
    for (size_t i = 3; i < black->rgba.size(); i += 4) black->rgba[i] = 255;
    shade.visual() = engine::Visual{engine::Visual::Shape::Card, black, Color{0, 0, 0, 0}, false, 1};
}

}  // namespace

void buildScene(engine::Engine& engine, const SceneContent& c, const SceneSettings& settings) {
    engine::Scene& scene = engine.scene();
    addCamera(scene);
    addBackground(scene, c);
    const EffectTemplates effects = addEffectTemplates(scene, c.sparkle);
    Object& controller = addController(scene, c, settings, effects.timed);
    addGlobe(scene, c, effects.tap, engine.screenSize(), controller);
    addShade(scene);
}

}  // namespace app
