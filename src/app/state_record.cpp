// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/state_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "card/animal_card_controller.h"
#include "engine/engine.h"
#include "engine/render_list.h"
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

}  // namespace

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
                                                  {"pictureCreditBoxAppear", v.pictureCreditBoxAppear},
                                                  {"parentsPageAppear", v.parentsPageAppear}}));
            // An activity other than exploring shows its state once it has run.
            for (const std::string_view name : gc->activities().names())
                if (const activities::Activity* activity = gc->activities().find(name)) {
                    engine::Json shown = activity->state();
                    if (!shown.isObject()) continue;
                    shown.set("active", gc->activities().active() == activity);
                    state.set(std::string(name), std::move(shown));
                }
        }
    }

    Json cards = Json::Array{};
    for (engine::Object* o : scene.objects()) {
        const auto* card = o->getScript<AnimalCardController>();
        if (!card || o->isDestroyed()) continue;
        const auto v = card->view();
        const engine::Transform& t = o->transform();
        if (v.zoomed || v.showAnimalName || v.creditsButtonAppear || engine.routines().hasRoutinesOf(card)) {
            const engine::Quat q = t.rotation();
            cards.push(Json::object({{"n", card->AnimalNumber},
                                     {"position", vec3(t.position())},
                                     {"rotation", Json::array({q.x, q.y, q.z, q.w})},
                                     {"scale", vec3(t.lossyScale())},
                                     {"zoomed", v.zoomed},
                                     {"showAnimalName", v.showAnimalName}}));
        }
    }

    // The cards a user can see and tap, as the last frame drew them (drawn or
    // not: a card under an open box is still where a tap would go).
    engine::RenderList built;
    const engine::RenderList* list = engine.backend().renderList();
    if (!list) {
        engine::buildRenderList(scene, {}, built);
        list = &built;
    }
    std::vector<const engine::RenderItem*> items;
    for (const auto* part : {&list->cards, &list->leftOut})
        for (const engine::RenderItem& item : *part) items.push_back(&item);
    std::sort(items.begin(), items.end(),
              [](const auto* a, const auto* b) { return a->sceneIndex < b->sceneIndex; });
    Json visible = Json::Object{};
    const float screenH = engine.screenSize().y;
    for (const engine::RenderItem* item : items) {
        const auto* card = item->object->getScript<AnimalCardController>();
        if (!card) continue;
        if (const auto s = list->seenCentre(*item))
            visible.set(std::to_string(card->AnimalNumber), Json::array({s->x, screenH - s->y}));
    }
    state.set("cards", std::move(cards));
    state.set("visible", std::move(visible));
    return state;
}

}  // namespace app
