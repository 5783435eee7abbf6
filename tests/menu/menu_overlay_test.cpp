// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's menu overlay, driven by mouse clicks and keys through the GUI.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "game/game_world.h"
#include "support/text_fit.h"

namespace {

using engine::GuiDrawCommand;
using engine::GuiRect;
using engine::SystemLanguage;
using gametest::GameWorld;
using gametest::Record;
using gametest::WorldOptions;
using Kind = GuiDrawCommand::Kind;

// The overlay's places, as viewport fractions (y from the top).
struct Fractions {
    float x0, y0, x1, y1;
};
constexpr Fractions kCreditsButton{0, 0.97f, 0.2f, 1};
constexpr Fractions kLanguageButton{0.8f, 0.97f, 1, 1};
constexpr Fractions kExitButton{0.9f, 0.95f, 1, 1};
constexpr Fractions kPrivacyLink{0, 0.96f, 0.3f, 1};

GuiRect pixels(const GameWorld& w, Fractions f) {
    const float W = w.options.size.x, H = w.options.size.y;
    return {f.x0 * W, f.y0 * H, (f.x1 - f.x0) * W, (f.y1 - f.y0) * H};
}

// A control of the bottom edge as drawn: its given rectangle grown to at least
// `least` pixels each way, keeping the screen's bottom edge and its own side.
GuiRect grown(const GameWorld& w, Fractions f, float least) {
    GuiRect r = pixels(w, f);
    if (r.height < least) {
        r.y -= least - r.height;
        r.height = least;
    }
    if (r.width < least) {
        if (f.x1 == 1) r.x -= least - r.width;
        r.width = least;
    }
    return r;
}

engine::Vec2 centre(const GameWorld& w, Fractions f) {
    return w.at(f.x0, f.y0, f.x1, f.y1);
}

void expectRect(const GuiRect& got, const GuiRect& expected, const std::string& what) {
    EXPECT_NEAR(got.x, expected.x, 0.01) << what;
    EXPECT_NEAR(got.y, expected.y, 0.01) << what;
    EXPECT_NEAR(got.width, expected.width, 0.01) << what;
    EXPECT_NEAR(got.height, expected.height, 0.01) << what;
}

// The language box entries as drawn and tested: (locale number, column, row).
struct Entry {
    int locale, column, row;
};
const Entry kGrid[32] = {
    {0, 0, 1},   {1, 0, 2},   {2, 0, 3},   {6, 1, 1},   {12, 0, 4},  {3, 0, 5},   {4, 0, 6},   {5, 0, 7},
    {20, 0, 8},  {25, 0, 9},  {26, 0, 10}, {28, 0, 11}, {29, 0, 12}, {19, 0, 13}, {7, 0, 14},  {18, 0, 15},
    {16, 0, 16}, {24, 1, 2},  {14, 1, 3},  {8, 1, 4},   {22, 1, 5},  {9, 1, 6},   {21, 1, 7},  {23, 1, 8},
    {13, 1, 9},  {17, 1, 10}, {27, 1, 11}, {30, 1, 12}, {10, 1, 13}, {11, 1, 14}, {15, 1, 15}, {31, 1, 16},
};
constexpr int kJapaneseEntry = 28;
constexpr int kThaiEntry = 26;
constexpr int kHindiEntry = 16;
const char* const kLanguageText[32] = {
    "English",          "Deutsch", "français",   "español",    "português", "italiano",
    "русский",          "עברית",   "български",  "čeština",    "日本語",    "한국어",
    "Nederlands",       "polski",  "Українська", "简体中文",   "हिन्दी",     "tiếng Việt",
    "العربية",          "Türkçe",  "română",     "slovenčina", "Српски",    "slovenščina",
    "беларуская",       "svenska", "dansk",      "ไทย",        "suomi",     "magyar",
    "Bahasa Indonesia", "繁體中文"};
const char* const kPrefix[32] = {"",    "de/", "fr/", "es/", "pt/", "it/", "ru/", "iw/",
                                 "bg/", "cz/", "ja/", "ko/", "nl/", "pl/", "uk/", "zh-CN/",
                                 "hi/", "vi/", "ar/", "tr/", "ro/", "sk/", "sr/", "sl/",
                                 "be/", "sv/", "da/", "tl/", "fi/", "hu/", "in/", "zh-TW/"};

// Sixteen rows fill y 0.15 to 0.90.
Fractions entryPlace(const Entry& e) {
    const float x0 = e.column == 0 ? 0.1f : 0.5f;
    const float rowHeight = 0.75f / 16;
    const float y0 = 0.15f + rowHeight * static_cast<float>(e.row - 1);
    return {x0, y0, x0 + 0.4f, y0 + rowHeight};
}

WorldOptions sized(engine::Vec2 size, SystemLanguage language = SystemLanguage::English) {
    WorldOptions o;
    o.size = size;
    o.language = language;
    return o;
}

// Opens the language box and then the credits box under it. No tap does this
// (the strip's buttons under an open box take no press, and the language
// button is hidden while the credits box is open), so the test sets the
// second flag itself; the drawing and Escape must still handle both.
void openBothBoxes(GameWorld& w) {
    w.click(centre(w, kLanguageButton));
    ASSERT_TRUE(w.view().languageBoxAppear);
    w.click(centre(w, kCreditsButton));
    EXPECT_FALSE(w.view().creditsBoxAppear) << "the Credits button under the language box took the press";
    w.controller().openBothBoxesForTest();
    ASSERT_TRUE(w.view().creditsBoxAppear);
    w.frames(2);  // the language button is hidden from the pass after the one that finds the box open
}

struct SizeClass {
    engine::Vec2 size;
    int button, creditsText, creditsOffset, exit, privacy, language, headerOffset;
    bool stripShrinks;  // the bottom strip is thinner than the button font's line
    bool headerMoves;   // at the given offset the header would reach the first row
};

class OverlaySizes : public ::testing::TestWithParam<SizeClass> {};

TEST_P(OverlaySizes, RectanglesAndFontSizesFollowTheScreenClass) {
    const SizeClass c = GetParam();
    SCOPED_TRACE("screen " + std::to_string(static_cast<int>(c.size.x)) + "x" +
                 std::to_string(static_cast<int>(c.size.y)));
    GameWorld w(sized(c.size));
    w.start();
    const float W = c.size.x, H = c.size.y;

    const GuiDrawCommand* credits = w.drawnText("Credits");
    const GuiDrawCommand* language = w.drawnText("English");
    ASSERT_TRUE(credits && language);
    expectRect(credits->rect, grown(w, kCreditsButton, 48), "Credits button");
    expectRect(language->rect, grown(w, kLanguageButton, 48), "language button");
    for (const GuiDrawCommand* button : {credits, language}) {
        // The strip, now a finger's height, holds the given size's line; only the
        // largest class's line is taller still and shrinks.
        if (c.stripShrinks && button->rect.height < 1.5f * static_cast<float>(c.button)) {
            EXPECT_LT(button->fontSize, c.button) << button->text;
        } else {
            EXPECT_EQ(button->fontSize, c.button) << button->text;
        }
        EXPECT_GE(button->rect.height, 48) << button->text;
        EXPECT_TRUE(testutil::textInside(*button));
    }
    EXPECT_EQ(credits->anchor, engine::TextAnchor::MiddleCenter);

    openBothBoxes(w);
    // The frame of the boxes' picture lies about 0.8 % of the screen inside its edges.
    const float frame = 0.008f * W;
    const GuiRect exit = grown(w, kExitButton, 64);
    const GuiDrawCommand* text = w.drawnText(w.controller().menuDef().creditsText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, Kind::Label);
    EXPECT_NEAR(text->rect.y, static_cast<float>(c.creditsOffset), 0.01) << "credits text";
    EXPECT_GE(text->rect.x, 2 * frame) << "the credits text keeps a margin inside the frame";
    EXPECT_NEAR(text->rect.x + text->rect.width, W - text->rect.x, 0.01) << "the same margin on the right";
    EXPECT_LE(text->rect.y + text->rect.height, exit.y) << "the credits text ends above the bottom strip";
    EXPECT_EQ(text->fontSize, c.creditsText);
    EXPECT_TRUE(testutil::textInside(*text, 20));
    EXPECT_EQ(text->anchor, engine::TextAnchor::UpperLeft);

    const GuiDrawCommand* privacy = w.drawnText("Tap to see our Privacy Policy");
    ASSERT_NE(privacy, nullptr);
    EXPECT_EQ(privacy->kind, Kind::Label) << "the privacy link is a label, not a button";
    EXPECT_GE(privacy->rect.x, 2 * frame) << "the privacy link keeps a margin inside the frame";
    EXPECT_LE(privacy->fontSize, c.privacy);
    EXPECT_TRUE(testutil::textInside(*privacy, 2)) << "the privacy link is wholly on the screen";
    EXPECT_LE(privacy->rect.y + privacy->rect.height, H - 0.008f * H) << "and above the frame's bottom edge";
    EXPECT_EQ(privacy->anchor, engine::TextAnchor::MiddleCenter);

    const GuiDrawCommand* header = w.drawnText("Select language");
    ASSERT_NE(header, nullptr);
    const float firstRow = pixels(w, entryPlace(kGrid[0])).y;
    if (c.headerMoves) {
        EXPECT_LT(header->rect.y, static_cast<float>(c.headerOffset)) << "the header moves up";
        EXPECT_GT(header->rect.y, 0.0f);
    } else {
        expectRect(header->rect,
                   {text->rect.x, static_cast<float>(c.headerOffset), W - 2 * text->rect.x, H - 60},
                   "language header");
    }
    const GuiRect headerText = engine::layoutControlText(*header).box;
    EXPECT_LE(headerText.y + headerText.height, firstRow) << "the header lies above the first row";
    EXPECT_EQ(header->fontSize, c.language) << "there is room for the header at its size";
    EXPECT_EQ(header->anchor, engine::TextAnchor::UpperCenter);

    int exits = 0, boxes = 0, entries = 0;
    for (const GuiDrawCommand& d : w.drawn()) {
        if (d.kind == Kind::PictureButton && d.picture == w.content->exitButton) {
            ++exits;
            expectRect(d.rect, grown(w, kExitButton, 64), "exit button");
            EXPECT_EQ(d.fontSize, c.exit);
        }
        if (d.kind == Kind::Box && d.background == w.content->creditsBox) {
            ++boxes;
            expectRect(d.rect, {0, 0, W, H}, "box");
            EXPECT_EQ(d.color, (engine::Color{0, 0, 1, 1}));
        }
        if (d.kind == Kind::Button && d.text == "日本語") {
            ++entries;
            EXPECT_LE(d.fontSize, c.language);
            EXPECT_TRUE(testutil::textInside(d));
        }
    }
    // The "Credits" button and the gear beside it lie under the boxes: they are
    // drawn before them, after only the finding game's start button (the
    // language button is hidden while the credits box is open).
    const auto& drawn = w.drawn();
    const auto creditsAt =
        std::find_if(drawn.begin(), drawn.end(), [](const auto& d) { return d.text == "Credits"; });
    ASSERT_NE(creditsAt, drawn.end());
    EXPECT_LE(creditsAt - drawn.begin(), 1);
    ASSERT_GE(drawn.end() - creditsAt, 3);
    EXPECT_EQ((creditsAt + 1)->kind, Kind::PictureButton);
    ASSERT_TRUE((creditsAt + 1)->picture);
    EXPECT_EQ((creditsAt + 1)->picture->name, "parents-page-gear");
    EXPECT_EQ((creditsAt + 2)->kind, Kind::Box);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(entries, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, OverlaySizes,
    ::testing::Values(SizeClass{{1920, 1080}, 26, 32, 116, 19, 26, 39, 110, true, true},
                      SizeClass{{1000, 1000}, 26, 32, 116, 19, 26, 39, 110, true, true},
                      SizeClass{{800, 600}, 26, 32, 116, 19, 26, 39, 110, true, true},
                      SizeClass{{480, 800}, 15, 18, 67, 11, 15, 22, 63, true, false},
                      SizeClass{{540, 1170}, 20, 25, 90, 15, 20, 30, 85, false, false},
                      SizeClass{{720, 1280}, 20, 25, 90, 15, 20, 30, 85, false, false},
                      SizeClass{{1080, 1920}, 30, 37, 135, 22, 30, 45, 127, false, false},
                      SizeClass{{1081, 1920}, 40, 50, 180, 30, 40, 60, 170, true, false}));

TEST(CreditsBox, OpensAndClosesAndHidesTheLanguageButtonWhileOpen) {
    GameWorld w;
    w.start();
    EXPECT_FALSE(w.controller().isMenuOpen());
    ASSERT_NE(w.drawnText("Deutsch"), nullptr);

    w.click(centre(w, kCreditsButton));
    EXPECT_TRUE(w.view().creditsBoxAppear);
    EXPECT_TRUE(w.controller().isMenuOpen());
    EXPECT_FALSE(w.view().languageButtonAppear);
    EXPECT_EQ(w.drawnText("Deutsch"), nullptr)
        << "the language button is drawn while the credits box is open";
    // The hidden button takes no click (this point is left of the exit button).
    const engine::Vec2 languageOnly{0.85f * 1920, 0.985f * 1080};
    w.click(languageOnly);
    EXPECT_FALSE(w.view().languageBoxAppear);
    EXPECT_TRUE(w.view().creditsBoxAppear);

    w.click(centre(w, kExitButton));
    EXPECT_FALSE(w.view().creditsBoxAppear);
    EXPECT_FALSE(w.controller().isMenuOpen());
    EXPECT_EQ(w.drawnText("Deutsch"), nullptr) << "the pass that first finds the box closed still skips it";
    w.frame();
    EXPECT_NE(w.drawnText("Deutsch"), nullptr);
    EXPECT_TRUE(w.view().languageButtonAppear);
    EXPECT_TRUE(w.withEv("url").empty()) << "no click here is on the privacy link";
}

TEST(CreditsBox, ACardHidingTheButtonsHidesTheLanguageButtonOnlyUntilTheNextPass) {
    GameWorld w;
    w.start();
    w.controller().setCreditsButtonVisibility(false);
    w.frame();
    EXPECT_EQ(w.drawnText("Credits"), nullptr);
    EXPECT_TRUE(w.view().languageButtonAppear);
    w.frame();
    EXPECT_NE(w.drawnText("Deutsch"), nullptr);
}

struct Release {
    const char* what;
    float x, y;  // as fractions of the privacy link's rectangle: 0 left/top, 1 right/bottom
    bool opens;
};

class PrivacyLink : public ::testing::TestWithParam<Release> {};

// A release on the privacy link opens the parent gate in front of the
// statement (parent_gate_test.cpp); nothing leaves the app at that tap.
TEST_P(PrivacyLink, OpensOnAReleaseInsideItsRectangle) {
    const Release c = GetParam();
    GameWorld w;
    w.start();
    w.click(centre(w, kCreditsButton));
    ASSERT_TRUE(w.view().creditsBoxAppear);
    const GuiRect r = pixels(w, kPrivacyLink);
    // Away from the "Credits" button, which covers the link's left part lower down.
    const engine::Vec2 p{r.x + c.x * r.width, r.y + c.y * r.height};
    w.click(p);
    EXPECT_TRUE(w.withEv("url").empty()) << c.what;
    EXPECT_EQ(w.view().parentGateOpen, c.opens) << c.what;
    EXPECT_TRUE(w.view().creditsBoxAppear) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Edges, PrivacyLink,
                         ::testing::Values(Release{"inside", 0.8f, 0.5f, true},
                                           Release{"left edge", 0.0f, 0.1f, true},
                                           Release{"top edge", 0.8f, 0.0f, true},
                                           Release{"right edge", 1.0f, 0.5f, false},
                                           Release{"bottom edge", 0.8f, 1.0f, false}));

TEST(PrivacyLink, NeedsARelease) {
    GameWorld w;
    w.start();
    const engine::Vec2 link{0.25f * 1920, 0.98f * 1080};
    w.machine.mouseUp(0, link);  // box closed: nothing
    w.frame();
    EXPECT_FALSE(w.view().parentGateOpen) << "opened while the credits box is closed";

    w.click(centre(w, kCreditsButton));
    w.machine.mouseDown(0, link);  // a press alone: nothing
    w.frames(3);
    EXPECT_FALSE(w.view().parentGateOpen) << "opened on a press";
    w.machine.mouseUp(0, link);
    w.frame();
    EXPECT_TRUE(w.view().parentGateOpen);
    EXPECT_TRUE(w.withEv("url").empty());
}

// The "Credits" button under the open box takes no press: a tap on the link
// where the button lies under it opens the gate and leaves the box open.
TEST(PrivacyLink, TheCreditsButtonUnderTheBoxDoesNotTakeTheTap) {
    GameWorld w;
    w.start();
    w.click(centre(w, kCreditsButton));
    w.click(centre(w, kCreditsButton));  // inside the link's rectangle too
    EXPECT_TRUE(w.view().creditsBoxAppear);
    EXPECT_TRUE(w.view().parentGateOpen);
}

TEST(LanguageBox, DrawsAllThirtyTwoEntriesInGridOrder) {
    GameWorld w(sized({1920, 1080}, SystemLanguage::Thai));
    w.start();
    ASSERT_NE(w.drawnText("ไทย"), nullptr) << "the language button shows Thai";
    w.click(centre(w, kLanguageButton));
    ASSERT_TRUE(w.view().languageBoxAppear);
    EXPECT_NE(w.drawnText("เลือกภาษา"), nullptr) << "the header is in the current language";

    std::vector<const GuiDrawCommand*> buttons;
    for (const GuiDrawCommand& d : w.drawn())
        if (d.kind == Kind::Button && d.rect.y < 0.93f * 1080 && d.rect.y > 0.1f * 1080)
            buttons.push_back(&d);
    ASSERT_EQ(buttons.size(), 32u);
    for (size_t i = 0; i < 32; ++i) {
        const Entry& e = kGrid[i];
        EXPECT_EQ(buttons[i]->text, kLanguageText[e.locale]) << "entry " << i;
        expectRect(buttons[i]->rect, pixels(w, entryPlace(e)), "entry " + std::to_string(i));
    }
}

class LanguageChoice : public ::testing::TestWithParam<int> {};

TEST_P(LanguageChoice, StoresTheLocaleClosesTheBoxAndSaysTheNameAgain) {
    const Entry e = kGrid[GetParam()];
    GameWorld w;
    w.start();
    w.frame();
    w.controller().playAnimalName(12);  // as an open card does
    w.click(centre(w, kLanguageButton));
    ASSERT_TRUE(w.view().languageBoxAppear);
    w.clearRecords();

    w.click(centre(w, entryPlace(e)));
    const auto prefs = w.withEv("prefs");
    ASSERT_EQ(prefs.size(), 2u) << "entry " << kLanguageText[e.locale];
    EXPECT_EQ(prefs[0].text("op"), "set-int");
    EXPECT_EQ(prefs[0].text("key"), "localeNumber");
    EXPECT_EQ(prefs[0].text("value"), std::to_string(e.locale));
    EXPECT_EQ(prefs[1].text("op"), "set-string");
    EXPECT_EQ(prefs[1].text("key"), "locale");
    EXPECT_EQ(prefs[1].text("value"), kPrefix[e.locale]);
    EXPECT_EQ(w.store->getInt("localeNumber", -1), e.locale);
    EXPECT_EQ(w.store->getString("locale", "?"), kPrefix[e.locale]);
    EXPECT_EQ(w.controller().getLocaleNumber(), e.locale);
    EXPECT_EQ(w.view().locale, kPrefix[e.locale]);
    EXPECT_FALSE(w.view().languageBoxAppear);
    EXPECT_EQ(w.view().animalNumber, 12);
    // The name is asked for again: a recording, the speech service or the call.
    const auto audio = w.audioOps();
    const auto speech = w.withEv("speech");
    EXPECT_TRUE(!audio.empty() || !speech.empty())
        << "nothing said after choosing " << kLanguageText[e.locale];
    w.frame();
    EXPECT_EQ(w.drawnText("Select language"), nullptr) << "the box is gone from the next pass";
}

INSTANTIATE_TEST_SUITE_P(Entries, LanguageChoice,
                         ::testing::Values(0, 3, 14, kHindiEntry, kThaiEntry, 29, 31));

TEST(LanguageBox, ChoosingRussianSaysTheOpenCardsNameInRussian) {
    GameWorld w;
    w.start();
    w.controller().playAnimalName(12);
    w.click(centre(w, kLanguageButton));
    w.runUntil(w.engine.clock() + 2);  // the German name has ended
    w.clearRecords();
    w.click(centre(w, entryPlace(kGrid[3])));
    EXPECT_EQ(w.audioOps(), std::vector<std::string>{"play name/ru/12"});
}

TEST(LanguageBox, ChoosingTheCurrentLanguageStillStoresItAndSaysTheName) {
    GameWorld w;  // German
    w.start();
    w.controller().playAnimalName(3);
    w.click(centre(w, kLanguageButton));
    w.clearRecords();
    w.click(centre(w, entryPlace(kGrid[1])));  // Deutsch
    EXPECT_EQ(w.withEv("prefs").size(), 2u);
    EXPECT_EQ(w.audioOps(), (std::vector<std::string>{"stop name/de/3", "play name/de/3"}));
}

TEST(LanguageBox, ChoosingWithNoCardOpenStoresItAndSaysNothing) {
    GameWorld w;
    w.start();
    w.click(centre(w, kLanguageButton));
    w.clearRecords();
    w.click(centre(w, entryPlace(kGrid[kJapaneseEntry])));
    EXPECT_EQ(w.view().localeNumber, 10);
    EXPECT_EQ(w.withEv("prefs").size(), 2u);
    EXPECT_TRUE(w.audioOps().empty());
    EXPECT_TRUE(w.withEv("speech").empty());
    EXPECT_EQ(w.view().animalNumber, -1);
}

TEST(LanguageBox, TheExitButtonAndTheLanguageButtonCloseIt) {
    GameWorld w;
    w.start();
    w.click(centre(w, kLanguageButton));
    ASSERT_TRUE(w.view().languageBoxAppear);
    w.click(centre(w, kExitButton));
    EXPECT_FALSE(w.view().languageBoxAppear);
    w.click(centre(w, kLanguageButton));
    ASSERT_TRUE(w.view().languageBoxAppear);
    w.click({0.85f * 1920, 0.99f * 1080});  // the language button under the box: nothing
    EXPECT_TRUE(w.view().languageBoxAppear);
    w.click(centre(w, kExitButton));
    EXPECT_FALSE(w.view().languageBoxAppear);
    EXPECT_TRUE(w.withEv("prefs").empty());
}

TEST(EscapeKey, ClosesOneBoxPerPressTheLanguageBoxFirst) {
    GameWorld w;
    w.start();
    openBothBoxes(w);
    w.pressEscape();
    EXPECT_FALSE(w.view().languageBoxAppear);
    EXPECT_TRUE(w.view().creditsBoxAppear);
    w.pressEscape();
    EXPECT_FALSE(w.view().creditsBoxAppear);
    w.pressEscape();
    EXPECT_FALSE(w.view().languageBoxAppear);
    EXPECT_FALSE(w.view().creditsBoxAppear);
}

TEST(Overlay, ATouchTapOpensTheCreditsBox) {
    GameWorld w;
    w.start();
    const engine::Vec2 p = centre(w, kCreditsButton);
    w.machine.touchDown(0, p);
    w.frame();
    // As a window system reports it, the lift carries the finger's last place.
    w.backend.push(engine::InputEvent::touch(engine::InputEvent::Type::TouchUp, 0, p));
    w.frame();
    EXPECT_TRUE(w.view().creditsBoxAppear) << "a tap on the Credits button did not open the box";
}

}  // namespace
