// SPDX-License-Identifier: GPL-3.0-or-later
// The card's selection and its two flights: to the front of the camera and back
// to the pose it left on the globe.

#include "card/animal_card_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "game/game_controller.h"
#include "globe/earth_controller.h"
#include "layout/screen.h"

namespace game {

namespace {

const engine::Vec3 kFlightScale{3, 3, 3};
// A glowing card: brighter than white where the renderer allows, warm.
constexpr engine::Color kGlowTint{1.0f, 0.92f, 0.55f, 1};

}  // namespace

AnimalCardController::AnimalCardController(AnimalCardDef def)
    : AnimalNumber(def.animal.index),
      rot_xyz_front(layout::openCardRotation()),
      font_(std::move(def.font)),
      creditPage_(std::move(def.creditPage)),
      controllerGiven_(std::move(def.controller)),
      globeGiven_(std::move(def.globe)) {}

float AnimalCardController::textScale() const {
    return screenTextScale(screenWidth, screenHeight);
}

AnimalCardController::View AnimalCardController::view() const {
    return {zoomed, showAnimalName, creditsButtonAppear, correctionRatio};
}

GameController& AnimalCardController::controller() const {
    if (!gameController || !gameControllerObject.exists())
        throw std::runtime_error("card " + std::to_string(AnimalNumber) + " has no GameController");
    return *gameController;
}

EarthController& AnimalCardController::globe() const {
    if (!earthController || !earthObject.exists())
        throw std::runtime_error("card " + std::to_string(AnimalNumber) + " has no EarthController");
    return *earthController;
}

engine::Transform& AnimalCardController::cardTransform() const {
    return object().transform();
}

void AnimalCardController::start() {
    engine::Scene& scene = engine().scene();

    engine::Object* controllerObject =
        controllerGiven_.exists() ? controllerGiven_.get() : scene.findWithTag("GameController");
    if (!controllerObject) throw std::runtime_error("no GameController object");
    gameControllerObject = controllerObject->handle();
    gameController = controllerObject->getScript<GameController>();
    if (!gameController) throw std::runtime_error("the GameController object has no GameController script");

    animalNameBoxTexture = gameController->getAnimalNameBoxTexture();
    buttonAnimalNameTexture = gameController->getAnimalNameTexture();
    buttonAnimalVoiceTexture = gameController->getAnimalVoiceTexture();

    engine::Object* earth = globeGiven_.exists() ? globeGiven_.get() : scene.findWithTag("Earth");
    if (!earth) throw std::runtime_error("no Earth object");
    earthObject = earth->handle();
    earthController = earth->getScript<EarthController>();
    if (!earthController) throw std::runtime_error("the Earth object has no EarthController script");

    pointMax = viewportCorner(engine());
    screenWidth = pointMax.x;
    screenHeight = pointMax.y;
    gameController->activities().addCard(*this);
}

void AnimalCardController::onDestroy() {
    if (gameController && gameControllerObject.exists()) gameController->activities().removeCard(*this);
}

void AnimalCardController::update() {
    // Setting the same parent again changes nothing, so this only re-attaches.
    if (engine::Object* earth = earthObject.get()) cardTransform().setParent(&earth->transform());
    // The card that is open or flying darkens the shade behind it as far as it
    // has come to the front.
    if (holdsTheGlobe() || shadeShare > 0) {
        if (engine::Object* shade = engine().scene().findWithTag("Shade"); shade && shade->visual())
            shade->visual()->tint = {0, 0, 0, kShadeAlpha * shadeShare};
        if (!holdsTheGlobe()) shadeShare = 0;
    }
}

void AnimalCardController::fixedUpdate() {
    // Escape sends the open or flying card back; with no card open the
    // controller passes it on (the menu's boxes, the activity, then quitting).
    if (!engine().input().keyDown(engine::Key::Escape)) return;
    // One thing at a time: a box or the parent gate over the open card closes first.
    if (controller().isMenuOpen()) return;
    if (zoomed) {
        startRoutine(cameraZoomOut(), "cameraZoomOut");
        zoomed = false;
    }
}

bool AnimalCardController::holdsTheGlobe() const {
    return zoomed || engine().routines().hasRoutinesOf(static_cast<const engine::Script*>(this));
}

bool AnimalCardController::anotherCardHoldsTheGlobe() const {
    for (const engine::Object* o : engine().scene().objects()) {
        const auto* card = o->getScript<AnimalCardController>();
        if (card && card != this && !o->isDestroyed() && card->holdsTheGlobe()) return true;
    }
    return false;
}

void AnimalCardController::onClick() {
    // While the language box or the credits box is open a press belongs to the
    // menu alone, also over the open card: an entry of the language box may lie
    // over it, and that press must choose the language, not close the card.
    if (controller().isMenuOpen()) return;
    // A tap on the open card sends it back, whatever the activity.
    if (zoomed) {
        startRoutine(cameraZoomOut(), "cameraZoomOut");
        zoomed = false;
        return;
    }
    // Any other tap belongs to the activity (exploring opens the card).
    controller().activities().cardTapped(animal());
}

bool AnimalCardController::open() {
    // One card at a time: while any card is open or still flying (this one on its
    // way back included), nothing opens. The globe's open-card flag is set
    // only when a fly-in ends, so it alone does not cover a card on its way.
    if (zoomed || globe().isAnimalCardOpen() || holdsTheGlobe() || anotherCardHoldsTheGlobe()) return false;
    pos_xyz_back = cardTransform().position();
    rot_xyz_back = cardTransform().rotation();
    scale_back = cardTransform().localScale();
    startRoutine(cameraZoomIn(), "cameraZoomIn");
    zoomed = true;
    return true;
}

bool AnimalCardController::close() {
    if (!zoomed) return false;
    startRoutine(cameraZoomOut(), "cameraZoomOut");
    zoomed = false;
    return true;
}

void AnimalCardController::setGlow(bool on) {
    std::optional<engine::Visual>& visual = object().visual();
    if (!visual || on == glowing_) return;
    glowing_ = on;
    if (on) {
        restTint_ = visual->tint;
        visual->tint = kGlowTint;
    } else {
        visual->tint = restTint_;
    }
}

void AnimalCardController::setAspectCorrection() {
    const float r = screenHeight / screenWidth;
    if (r >= 2.0f) {
        correctionRatio = 0.98f;
    } else if (r >= 1.7f) {
        correctionRatio = 0.994f;
    } else if (r >= 1.5f) {
        correctionRatio = 1.0f;
    } else {
        correctionRatio = 1.01f;
    }
}

engine::Vec3 AnimalCardController::frontTarget(bool lowO) const {
    const engine::Vec3& front = lowO ? pos_xyz_frontLow : pos_xyz_frontHi;
    return {correctionRatio * front.x, correctionRatio * front.y, correctionRatio * front.z};
}

namespace {

float mainCameraFieldOfView(const engine::Engine& e) {
    return e.scene().requireMainCamera().fieldOfView;
}

}  // namespace

float AnimalCardController::flightEase(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    return p * p * (3 - 2 * p);
}

void AnimalCardController::placeOnFlight(engine::Vec3 fromPosition, engine::Quat fromRotation,
                                         engine::Vec3 fromScale, engine::Vec3 toPosition,
                                         engine::Quat toRotation, engine::Vec3 toScale, float p) {
    const float e = flightEase(p);
    const float turn = flightEase(std::min(1.0f, p / kTurnShare));
    engine::Transform& t = cardTransform();
    t.setPosition(fromPosition + (toPosition - fromPosition) * e);
    // A pose saved as all zeros (a card never opened) has no rotation to turn to.
    const bool turnable =
        glm::dot(fromRotation, fromRotation) > 0.5f && glm::dot(toRotation, toRotation) > 0.5f;
    t.setRotation(turnable ? glm::normalize(glm::slerp(fromRotation, toRotation, turn))
                           : (p >= 1 ? toRotation : fromRotation));
    t.setLocalScale(fromScale + (toScale - fromScale) * e);
}

float AnimalCardController::flightFrames() const {
    // With reduced motion the card does not fly: one step takes it to its end.
    return engine().services().settings.reducedMotion ? 1.0f : kFlightFrames;
}

engine::Routine AnimalCardController::cameraZoomIn() {
    setAspectCorrection();
    controller().playAnimalName(AnimalNumber);
    globe().doStopTheEarth(true);
    const bool lowO = mainCameraFieldOfView(engine()) <= lowOrbit;
    const engine::Vec3 target = frontTarget(lowO);
    const engine::Vec3 startScale = scale_back;
    const float frames = flightFrames();
    int i = 0;

    // Ten moves, one a frame, along the straight line to the front, eased; the
    // card turns to face the viewer and grows on the way, so nothing jumps when
    // it arrives.
    while (static_cast<float>(i) < frames) {
        // A tap or Escape during the flight has sent the card back: from here on
        // the flight back alone moves it. (The first move runs inside the tap,
        // before the tap marks the card zoomed.)
        if (i > 0 && !zoomed) co_return;
        placeOnFlight(pos_xyz_back, rot_xyz_back, startScale, target, rot_xyz_front, kFlightScale,
                      static_cast<float>(i + 1) / frames);
        shadeShare = flightEase(static_cast<float>(i + 1) / frames);
        co_await engine::waitSeconds(0.01);
        ++i;
    }
    if (!zoomed) co_return;

    cardTransform().setPosition(frontTarget(lowO));
    cardTransform().setRotation(rot_xyz_front);
    cardTransform().setLocalScale(kFlightScale);
    controller().playAnimalVoice(AnimalNumber);
    showAnimalName = true;
    creditsButtonAppear = true;
    openedAt = engine().clock();
    controller().setCreditsButtonVisibility(false);
    globe().doAnimalCardOpen(true);
    co_await engine::waitSeconds(0.1);
}

engine::Routine AnimalCardController::cameraZoomOut() {
    controller().playAnimalName(-1);
    showAnimalName = false;
    creditsButtonAppear = false;
    controller().setCreditsButtonVisibility(true);
    // The card flies home from wherever it stands (in front of the camera, or
    // still on its way there), every frame along the straight line, eased, in
    // the flight back's second, turning back to its resting pose and size.
    const engine::Vec3 fromPosition = cardTransform().position();
    const engine::Quat fromRotation = cardTransform().rotation();
    const engine::Vec3 fromScale = cardTransform().localScale();
    const engine::Vec3 restScale = glm::length(scale_back) > 0 ? scale_back : fromScale;
    const double start = engine().clock();
    // With reduced motion the card is home at once.
    const double seconds = engine().services().settings.reducedMotion ? 0.0 : kFlightBackSeconds;

    for (;;) {
        if (seconds <= 0) break;
        const auto p = static_cast<float>((engine().clock() - start) / seconds);
        if (p >= 1) break;
        placeOnFlight(fromPosition, fromRotation, fromScale, pos_xyz_back, rot_xyz_back, restScale, p);
        shadeShare = std::min(shadeShare, 1 - flightEase(p));
        co_await engine::nextFrame();
    }

    cardTransform().setPosition(pos_xyz_back);
    cardTransform().setRotation(rot_xyz_back);
    cardTransform().setLocalScale(restScale);
    shadeShare = 0;
    // The globe's flags and the menu's buttons are shared by every card: release
    // them only when no other card is open or flying, or that card would turn
    // with the globe while its name still shows.
    if (!anotherCardHoldsTheGlobe()) {
        globe().doStopTheEarth(false);
        globe().doAnimalCardOpen(false);
        controller().setCreditsButtonVisibility(true);
    }
    co_await engine::waitSeconds(0.01);

    showAnimalName = false;
    creditsButtonAppear = false;
}

}  // namespace game
