// SPDX-License-Identifier: GPL-3.0-or-later
// The card's selection and its two flights: to the front of the camera and back
// to the pose it left on the globe.

#include "card/animal_card_controller.h"

#include <stdexcept>

#include "engine/engine.h"
#include "game/game_controller.h"
#include "game/screen.h"
#include "globe/earth_controller.h"

namespace {

using CreditPages = std::array<std::string, AnimalCardController::kCreditPageCount>;

// The class-wide credit pages that construction copies into each card.
CreditPages& creditPages() {
    static CreditPages pages;
    return pages;
}

const engine::Vec3 kFlightScale{3, 3, 3};

}  // namespace

void AnimalCardController::setCreditPages(CreditPages pages) {
    creditPages() = std::move(pages);
}

AnimalCardController::AnimalCardController()
    : rot_xyz_front(engine::eulerDegrees(15.3f, 51.5f, 0)), creditURL(creditPages()) {}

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

    engine::Object* controllerObject = scene.findWithTag("GameController");
    if (!controllerObject) throw std::runtime_error("no object tagged GameController");
    gameControllerObject = controllerObject->handle();
    gameController = controllerObject->getScript<GameController>();
    if (!gameController) throw std::runtime_error("the GameController object has no GameController script");

    animalNameBoxTexture = gameController->getAnimalNameBoxTexture();
    buttonAnimalNameTexture = gameController->getAnimalNameTexture();
    buttonAnimalVoiceTexture = gameController->getAnimalVoiceTexture();

    engine::Object* earth = scene.findWithTag("Earth");
    if (!earth) throw std::runtime_error("no object tagged Earth");
    earthObject = earth->handle();
    earthController = earth->getScript<EarthController>();
    if (!earthController) throw std::runtime_error("the Earth object has no EarthController script");

    pointMax = viewportCorner(engine());
    screenWidth = pointMax.x;
    screenHeight = pointMax.y;
}

void AnimalCardController::update() {
    // Setting the same parent again changes nothing, so this only re-attaches.
    if (engine::Object* earth = earthObject.get()) cardTransform().setParent(&earth->transform());
}

void AnimalCardController::fixedUpdate() {
    if (!engine().input().keyDown(engine::Key::Escape)) return;
    if (zoomed) {
        startRoutine(cameraZoomOut(), "cameraZoomOut");
        zoomed = false;
    } else if (!globe().view().stopTheEarth && !controller().isMenuOpen()) {
        // Escape closes what is open first: the open or flying card (the globe
        // stays stopped until its flight back ends) and the menu's boxes. Only
        // when nothing is open does it quit the app.
        engine().quit("escape");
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
    if (zoomed) {
        startRoutine(cameraZoomOut(), "cameraZoomOut");
        zoomed = false;
        return;
    }
    // One card at a time: while any card is open or still flying (this one on its
    // way back included), a tap opens nothing. The globe's open-card flag is set
    // only when a fly-in ends, so it alone does not cover a card on its way.
    if (globe().isAnimalCardOpen() || holdsTheGlobe() || anotherCardHoldsTheGlobe()) return;
    pos_xyz_back = cardTransform().position();
    rot_xyz_back = cardTransform().rotation();
    startRoutine(cameraZoomIn(), "cameraZoomIn");
    zoomed = true;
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

engine::Vec3 AnimalCardController::flightStep(engine::Vec3 target) const {
    // Per component, in single precision, as both flights step along one line.
    const float frames = flightFrames();
    return {(target.x - pos_xyz_back.x) / frames, (target.y - pos_xyz_back.y) / frames,
            (target.z - pos_xyz_back.z) / frames};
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
    const float frames = flightFrames();
    const engine::Vec3 dp = flightStep(target);
    int i = 0;

    while (static_cast<float>(i) < frames) {
        engine::Transform& t = cardTransform();
        t.setPosition(t.position() + dp);
        t.setLocalScale(kFlightScale);
        co_await engine::waitSeconds(0.01);
        ++i;
    }

    cardTransform().setPosition(frontTarget(lowO));
    cardTransform().setRotation(rot_xyz_front);
    // A tap or Escape during the flight has already sent the card back: it
    // keeps flying home, and nothing of an open card (call, name, the globe's
    // open-card flag) comes after the child closed it.
    if (!zoomed) co_return;
    controller().playAnimalVoice(AnimalNumber);
    showAnimalName = true;
    creditsButtonAppear = true;
    controller().setCreditsButtonVisibility(false);
    globe().doAnimalCardOpen(true);
    co_await engine::waitSeconds(0.1);
}

engine::Routine AnimalCardController::cameraZoomOut() {
    controller().playAnimalName(-1);
    showAnimalName = false;
    creditsButtonAppear = false;
    controller().setCreditsButtonVisibility(true);
    // The field of view is read anew; correctionRatio stays as the fly-in left it.
    const engine::Vec3 target = frontTarget(mainCameraFieldOfView(engine()) <= lowOrbit);
    const float frames = flightFrames();
    const engine::Vec3 dp = flightStep(target);
    int i = 0;

    while (static_cast<float>(i) < frames) {
        engine::Transform& t = cardTransform();
        t.setPosition(t.position() - dp);
        t.setLocalScale(kFlightScale);
        co_await engine::waitSeconds(0.1);
        ++i;
    }

    cardTransform().setPosition(pos_xyz_back);
    cardTransform().setRotation(rot_xyz_back);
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
