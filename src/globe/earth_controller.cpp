// SPDX-License-Identifier: GPL-3.0-or-later
#include "globe/earth_controller.h"

#include <stdexcept>

#include "effects/effect.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "layout/screen.h"

namespace game {

namespace {

// Quick successive left releases closer than this are a double click.
constexpr float kDoubleClickInterval = 0.3f;
// OnDoubleClick calls closer than this start no second orbit change.
constexpr float kDoubleClickZoomGap = 0.25f;
// Depth in front of the camera at which the tap effect appears.
constexpr float kTapEffectDepth = 50.0f;
// One orbit change: this many one-degree steps, each followed by a short wait.
constexpr int kZoomSteps = 30;
// Thirty steps ask for 0.06 s of waiting in total; real time also depends on how often routines
// are resumed.
constexpr double kZoomStepWait = 0.002;
constexpr double kZoomEndWait = 0.01;

}  // namespace

void EarthController::start() {
    animator = object().animator() ? &*object().animator() : nullptr;
    if (isIOS()) sensitivityCorrection = 0.1f;
    pointMax = viewportCorner(engine());
    screenWidth = pointMax.x;
    screenHeight = pointMax.y;
    if (screenWidth > screenHeight) startRoutine(cameraZoom(), "cameraZoom");
    ownSpin_ = engine().services().settings.globeSpins();
    if (!ownSpin_) rotation = 0;
}

void EarthController::update() {
    // The spin switched back on (on the parents' page): the globe turns by itself
    // again as it does at the start, unless a card holds it.
    const bool ownSpin = engine().services().settings.globeSpins();
    if (ownSpin && !ownSpin_ && !stopTheEarth) rotation = 1.0f;
    ownSpin_ = ownSpin;
    // While the keyboard's focus ring shows, the globe holds still, so that the
    // card in the ring stays there until the child presses Enter; A and D
    // still turn it while held (the arrows move the ring), to bring the
    // animals of the other side into view.
    if (!engine().gui().focusShown() || engine().input().axis("Horizontal") != 0)
        object().transform().rotateLocal({0, 1, 0}, rotation);
    // A calm globe turns only while a finger drags it or an arrow key is held:
    // no turn is left going once the hand lets go.
    if (!engine().services().settings.globeSpins() && engine().input().touchCount() == 0 &&
        engine().input().axis("Horizontal") == 0)
        rotation = 0;
    const engine::Input& input = engine().input();
    const int touches = input.touchCount();
    if (touches == 2) {
        pinch(input);
    } else if (touches == 0) {
        keyboardAndMouse(input);
    } else {
        dragAndTap(input);
    }
}

void EarthController::pinch(const engine::Input& input) {
    const engine::Touch& a = input.touch(0);
    const engine::Touch& b = input.touch(1);
    const engine::Vec2 aBefore = a.position - a.deltaPosition;
    const engine::Vec2 bBefore = b.position - b.deltaPosition;
    // Positive when the fingers move together.
    const float d = glm::length(aBefore - bBefore) - glm::length(a.position - b.position);
    // in_out holds the direction of the next orbit change, true for widening, and a pinch the
    // other way is ignored. Fingers going from 100 to 80 apart give d = 20, which starts a run
    // only when in_out is true.
    if ((d > 0 && in_out) || (d < 0 && !in_out)) startRoutine(cameraZoom(), "cameraZoom");
}

void EarthController::keyboardAndMouse(const engine::Input& input) {
    // With no key held the axis is 0 and the spin stays as it was, so the globe keeps turning
    // after a key is released.
    if (!stopTheEarth) {
        const float h = input.axis("Horizontal");
        if (h > 0) {
            setSpin(-1);
        } else if (h < 0) {
            setSpin(1);
        }
    }
    if (input.mouseButtonDown(0)) mouseDownPos = input.mousePosition();
    if (input.mouseButtonUp(0)) {
        const engine::Vec2 pointer = input.mousePosition();
        if (pointer.x != mouseDownPos.x) {
            // Leaving here also skips the double-click test, which a stopped globe must not reach.
            if (stopTheEarth) return;
            setSpin(pointer.x > mouseDownPos.x ? -1.0f : 1.0f);
        } else {
            // A click, even with vertical movement: it shows the effect on a stopped globe too.
            setSpin(0);
            showTapEffect(pointer);
        }
    }
    if (stopTheEarth) return;
    if (input.mouseButtonDown(1)) OnDoubleClick();
    // The release of a drag counts as well as that of a click. Releases at 1.0 s and 1.2 s make a
    // pair; one at 1.4 s is then compared with -1 and starts a new pair.
    if (input.mouseButtonUp(0)) {
        const float now = clockNow();
        if (now - doubleClickStart < kDoubleClickInterval) {
            OnDoubleClick();
            doubleClickStart = -1;  // a third quick release starts a new pair
        } else {
            doubleClickStart = now;
        }
    }
}

void EarthController::dragAndTap(const engine::Input& input) {
    const engine::Touch& first = input.touch(0);
    const float dx = first.deltaPosition.x;
    if (!stopTheEarth && dx != 0) {
        // The spin runs against the finger: dx = 10 gives -2 at the default correction of 0.2, and
        // -1 at the 0.1 set for iOS.
        setSpin(-(dx * sensitivityCorrection));
        return;
    }
    // Reached by a finger at rest, or by any finger on a stopped globe, and repeated for each such
    // frame.
    setSpin(0);
    if (first.tapCount == 2) startRoutine(cameraZoom(), "cameraZoom");
    showTapEffect(first.position);
}

void EarthController::OnDoubleClick() {
    setSpin(0);
    const float now = clockNow();
    if (now - lastClickTime > kDoubleClickZoomGap) startRoutine(cameraZoom(), "cameraZoom");
    // Stored even when no change was started, so a quick series of calls keeps pushing the gap
    // forward.
    lastClickTime = now;
}

engine::Routine EarthController::cameraZoom() {
    // This is the one gate for pinch, double click, double tap and start: refused runs change no
    // state. It is checked only here, so stopping the globe does not end a run already under way.
    if (stopTheEarth || !(clockNow() > nextZoom)) {
        reportZoom("refused");
        co_await engine::waitSeconds(kZoomEndWait);
        co_return;
    }
    // The gap counts from the start of the run, not from its end.
    nextZoom = clockNow() + zoomGap;
    reportZoom("start");
    // Held weakly: a camera destroyed during the run ends the run instead of dangling.
    const engine::ObjectHandle cameraObject =
        engine().scene().requireMainCameraHolder("orbit change").handle();
    auto camera = [&cameraObject]() -> engine::Camera& {
        engine::Object* holder = cameraObject.get();
        if (!holder || !holder->camera()) throw std::runtime_error("orbit change: the main camera went away");
        return *holder->camera();
    };
    const float zoomStep = in_out ? 1.0f : -1.0f;
    for (int i = 0; i < kZoomSteps; ++i) {
        engine::Camera& c = camera();
        c.fieldOfView = c.fieldOfView + zoomStep;
        // The range of 45 to 70 is narrower than the 30 steps, so a run from 45 reaches 70 after
        // 25 steps and the last 5 are held there.
        if (c.fieldOfView > hiOrbit) c.fieldOfView = hiOrbit;
        if (c.fieldOfView < lowOrbit) c.fieldOfView = lowOrbit;
        co_await engine::waitSeconds(kZoomStepWait);
    }
    const float fieldOfView = camera().fieldOfView;
    // The direction turns round only at a limit. The clamping above stores the limit itself, so
    // these comparisons hold exactly once it is reached.
    if (fieldOfView <= lowOrbit || fieldOfView >= hiOrbit) in_out = !in_out;
    reportZoom("end");
    co_await engine::waitSeconds(kZoomEndWait);
}

void EarthController::doStopTheEarth(bool state) {
    stopTheEarth = state;
    // Letting the globe go again does not bring the old spin back; it rests until new input sets
    // one.
    if (state) rotation = 0;
}

void EarthController::doAnimalCardOpen(bool state) {
    animalCardOpen = state;
}

EarthController::View EarthController::view() const {
    // The values are matched to View's fields by position, so both lists must keep the same order.
    return {rotation,         stopTheEarth,          animalCardOpen,    in_out, nextZoom, lastClickTime,
            doubleClickStart, sensitivityCorrection, elemental.exists()};
}

bool EarthController::isIOS() const {
    return engine().operatingSystem().find("iPhone") != std::string::npos;
}

void EarthController::setSpin(float v) {
    rotation = v;
    // The pointer was taken in start(), so the object is asked again whether it still has an
    // animator before the pointer is used.
    if (useAnimation && animator && object().animator()) animator->speed = v;
}

void EarthController::showTapEffect(engine::Vec2 screenPoint) {
    const engine::Camera& camera = engine().scene().requireMainCamera("tap effect");
    const engine::Vec3 place = camera.screenToWorldPoint({screenPoint.x, screenPoint.y, kTapEffectDepth});
    elemental = replaceEffect(engine(), elemental, tapEffects_, "globe", place);
}

float EarthController::clockNow() const {
    return static_cast<float>(engine().clock());
}

void EarthController::reportZoom(const char* op) const {
    // Uses the lookup that may give null, so that a report without a main camera writes a null fov
    // instead of throwing.
    const engine::Camera* camera = engine().scene().mainCamera();
    engine().emit("zoom", engine::Json::object(
                              {{"op", op},
                               {"fov", camera ? engine::Json(camera->fieldOfView) : engine::Json(nullptr)}}));
}

}  // namespace game
