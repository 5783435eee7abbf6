// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The central scene script: the names table, the current language and its stored
// form, speech and sound, the timed effect, the menu overlay and the ads.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_sdks.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/gui/gui.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/script.h"
#include "engine/texture.h"
#include "game/credits.h"
#include "game/translations.h"
#include "menu/parent_gate.h"

namespace engine::text {
class FontChain;
}

namespace data {
struct LanguageBoxEntry;
}

using FontPtr = std::shared_ptr<const engine::text::FontChain>;
using ClipList = std::vector<engine::AudioClipPtr>;

class GameController : public engine::Script {
public:
    GameController();

    // Scene fields -------------------------------------------------------------------
    engine::PlacementShowOptions* ll = nullptr;
    // Where the globe stands for a screen of a given size seen at a field of
    // view, so that it fits it; a turned or resized screen moves it there at the
    // camera's field of view then (none: it stays).
    std::function<engine::Vec3(engine::Vec2, float)> globePlace;
    engine::PlacementLoadListener* ll1 = nullptr;
    bool adStarted = false;
    std::string nonPersolalizedAds;
    std::string adUnitId;
    std::string adUnitIdD;
    bool InterstitialReceived = false;
    FontPtr myFont_Iw;
    engine::TexturePtr animalNameBoxTexture;
    ClipList animalVoice;
    ClipList animalNameEn;
    ClipList animalNameDe;
    ClipList animalNameFr;
    ClipList animalNameRu;
    ClipList animalNameIw;
    // Recorded names of every further language the asset pack carries, by locale
    // number; a language listed here is said from its clips, not by the speech service.
    std::map<std::int32_t, ClipList> animalNameRecorded;
    engine::TexturePtr creditsBoxTexture;
    engine::TexturePtr exitButtonTexture;
    engine::TexturePtr buttonAnimalNameTexture;
    engine::TexturePtr buttonAnimalVoiceTexture;
    std::string creditsText;  // shown as it is when there are no credits data
    CreditsData creditsData;  // the pack's credits, composed in the current language
    std::string privacyText;  // the privacy statement shipped with the app
    // By animal: the credit text of a picture drawn for the app, which has no web
    // page; "" where the picture's credit is a web page.
    std::vector<std::string> pictureCredits;
    std::shared_ptr<const Translations> translations;  // the app's own words; null: English
    std::vector<engine::Object*> elemental_effect;     // templates of the timed effect
    // Settings held beside the scene fields: the second ad SDK's game identifier
    // and the privacy-policy page.
    std::string adGameId;
    std::string privacyPolicyUrl;

    // The class-wide names table: 32 locale rows of 101 animal names.
    static std::vector<std::string> animalName;

    // Operations of the other scripts -------------------------------------------------
    std::string getAnimalName(int ind) const;
    // The same name in reading order, as the text layer takes it: the table
    // keeps its Hebrew and Arabic rows reversed, so they are turned back here.
    std::string shownAnimalName(int ind) const;
    void playAnimalName(int ind);
    void playAnimalVoice(int ind);
    bool isMenuOpen() const {
        return languageBoxAppear || creditsBoxAppear || parentGate.isOpen() || privacyBoxAppear ||
               pictureCreditAnimal >= 0;
    }
    // Opens the web page once a grown-up has passed the parent gate.
    void openAfterParentGate(const std::string& url);
    // Once a grown-up has passed the parent gate: shows the animal's picture
    // credit in a box where the picture was drawn for the app, else opens its
    // credit page.
    void openPictureCreditAfterParentGate(int animal, const std::string& page);
    bool isParentGateOpen() const { return parentGate.isOpen(); }
    // For tests of the drawing: both boxes open, the language box over the
    // credits box, a state that taps no longer reach.
    void openBothBoxesForTest() { creditsBoxAppear = languageBoxAppear = true; }
    void setCreditsButtonVisibility(bool v);
    engine::TexturePtr getAnimalNameBoxTexture() const { return animalNameBoxTexture; }
    engine::TexturePtr getAnimalNameTexture() const { return buttonAnimalNameTexture; }
    engine::TexturePtr getAnimalVoiceTexture() const { return buttonAnimalVoiceTexture; }
    std::int32_t getLocaleNumber() const { return localeNumber; }
    float textScale() const;
    // Takes the screen's size (at start, and again when the window's size changed).
    void fitScreen();
    // Moves the globe to fit the screen after a change of its size, once no card is out.
    void placeGlobe();
    // The app's own words in the current language (English when untranslated).
    std::string tr(const std::string& english) const;
    // Language n's own name, from that language's catalog (else the built-in one).
    std::string languageName(int n) const;
    // The language box's header in the current language.
    std::string languageHeader() const;
    void LoadInterstitialAd();
    void setInterstitialReceived();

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
        bool hasInterstitialAd;
        int namesFetchesRunning;  // extractText runs waiting for or reading their fetch
        bool parentGateOpen, privacyBoxAppear, pictureCreditBoxAppear;
    };
    View view() const;

    // Hooks ---------------------------------------------------------------------------
    void start() override;
    void update() override;
    void onGui() override;
    void onDestroy() override;
    std::string scriptName() const override { return "GameController"; }

    // Loads the current language's names file, if there is one, into its row:
    // from the user's names folder, else from the data folder. Runs at scene
    // start and after each choice in the language box.
    void readXml();

private:
    engine::AudioSource& audio() const;

    // Languages.
    void loadLanguage();
    void saveLanguage();
    std::int32_t selectLocale() const;
    void takeSystemLanguage();
    // Speech and sound.
    // The recorded names of the current language, or null when it has none.
    const ClipList* recordedNames() const;
    engine::Routine playAudio(engine::AudioClipPtr a);
    void OnTTSInit(const std::string& message);
    // Timed effect.
    engine::Routine elementalEffect();
    // Names file.
    // Fetches the names file at a URL, then fills `row` from it.
    engine::Routine extractText(std::string filepath, int row);
    // Ads.
    engine::Routine showInterstitial();
    void onInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                              std::optional<engine::AdLoadError> error);
    // Menu overlay.
    void drawCreditsBox();
    void drawLanguageBox();
    // Either box's background over the whole screen, with the label font and
    // blue content colour it sets; returns the box's rectangle.
    engine::GuiRect drawBoxBackground(int labelFontBase);
    // The room a box keeps between its frame and its texts, at the sides.
    float boxMargin(const engine::GuiRect& box) const;
    // The rectangle of a box's text: inside the margin, `offsetBase` (scaled) from the top.
    engine::GuiRect boxTextRect(const engine::GuiRect& box, int offsetBase) const;
    // The same, ending above the bottom strip: the room for a box's main text.
    engine::GuiRect boxBodyRect(const engine::GuiRect& box, int offsetBase) const;
    // The exit button of either box, in the bottom-right corner.
    engine::GuiRect exitButtonRect() const;
    // The language box's header rectangle (at the given offset, or moved up and
    // shrunk to clear the first row); may set a smaller label font size.
    engine::GuiRect headerRect(const engine::GuiRect& box, const std::string& header);
    // The privacy link's tap area (wider than given on narrow screens) and its text's rectangle in it.
    engine::GuiRect privacyLinkRect(const engine::GuiRect& box, const engine::GuiRect& exit,
                                    const std::string& text);
    engine::GuiRect privacyTextRect(const engine::GuiRect& box, const engine::GuiRect& privacy) const;
    // The language grid's button for one entry.
    engine::GuiRect languageEntryRect(const data::LanguageBoxEntry& entry) const;
    // The exit button of either box: true when it was clicked.
    // takesInput false: a box under another one, whose button a press does not reach.
    bool boxExitButton(bool takesInput = true);
    engine::GuiRect creditsButtonRect() const;
    int languageColumns() const;
    engine::GuiRect rectFromViewport(float x0, float y0, float x1, float y1) const;
    // The parent gate and the privacy box (gated_boxes.cpp). drawGatedBoxes
    // draws whichever is up and answers whether one was; it then covers the screen.
    bool drawGatedBoxes();
    void drawParentGate();
    // A box of text over the whole screen; false when its exit button was pressed.
    bool drawTextBox(const std::string& text);
    void askForPrivacyStatement();
    engine::GuiRect parentGateRing() const;
    // Escape: closes the gate or the box it opened; false when none is up.
    bool closeGatedBox();

    std::shared_ptr<engine::InterstitialAd> interstitialAd;
    std::int32_t shownInterstitials = 0;
    std::int32_t animalNumber = 0;
    bool _initializeError = false;
    std::string _inputText;
    std::int32_t _speechId = 0;
    float _pitch = 1.0f;
    float _speechRate = 1.0f;
    std::int32_t _selectedLocale = 0;
    std::vector<std::string> _localeStrings;
    int namesFetchesRunning = 0;
    bool creditsBoxAppear = false;
    bool creditsButtonAppear = true;
    bool privacyBoxAppear = false;
    ParentGate parentGate;
    std::string gateUrl;           // opened when the gate is passed; "" shows the privacy box
    int gateCreditAnimal = -1;     // >= 0: passing the gate shows this animal's picture credit
    int pictureCreditAnimal = -1;  // the animal whose picture credit box is up, or -1
    engine::GuiContent setupGuiContent;
    engine::GuiStyle style;
    engine::Vec3 pointMax{0, 0, 0};
    bool globeToPlace = false;  // the screen changed: the globe moves once no card is out
    float screenWidth = 0;
    float screenHeight = 0;
    engine::ObjectHandle elemental;
    bool languageButtonAppear = true;
    bool languageBoxAppear = false;
    std::vector<std::string> languageText;
    std::vector<std::string> languageSelectText;
    std::string locale;
    std::int32_t localeNumber = 0;
};
