// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/state_record.h"

#include <cmath>

#include "card/animal_card_controller.h"
#include "engine/engine.h"
#include "game/game_controller.h"
#include "globe/earth_controller.h"

namespace app {

namespace {

using engine::Json;
using engine::Vec3;

Json vec3(Vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

// The globe's turn about its own vertical axis, 0..360 degrees.
double yawDegrees(const engine::Quat& q) {
    // A turn by the angle a about y has y = sin(a/2) and w = cos(a/2), so twice the atan2 gives a
    // back, within -360..360. The next two lines bring it into range: y = -0.707 and w = 0.707
    // give -90, then 270. The negated quaternion, which is the same turn, gives 270 directly.
    double yaw = 2.0 * std::atan2(static_cast<double>(q.y), static_cast<double>(q.w)) * 180.0 / M_PI;
    yaw = std::fmod(yaw, 360.0);
    if (yaw < 0) yaw += 360.0;
    return yaw;
}

// True when the segment from the camera to `p` passes through the globe first.
bool hiddenByGlobe(Vec3 eye, Vec3 p, const engine::Object* earth) {
    if (!earth || !earth->collider()) return false;
    const Vec3 d = p - eye;
    const float length = glm::length(d);
    // With the camera exactly at `p` there is no direction to cast along, and the division below
    // would be by zero.
    if (length <= 0) return false;
    const engine::Ray ray{eye, d / length};
    auto hit = earth->collider()->raycast(earth->transform(), ray);
    // The ray's direction has length 1, so the hit is comparable with the distance to `p`. The
    // margin of 0.01 keeps a surface that touches `p` itself from counting as in front of it.
    return hit && *hit < length - 0.01f;
}

}  // namespace

// The record keeps its shape as far as it can: "fov", "cards" and "visible" are always set, while
// "earth" and "controller" are left out when the tagged object or its script is absent.
Json stateRecord(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    Json state;
    const engine::Camera* camera = scene.mainCamera();
    state.set("fov", camera ? Json(camera->fieldOfView) : Json(nullptr));

    engine::Object* earth = scene.findWithTag("Earth");
    if (earth) {
        if (const auto* ec = earth->getScript<EarthController>()) {
            const auto v = ec->view();
            state.set("earth", Json::object({{"yaw", yawDegrees(earth->transform().localRotation())},
                                             {"rotation", v.rotation},
                                             {"stopTheEarth", v.stopTheEarth},
                                             {"animalCardOpen", v.animalCardOpen},
                                             {"in_out", v.in_out}}));
        }
    }
    if (engine::Object* o = scene.findWithTag("GameController")) {
        if (const auto* gc = o->getScript<GameController>()) {
            const auto v = gc->view();
            state.set("controller", Json::object({{"localeNumber", v.localeNumber},
                                                  {"locale", v.locale},
                                                  {"animalNumber", v.animalNumber},
                                                  {"creditsBoxAppear", v.creditsBoxAppear},
                                                  {"languageBoxAppear", v.languageBoxAppear},
                                                  {"creditsButtonAppear", v.creditsButtonAppear},
                                                  {"languageButtonAppear", v.languageButtonAppear},
                                                  {"parentGateOpen", v.parentGateOpen},
                                                  {"privacyBoxAppear", v.privacyBoxAppear},
                                                  {"pictureCreditBoxAppear", v.pictureCreditBoxAppear}}));
        }
    }

    // Starting from an empty array and an empty object makes the record hold those, not null, when
    // no card qualifies.
    Json cards = Json::Array{};
    Json visible = Json::Object{};
    const engine::Object* cameraObject = scene.mainCameraHolder();
    const Vec3 eye = cameraObject ? cameraObject->transform().position() : Vec3(0);
    const float screenH = engine.screenSize().y;
    const float screenW = engine.screenSize().x;
    for (engine::Object* o : scene.objects()) {
        const auto* card = o->getScript<AnimalCardController>();
        if (!card || o->isDestroyed()) continue;
        const auto v = card->view();
        const engine::Transform& t = o->transform();
        // Only cards in use are listed in full; one at rest on the globe is skipped. A running
        // routine counts as use, so a card on its way is listed even when its flags are all off.
        if (v.zoomed || v.showAnimalName || v.creditsButtonAppear || engine.routines().hasRoutinesOf(card)) {
            const engine::Quat q = t.rotation();
            cards.push(Json::object({{"n", card->AnimalNumber},
                                     {"position", vec3(t.position())},
                                     {"rotation", Json::array({q.x, q.y, q.z, q.w})},
                                     {"scale", vec3(t.lossyScale())},
                                     {"zoomed", v.zoomed},
                                     {"showAnimalName", v.showAnimalName}}));
        }
        // From here on the loop decides about "visible" alone. That is independent of the list
        // above: a card can be in both, in one or in neither.
        if (!camera) continue;
        const Vec3 p = t.position();
        const Vec3 face = t.rotation() * Vec3(0, 0, -1);
        // The face points along the card's local -z. The product is positive only while the camera
        // is on that side: a camera 10 units straight in front gives 10, one seeing the card
        // edge-on gives 0 and skips it.
        if (glm::dot(face, eye - p) <= 0) continue;
        const Vec3 s = camera->worldToScreenPoint(p);
        // A depth of zero or less means that the point is not in front of the camera, where its x
        // and y would mislead. Only the card's centre is tested, so a card whose centre is just
        // off the screen is left out though part of it may show.
        if (s.z <= 0 || s.x < 0 || s.x >= screenW || s.y < 0 || s.y >= screenH) continue;
        if (hiddenByGlobe(eye, p, earth)) continue;
        // The y is turned over for the record: on a screen 800 high, 200 becomes 600. The card's
        // number is the key.
        visible.set(std::to_string(card->AnimalNumber), Json::array({s.x, screenH - s.y}));
    }
    state.set("cards", std::move(cards));
    state.set("visible", std::move(visible));
    return state;
}

}  // namespace app
