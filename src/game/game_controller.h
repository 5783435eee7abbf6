// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The central scene script: the composition of the scene's rooms (the
// language, the names table, the narration, the menu overlay and its gated
// boxes, the timed effect, the ads, the activity host), each of which lives in
// its own folder. It passes the engine's hooks to them and answers the cards.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/activity.h"
#include "activities/activity_host.h"
#include "activities/finding/finding_activity.h"
#include "effects/timed_effect.h"
#include "engine/gui/draw_list.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/script.h"
#include "engine/texture.h"
#include "language/language_state.h"
#include "language/words.h"
#include "menu/box_painter.h"
#include "menu/gated_boxes.h"
#include "menu/menu_overlay.h"
#include "names/animal_names.h"
#include "narration/narration.h"
#ifdef GLOBE_ADS
#include "ads/interstitial_ads.h"
#endif

namespace engine {
class AudioSource;
}

namespace game {

// The controller's settings, given by the scene.
struct GameControllerDef {
    game::MenuDef menu;
    game::NarrationDef narration;
#ifdef GLOBE_ADS
    game::AdsDef ads;
#endif
    std::shared_ptr<const Translations> translations;  // the app's own words; null: English
    std::vector<engine::Object*> timedEffects;         // the timed effect's templates
    // The open card's pictures: the name's box and the name and call buttons.
    engine::TexturePtr nameBox;
    engine::TexturePtr nameButton;
    engine::TexturePtr callButton;
    // The finding game's pictures, and each animal's picture (by index) for its
    // sought picture and its sticker.
    activities::FindingArt findingArt;
    std::vector<engine::TexturePtr> cardPictures;
    // Where the globe stands for a screen of a given size seen at a field of
    // view, so that it fits it; a turned or resized screen moves it there at the
    // camera's field of view then (none: it stays).
    std::function<engine::Vec3(engine::Vec2, float)> globePlace;
};

class GameController : public engine::Script {
public:
    explicit GameController(GameControllerDef def = {});
    ~GameController() override;

    // Operations of the other scripts -------------------------------------------------
    std::string getAnimalName(int ind) const;
    // The same name in reading order, as the text layer takes it.
    std::string shownAnimalName(int ind) const;
    void playAnimalName(int ind);
    void playAnimalVoice(int ind);
    bool isMenuOpen() const { return overlay_.isOpen(); }
    void openAfterParentGate(const std::string& url) { gated_.openAfterParentGate(url); }
    void openPictureCreditAfterParentGate(int animal, const std::string& page) {
        gated_.openPictureCreditAfterParentGate(animal, page);
    }
    bool isParentGateOpen() const { return gated_.gateOpen(); }
    // Where the card lies on the screen (GUI pixels, y down) while the child can
    // see it: facing the camera, on the screen and not behind the globe.
    std::optional<engine::GuiRect> cardOnScreen(const activities::CardSlot& card) const;
    // For tests of the drawing: both boxes open, the language box over the
    // credits box, a state that taps no longer reach.
    void openBothBoxesForTest() { overlay_.openBothBoxes(); }
    void setCreditsButtonVisibility(bool v) { overlay_.setStripVisible(v); }
    engine::TexturePtr getAnimalNameBoxTexture() const { return def_.nameBox; }
    engine::TexturePtr getAnimalNameTexture() const { return def_.nameButton; }
    engine::TexturePtr getAnimalVoiceTexture() const { return def_.callButton; }
    std::int32_t getLocaleNumber() const { return language_.number(); }
    float textScale() const;
    // Takes the screen's size (at start, and again when the window's size changed).
    void fitScreen();
    // Moves the globe to fit the screen after a change of its size, once no card is out.
    void placeGlobe();
    // The app's own words in the current language (English when untranslated).
    std::string tr(const std::string& english) const { return words_.tr(language_.current(), english); }
    std::string languageName(int n) const { return words_.languageName(data::LanguageId{n}); }
    std::string languageHeader() const { return words_.languageHeader(language_.current()); }

    // The rooms, for the scene's assembly and for tests.
    game::Narration& narration() { return narration_; }
    game::AnimalNames& names() { return names_; }
    game::MenuDef& menuDef() { return painter_.def(); }
    game::Words& words() { return words_; }
    game::TimedEffect& timedEffect() { return timedEffect_; }
    activities::ActivityHost& activities() { return activities_; }
    const activities::ActivityHost& activities() const { return activities_; }
#ifdef GLOBE_ADS
    game::InterstitialAds& ads() {
        return ads_;
    }
#endif

    // What a trace or a test reads of the controller's state.
    struct View {
        int localeNumber;
        std::string locale;
        int animalNumber;
        bool creditsBoxAppear, languageBoxAppear, creditsButtonAppear, languageButtonAppear;
        bool initializeError;
        std::vector<std::string> localeStrings;
        int speechId;
        int selectedLocale;
        bool hasElemental;
        int namesFetchesRunning;  // names files still being fetched or read
        bool parentGateOpen, privacyBoxAppear, pictureCreditBoxAppear, parentsPageAppear;
    };
    View view() const;

    // Hooks ---------------------------------------------------------------------------
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onGui() override;
    void onDestroy() override;
    std::string scriptName() const override {
        return "GameController";
    }

    // Loads the current language's names file, if there is one, into its row:
    // from the user's names folder, else from the data folder. Runs at scene
    // start and after each choice in the language box.
    void readXml();

private:
    class SceneHost;
    engine::AudioSource& audio() const;
    game::MenuPass menuPass();
    void chooseLanguage(data::LanguageId language);
    // The Host's operations that reach the globe and the cards.
    bool turnGlobeToward(data::AnimalId animal);
    // Turns by at most maxDegrees toward the card; the degrees still to go.
    std::optional<float> turnGlobeStep(data::AnimalId animal, float maxDegrees);
    // The turn about the globe's axis that brings the card in front of the camera, in degrees.
    std::optional<float> turnToward(data::AnimalId animal) const;
    std::vector<data::AnimalId> visibleCards() const;
    // The globe's object, and whether a card out on its flight or open in front holds it still.
    engine::Object* earth() const;
    bool cardHoldsGlobe() const;

    GameControllerDef def_;
    game::LanguageState language_;
    game::Words words_;
    game::AnimalNames names_;
    game::Narration narration_;
    game::BoxPainter painter_;
    game::GatedBoxes gated_;
    game::MenuOverlay overlay_;
    game::TimedEffect timedEffect_;
#ifdef GLOBE_ADS
    game::InterstitialAds ads_;
#endif
    std::unique_ptr<SceneHost> sceneHost_;
    activities::ActivityHost activities_;
    long long escapeFrame_ = -1;  // the frame whose Escape the activity has had ...
    bool escapeUsed_ = false;     // ... and whether it used it
    double lastFrameClock_ = 0;

    engine::Vec3 pointMax{0, 0, 0};
    bool globeToPlace = false;  // the screen changed: the globe moves once no card is out
    float screenWidth = 0;
    float screenHeight = 0;
};

}  // namespace game

// The names as the callers outside the game's folders still spell them.
using game::GameController;
using game::GameControllerDef;
