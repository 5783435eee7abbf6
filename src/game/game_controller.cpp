// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_controller.h"

#include <stdexcept>

#include "data/languages.h"
#include "data/names_table.h"
#include "engine/engine.h"
#include "engine/speech.h"
#include "game/screen.h"
#include "globe/earth_controller.h"

using engine::Engine;

std::vector<std::string> GameController::animalName = data::buildStoredNamesTable();

GameController::GameController() : nonPersolalizedAds("1"), _inputText("\n\n\n\n") {
    languageText.reserve(data::kLocaleCount);
    languageSelectText.reserve(data::kLocaleCount);
    for (const auto& info : data::localeTable()) {
        languageText.emplace_back(info.languageText);
        languageSelectText.emplace_back(info.languageSelectText);
    }
}

engine::AudioSource& GameController::audio() const {
    auto* source = object().audioSource();
    if (!source) throw std::runtime_error("the GameController object has no audio source");
    return *source;
}

void GameController::start() {
    registerMessage("OnTTSInit", [this](const std::string& m) { OnTTSInit(m); });
    registerMessage("OnInitializationComplete", [this](const std::string&) { adStarted = false; });
    registerMessage("OnInitializationFailed", [](const std::string&) {});

    Engine& e = engine();
    e.setScreenSleepTimeout(-1);
    if (auto* speech = e.services().speech) speech->initialize(object().name(), "OnTTSInit");
    animalNumber = -1;
    fitScreen();
    takeSystemLanguage();
    loadLanguage();
    readXml();
    startRoutine(elementalEffect(), "elementalEffect");
    startRoutine(showInterstitial(), "showInterstitial");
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
    // to cover its sides. A turned screen (a phone, a resized window) swaps it.
    if (landscape || wasLandscape) {
        engine::Object* background = engine().scene().findWithTag("Background");
        if (!background) throw std::runtime_error("no object tagged Background");
        const float scale = landscape ? 270.0f : 160.0f;
        background->transform().setLocalScale({scale, scale, 1});
    }
}

void GameController::placeGlobe() {
    if (!globeToPlace || !globePlace) return;
    engine::Object* earth = engine().scene().findWithTag("Earth");
    if (!earth) return;
    // A card out on its flight or open in front keeps its way home on the globe
    // where it stood: the globe moves once the card is back.
    if (const auto* spin = earth->getScript<EarthController>(); spin && spin->view().stopTheEarth) return;
    earth->transform().setLocalPosition(
        globePlace(engine().screenSize(), engine().scene().requireMainCamera().fieldOfView));
    globeToPlace = false;
}

void GameController::onDestroy() {
    if (auto* speech = engine().services().speech) speech->shutdown();
}

void GameController::setCreditsButtonVisibility(bool v) {
    creditsButtonAppear = v;
    languageButtonAppear = v;
}

float GameController::textScale() const {
    return screenTextScale(screenWidth, screenHeight);
}

std::string GameController::getAnimalName(int ind) const {
    if (localeNumber < 0 || localeNumber >= data::kLocaleCount)
        throw std::out_of_range("locale number " + std::to_string(localeNumber) + " outside 0..31");
    if (ind < 0 || ind >= data::kAnimalCount)
        throw std::out_of_range("animal index " + std::to_string(ind) + " outside 0..100");
    return animalName.at(static_cast<size_t>(localeNumber) * data::kAnimalCount + static_cast<size_t>(ind));
}

std::string GameController::shownAnimalName(int ind) const {
    std::string name = getAnimalName(ind);
    return data::isRightToLeftStoredRow(localeNumber) ? data::reverseCodePoints(name) : name;
}

std::string GameController::languageName(int n) const {
    // TRANSLATORS: the name of the language of this translation, as its speakers write it (German: "Deutsch")
    const std::string english = N_("English");
    if (translations && translations->covers(n, english)) return translations->translate(n, english);
    return languageText.at(static_cast<size_t>(n));
}

std::string GameController::languageHeader() const {
    // TRANSLATORS: the heading of the box where a child chooses the language
    const std::string english = N_("Select language");
    if (translations && translations->covers(localeNumber, english)) return tr(english);
    return languageSelectText.at(static_cast<size_t>(localeNumber));
}

GameController::View GameController::view() const {
    return {localeNumber,
            locale,
            animalNumber,
            creditsBoxAppear,
            languageBoxAppear,
            creditsButtonAppear,
            languageButtonAppear,
            _initializeError,
            _localeStrings,
            _speechId,
            _selectedLocale,
            elemental.exists(),
            interstitialAd != nullptr,
            namesFetchesRunning,
            parentGate.isOpen(),
            privacyBoxAppear,
            pictureCreditAnimal >= 0};
}
