// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One animal figure's script: a tap flies its card to the front of the camera
// (name said, call played, name shown in big outlined letters) and back.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "activities/activity.h"
#include "data/ids.h"
#include "engine/gui/gui.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/script.h"
#include "engine/texture.h"
#include "layout/scene_layout.h"

namespace engine::text {
class FontChain;
}

namespace game {

class GameController;
class EarthController;

// A card's settings, given by the scene.
struct AnimalCardDef {
    data::AnimalId animal;
    std::shared_ptr<const engine::text::FontChain> font;  // the open card's name
    std::string creditPage;                               // the web page of its picture's credit
    // The objects of its partners, the controller and the globe; an empty
    // handle: the one tagged "GameController" ("Earth") at scene start.
    engine::ObjectHandle controller;
    engine::ObjectHandle globe;
};

class AnimalCardController : public engine::Script, public activities::CardSlot {
public:
    explicit AnimalCardController(AnimalCardDef def = {});

    // The animal's index (the trace's card number).
    std::int32_t AnimalNumber = 0;

    float textScale() const;

    // What a trace or a test reads of the card's state.
    struct View {
        bool zoomed;
        bool showAnimalName;
        bool creditsButtonAppear;
        float correctionRatio;
    };
    View view() const;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onClick() override;
    void onGui() override;
    void onDestroy() override;
    std::string scriptName() const override { return "AnimalCardController"; }

    // The card as the activities reach it.
    data::AnimalId animal() const override { return {AnimalNumber}; }
    bool open() override;
    bool close() override;
    void setGlow(bool on) override;
    const engine::Transform& pose() const override { return cardTransform(); }

    // The faces that draw the open card's name from now on (on the web, more
    // come after the first frame).
    void setFont(std::shared_ptr<const engine::text::FontChain> font) { font_ = std::move(font); }

private:
    engine::Routine cameraZoomIn();
    engine::Routine cameraZoomOut();
    // correctionRatio from the screen's aspect (height over width).
    void setAspectCorrection();
    // The open card's world position for the orbit, scaled by correctionRatio.
    engine::Vec3 frontTarget(bool lowO) const;
    // The fly-in's ten moves, one a frame, and the fly-back's second.
    static constexpr float kFlightFrames = 10;
    static constexpr double kFlightBackSeconds = 1.0;
    static constexpr float kTurnShare = 0.75f;  // the card has turned by this share of its flight
    // How far along its flight the card stands at share `p` (0..1) of the time:
    // eased, so that it starts and lands gently.
    static float flightEase(float p);
    // The card's pose at share `p` of a flight between two poses; the rotation
    // turns a little ahead of the move, so that a landing card lies flat above
    // the globe before it reaches it.
    void placeOnFlight(engine::Vec3 fromPosition, engine::Quat fromRotation, engine::Vec3 fromScale,
                       engine::Vec3 toPosition, engine::Quat toRotation, engine::Vec3 toScale, float p);
    // How many frames the flight to the front takes: kFlightFrames, or 1 (a move at once) with reduced
    // motion.
    float flightFrames() const;
    // Open or flying: this card holds the globe's flags and the menu's buttons.
    bool holdsTheGlobe() const;
    bool anotherCardHoldsTheGlobe() const;
    // The partners found at scene start; throw when they are missing or gone.
    GameController& controller() const;
    EarthController& globe() const;
    engine::Transform& cardTransform() const;

    engine::TexturePtr buttonAnimalNameTexture;
    engine::TexturePtr buttonAnimalVoiceTexture;
    engine::TexturePtr animalNameBoxTexture;
    engine::ObjectHandle earthObject;
    engine::ObjectHandle gameControllerObject;
    GameController* gameController = nullptr;
    EarthController* earthController = nullptr;
    engine::Vec3 pos_xyz_back{0, 0, 0};
    engine::Vec3 pos_xyz_frontHi = layout::kOpenCardHigh;
    engine::Vec3 pos_xyz_frontLow = layout::kOpenCardLow;
    float correctionRatio = 1;
    engine::Quat rot_xyz_back{0, 0, 0, 0};
    engine::Vec3 scale_back{0, 0, 0};  // the resting card's local scale, saved with its pose
    float shadeShare = 0;              // how dark the shade behind the card is, 0..1 of kShadeAlpha
    static constexpr float kShadeAlpha = 0.45f;
    double openedAt = 0;  // engine clock when the card arrived: its name fades in from there
    engine::Quat rot_xyz_front;
    bool zoomed = false;
    float lowOrbit = layout::kLowOrbitFieldOfView;
    engine::GuiContent animalNameBoxGuiContent;
    engine::GuiContent animalNameGuiContent;
    engine::GuiStyle style;
    bool showAnimalName = false;
    bool creditsButtonAppear = false;
    engine::GuiContent setupGuiContent;
    engine::Vec3 pointMax{0, 0, 0};
    float screenWidth = 0;
    float screenHeight = 0;
    std::shared_ptr<const engine::text::FontChain> font_;
    std::string creditPage_;
    engine::ObjectHandle controllerGiven_;
    engine::ObjectHandle globeGiven_;
    bool glowing_ = false;
    engine::Color restTint_ = engine::kWhite;  // the tint the card had before it glowed
};

}  // namespace game

// The names as the callers outside the game's folders still spell them.
using game::AnimalCardController;
using game::AnimalCardDef;
