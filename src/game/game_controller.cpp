// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "activities/explore/explore.h"
#include "data/catalogue.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/speech.h"
#include "globe/earth_controller.h"
#include "layout/scene_layout.h"
#include "layout/screen.h"

namespace game {

using engine::Engine;

// The Host the activities ask: the controller's rooms, the globe and the cards.
class GameController::SceneHost final : public activities::Host {
public:
    explicit SceneHost(GameController& gc) : gc_(gc) {}

    void sayName(data::AnimalId animal) override { gc_.playAnimalName(animal.index); }
    void playCall(data::AnimalId animal) override { gc_.playAnimalVoice(animal.index); }
    bool playSound(const std::string& name) override { return gc_.narration_.playSound(name); }
    bool openCard(data::AnimalId animal) override {
        if (gc_.isMenuOpen()) return false;
        activities::CardSlot* card = gc_.activities_.card(animal);
        return card && card->open();
    }
    bool turnGlobeToward(data::AnimalId animal) override { return gc_.turnGlobeToward(animal); }
    void setGlow(data::AnimalId animal, bool on) override {
        if (activities::CardSlot* card = gc_.activities_.card(animal)) card->setGlow(on);
    }
    std::vector<data::AnimalId> visibleCards() const override { return gc_.visibleCards(); }
    data::LanguageId language() const override { return gc_.language_.current(); }
    const engine::PlaySettings& settings() const override { return gc_.engine().services().settings; }
    engine::PreferenceStore* preferences() const override { return gc_.engine().services().preferences; }
    std::uint32_t seed() const override { return gc_.engine().seed(); }

    bool closeCard() override {
        for (activities::CardSlot* card : gc_.activities_.cards())
            if (card->close()) return true;
        return false;
    }
    void ask(data::AnimalId animal, const activities::Question& question) override {
        game::Narration::Question q;
        q.animal = animal.index;
        q.language = gc_.language_.current();
        q.leadSound = question.leadSound;
        if (!question.clipFolder.empty()) q.phraseClip = "finding/" + question.clipFolder;
        q.phrase = question.phrase;
        q.phraseAfterName = question.phraseAfterName;
        q.callForName = question.callForName;
        gc_.narration_.ask(q);
    }
    std::optional<float> turnGlobeStep(data::AnimalId animal, float maxDegrees) override {
        return gc_.turnGlobeStep(animal, maxDegrees);
    }
    void trace(std::string_view ev, const engine::Json& fields) override { gc_.engine().emit(ev, fields); }
    engine::Gui* gui() override { return &gc_.engine().gui(); }
    engine::Vec2 screenSize() const override { return gc_.engine().screenSize(); }
    engine::TexturePtr cardPicture(data::AnimalId animal) const override {
        const auto& pictures = gc_.def_.cardPictures;
        return animal.index >= 0 && static_cast<size_t>(animal.index) < pictures.size()
                   ? pictures[static_cast<size_t>(animal.index)]
                   : nullptr;
    }
    bool voiced(data::LanguageId language) const override { return gc_.narration_.voiced(language); }
    bool menuOpen() const override { return gc_.isMenuOpen() || gc_.isParentGateOpen(); }
    bool cardOut() const override { return gc_.cardHoldsGlobe(); }
    void leave() override { gc_.activities_.leaveSoon(); }

private:
    GameController& gc_;
};

GameController::GameController(GameControllerDef def)
    : def_(std::move(def)),
      words_(def_.translations),
      narration_(def_.narration),
      painter_(def_.menu),
      gated_(painter_),
      overlay_(painter_, gated_),
#ifdef GLOBE_ADS
      ads_(def_.ads),
#endif
      sceneHost_(std::make_unique<SceneHost>(*this)),
      activities_(*sceneHost_) {
    timedEffect_.setTemplates(def_.timedEffects);
    overlay_.setLanguageChosenListener([this](data::LanguageId language) { chooseLanguage(language); });
    narration_.setFinishedListener([this](data::AnimalId animal) { activities_.narrationFinished(animal); });
    activities_.add(std::make_unique<activities::Explore>());
    std::vector<std::string> keys;
    for (const data::Animal& animal : data::catalogue().animals) keys.push_back(animal.key);
    activities_.add(std::make_unique<activities::Finding>(std::move(keys), def_.findingArt));
}

GameController::~GameController() = default;

// Throws instead of returning null, so callers can use the reference unchecked.
engine::AudioSource& GameController::audio() const {
    auto* source = object().audioSource();
    if (!source) throw std::runtime_error("the GameController object has no audio source");
    return *source;
}

void GameController::start() {
    narration_.attach(
        engine(), audio(), object().name(),
        [this](engine::Routine routine, std::string name) {
            startRoutine(std::move(routine), std::move(name));
        },
        [this](int animal, data::LanguageId language) {
            return names_.name(data::AnimalId{animal}, language);
        });
    registerMessage(game::Narration::kSpeechInitMethod,
                    [this](const std::string& m) { narration_.speechInitialized(m); });
    registerMessage(game::Narration::kSpeechDoneMethod,
                    [this](const std::string& m) { narration_.speechCompleted(m); });
#ifdef GLOBE_ADS
    registerMessage("OnInitializationComplete",
                    [this](const std::string&) { ads_.initializationComplete(); });
    registerMessage("OnInitializationFailed", [](const std::string&) {});
#endif

    Engine& e = engine();
    e.setScreenSleepTimeout(-1);
    if (auto* speech = e.services().speech)
        speech->initialize(object().name(), game::Narration::kSpeechInitMethod);
    narration_.sayName(-1, language_.current());
    fitScreen();
    language_.takeSystemLanguage(e);
    language_.loadStored(e);
    readXml();
    startRoutine(timedEffect_.run(e), "elementalEffect");
#ifdef GLOBE_ADS
    startRoutine(ads_.showTimed(e, object().name()), "showInterstitial");
#endif
    activities_.start();
}

void GameController::readXml() {
    if (auto fetch = names_.load(engine(), language_.current()))
        startRoutine(std::move(*fetch), "extractText");
}

void GameController::fitScreen() {
    placeGlobe();
    const engine::Vec3 corner = viewportCorner(engine());
    if (corner.x == pointMax.x && corner.y == pointMax.y) return;
    // The first fit takes the screen the globe was placed for; a later one is a
    // turned or resized screen, which the globe must fit again.
    if (screenWidth > 0 && screenHeight > 0) {
        globeToPlace = true;
        placeGlobe();
    }
    const bool wasLandscape = screenWidth > screenHeight;
    pointMax = corner;
    screenWidth = pointMax.x;
    screenHeight = pointMax.y;
    const bool landscape = screenWidth > screenHeight;
    // The backdrop is made for a portrait screen; a landscape one needs it larger
    // to cover its sides, a very wide one larger still. A turned screen (a
    // phone, a resized window) sizes it anew.
    if (landscape || wasLandscape) {
        engine::Object* background = engine().scene().findWithTag("Background");
        if (!background) throw std::runtime_error("no object tagged Background");
        const float scale = layout::backgroundScale(screenWidth, screenHeight);
        background->transform().setLocalScale({scale, scale, 1});
    }
}

void GameController::placeGlobe() {
    if (!globeToPlace || !def_.globePlace) return;
    engine::Object* globe = earth();
    // A card out on its flight or open in front keeps its way home on the globe
    // where it stood: the globe moves once the card is back.
    if (!globe || cardHoldsGlobe()) return;
    globe->transform().setLocalPosition(
        def_.globePlace(engine().screenSize(), engine().scene().requireMainCamera().fieldOfView));
    globeToPlace = false;
}

void GameController::update() {
    fitScreen();
    narration_.update();
    activities_.frame(engine().clock() - lastFrameClock_);
    lastFrameClock_ = engine().clock();
    if (engine().input().keyDown(engine::Key::Escape)) overlay_.escape();
}

void GameController::fixedUpdate() {
    // Escape closes what is open first: the menu's boxes (in the frame's update)
    // and the open or flying card (its own fixed step; the globe stays stopped
    // until its flight back ends). With nothing open it hides the keyboard's
    // focus ring, else it reaches the activity, and when the activity does not
    // use it the app quits.
    if (!engine().input().keyDown(engine::Key::Escape)) return;
    const engine::Object* globe = earth();
    if (!globe || !globe->getScript<EarthController>() || cardHoldsGlobe() || isMenuOpen()) return;
    if (activities_.cards().empty()) return;
    // Several fixed steps of one frame see the same key press: it is used once.
    // The keyboard's focus ring goes before the activity hears it.
    if (escapeFrame_ != engine().frame()) {
        escapeFrame_ = engine().frame();
        if (engine().gui().focusShown()) {
            engine().gui().hideFocus();
            escapeUsed_ = true;
        } else {
            escapeUsed_ = activities_.escape();
        }
    }
    if (!escapeUsed_) engine().quit("escape");
}

void GameController::onGui() {
    activities_.gui();
    painter_.begin(menuPass());
    overlay_.gui();
}

game::MenuPass GameController::menuPass() {
    game::MenuPass pass;
    pass.engine = &engine();
    pass.words = &words_;
    pass.language = language_.current();
    pass.screenWidth = screenWidth;
    pass.screenHeight = screenHeight;
    pass.shownAnimalName = [this](int animal) { return shownAnimalName(animal); };
    return pass;
}

void GameController::chooseLanguage(data::LanguageId language) {
    language_.choose(engine(), language);
    readXml();  // a translator's file edited since is seen at once
    playAnimalName(narration_.animal());
    activities_.languageChanged(language);
}

void GameController::onDestroy() {
    if (auto* speech = engine().services().speech) speech->shutdown();
}

// The screen size is set in start(); until then both values are 0.
float GameController::textScale() const {
    return screenTextScale(screenWidth, screenHeight);
}

std::string GameController::getAnimalName(int ind) const {
    return names_.name(data::AnimalId{ind}, language_.current());
}

std::string GameController::shownAnimalName(int ind) const {
    return names_.shownName(data::AnimalId{ind}, language_.current());
}

void GameController::playAnimalName(int ind) {
    narration_.sayName(ind, language_.current());
}

void GameController::playAnimalVoice(int ind) {
    narration_.playCall(data::AnimalId{ind});
}

engine::Object* GameController::earth() const {
    return engine().scene().findWithTag("Earth");
}

bool GameController::cardHoldsGlobe() const {
    const engine::Object* globe = earth();
    const auto* spin = globe ? globe->getScript<EarthController>() : nullptr;
    return spin && spin->view().stopTheEarth;
}

std::optional<float> GameController::turnToward(data::AnimalId animal) const {
    activities::CardSlot* card = activities_.card(animal);
    const engine::Object* globe = earth();
    const engine::Object* cameraObject = engine().scene().mainCameraHolder();
    if (!card || !globe || !cameraObject || cardHoldsGlobe()) return std::nullopt;
    // Both the card and the camera seen from the globe's centre, in the globe's
    // own frame: the turn about its axis (local y) that brings the card's
    // longitude in front of the camera.
    const engine::Transform& pose = globe->transform();
    const engine::Quat inverse = glm::inverse(pose.rotation());
    const engine::Vec3 centre = pose.position();
    const engine::Vec3 cardDir = inverse * (card->pose().position() - centre);
    const engine::Vec3 eyeDir = inverse * (cameraObject->transform().position() - centre);
    const float turn = std::atan2(eyeDir.x, eyeDir.z) - std::atan2(cardDir.x, cardDir.z);
    return turn / engine::kDegToRad;
}

bool GameController::turnGlobeToward(data::AnimalId animal) {
    const std::optional<float> turn = turnToward(animal);
    if (!turn) return false;
    earth()->transform().rotateLocal({0, 1, 0}, *turn);
    return true;
}

std::optional<float> GameController::turnGlobeStep(data::AnimalId animal, float maxDegrees) {
    const std::optional<float> turn = turnToward(animal);
    if (!turn) return std::nullopt;
    // The short way round.
    float left = std::remainder(*turn, 360.0f);
    const float step = std::clamp(left, -std::max(0.0f, maxDegrees), std::max(0.0f, maxDegrees));
    if (step != 0) earth()->transform().rotateLocal({0, 1, 0}, step);
    left -= step;
    return std::abs(left);
}

std::optional<engine::GuiRect> GameController::cardOnScreen(const activities::CardSlot& card) const {
    const engine::Scene& scene = engine().scene();
    const engine::Camera* camera = scene.mainCamera();
    const engine::Object* cameraObject = scene.mainCameraHolder();
    if (!camera || !cameraObject) return std::nullopt;
    const engine::Object* globe = earth();
    const engine::Vec3 eye = cameraObject->transform().position();
    const engine::Vec2 screen = engine().screenSize();
    const engine::Vec3 p = card.pose().position();
    // Facing the camera (its face is its -z) ...
    if (glm::dot(card.pose().rotation() * engine::Vec3(0, 0, -1), eye - p) <= 0) return std::nullopt;
    // ... on the screen ...
    const engine::Vec3 s = camera->worldToScreenPoint(p);
    if (s.z <= 0 || s.x < 0 || s.x >= screen.x || s.y < 0 || s.y >= screen.y) return std::nullopt;
    // ... and not behind the globe.
    if (globe && globe->collider()) {
        const engine::Vec3 d = p - eye;
        const float length = glm::length(d);
        const auto hit =
            length > 0 ? globe->collider()->raycast(globe->transform(), {eye, d / length}) : std::nullopt;
        if (hit && *hit < length - 0.01f) return std::nullopt;
    }
    // The card's quad spans -0.5..0.5 of its local x and y.
    const engine::Mat4 model = card.pose().localToWorld();
    float x0 = s.x, x1 = s.x, y0 = s.y, y1 = s.y;
    for (const engine::Vec2 corner :
         {engine::Vec2{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}) {
        const engine::Vec3 c = camera->worldToScreenPoint(engine::Vec3(model * engine::Vec4(corner, 0, 1)));
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return engine::GuiRect{x0, screen.y - y1, x1 - x0, y1 - y0};
}

std::vector<data::AnimalId> GameController::visibleCards() const {
    std::vector<data::AnimalId> out;
    for (const activities::CardSlot* card : activities_.cards())
        if (cardOnScreen(*card)) out.push_back(card->animal());
    return out;
}

GameController::View GameController::view() const {
    const game::Narration::View said = narration_.view();
    return {language_.number(),
            language_.locale(),
            narration_.animal(),
            overlay_.creditsBoxUp(),
            overlay_.languageBoxUp(),
            overlay_.creditsButtonShown(),
            overlay_.languageButtonShown(),
            said.initializeError,
            said.speechLanguages,
            said.speechId,
            said.selectedSpeechLanguage,
            timedEffect_.showing(),
            names_.fetchesRunning(),
            gated_.gateOpen(),
            gated_.privacyBoxUp(),
            gated_.pictureCreditUp(),
            gated_.parentsPageUp()};
}

}  // namespace game
