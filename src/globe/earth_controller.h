// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The globe's script: it spins the globe, turns touch, mouse and key input into
// spin, orbit changes and the tap effect, and is frozen while a card is open.

#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/script.h"
#include "engine/visual.h"
#include "layout/scene_layout.h"

namespace engine {
class Input;
}

namespace game {

// The globe's settings, given by the scene.
struct EarthControllerDef {
    std::vector<engine::Object*> tapEffects;  // the tap effect's templates
};

class EarthController : public engine::Script {
public:
    explicit EarthController(EarthControllerDef def = {}) : tapEffects_(std::move(def.tapEffects)) {}

    // The tap effect's templates (for tests).
    std::vector<engine::Object*>& tapEffectTemplates() { return tapEffects_; }
    const std::vector<engine::Object*>& tapEffectTemplates() const { return tapEffects_; }

    void doStopTheEarth(bool state);
    void doAnimalCardOpen(bool state);
    bool isAnimalCardOpen() const { return animalCardOpen; }

    // What a trace or a test reads of the globe's state.
    struct View {
        float rotation;
        bool stopTheEarth;
        bool animalCardOpen;
        bool in_out;
        float nextZoom;
        float lastClickTime;
        float doubleClickStart;
        float sensitivityCorrection;
        bool hasElemental;
    };
    View view() const;

    void start() override;
    void update() override;
    std::string scriptName() const override { return "EarthController"; }

protected:
    engine::Animator* animator = nullptr;

private:
    bool isIOS() const;
    void OnDoubleClick();
    engine::Routine cameraZoom();
    // The three input branches of a frame, chosen by the number of touches.
    void pinch(const engine::Input& input);
    void keyboardAndMouse(const engine::Input& input);
    void dragAndTap(const engine::Input& input);
    // Stores the spin (and, with useAnimation, the animator's speed).
    void setSpin(float v);
    // Replaces the tap effect and puts it 50 units in front of the camera under the screen point.
    void showTapEffect(engine::Vec2 screenPoint);
    // The engine clock in the precision of the globe's time fields.
    float clockNow() const;
    // Writes a `zoom` record with the main camera's field of view.
    void reportZoom(const char* op) const;

    float rotation = 1.0f;
    bool ownSpin_ = true;  // the settings let the globe turn by itself (as of the last frame)
    bool in_out = false;
    float nextZoom = -1.0f;
    float zoomGap = 0.3f;
    float lastClickTime = 0;
    float hiOrbit = layout::kHighOrbitFieldOfView;
    float lowOrbit = layout::kLowOrbitFieldOfView;
    float sensitivityCorrection = 0.2f;
    bool stopTheEarth = false;
    bool animalCardOpen = false;
    std::vector<engine::Object*> tapEffects_;
    engine::ObjectHandle elemental;
    bool useAnimation = false;
    float doubleClickStart = 0;
    engine::Vec3 pointMax{0, 0, 0};
    float screenWidth = 0;
    float screenHeight = 0;
    engine::Vec2 mouseDownPos{0, 0};
};

}  // namespace game

// The names as the callers outside the game's folders still spell them.
using game::EarthController;
using game::EarthControllerDef;
