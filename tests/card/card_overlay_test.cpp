// SPDX-License-Identifier: GPL-3.0-or-later
// The open card's overlay read back from the draw list, and its three buttons.

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>

#include "app/translations_loader.h"
#include "card_scene.h"
#include "data/languages.h"
#include "data/names_table.h"
#include "support/text_fit.h"

namespace {

using cardtest::CardScene;
using engine::GuiDrawCommand;
using engine::GuiRect;
using engine::Vec2;
using Kind = engine::GuiDrawCommand::Kind;

// Expected rectangles are decimal fractions such as 2269.8 that float arithmetic does not hit
// exactly; a thousandth of a pixel absorbs the rounding without hiding a real shift.
constexpr float kPixelTolerance = 1e-3f;

std::string describe(const GuiRect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

::testing::AssertionResult sameRect(const GuiRect& expected, const GuiRect& actual) {
    // The four numbers are compared one by one, so a box with the right centre but the wrong size
    // is still refused.
    const bool same = std::abs(expected.x - actual.x) <= kPixelTolerance &&
                      std::abs(expected.y - actual.y) <= kPixelTolerance &&
                      std::abs(expected.width - actual.width) <= kPixelTolerance &&
                      std::abs(expected.height - actual.height) <= kPixelTolerance;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << describe(expected) << ", got " << describe(actual);
}

Vec2 centre(const GuiRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string storedName(int locale, int animal) {
    return game::AnimalNames().name(data::AnimalId{animal}, data::LanguageId{locale});
}

// The worked layouts: sizes from the text scale, rectangles from the variant.
struct LayoutCase {
    // The fonts and the lift are 20, 67, 65 and 10 times the text scale, with the fonts cut to
    // whole numbers: at 1.5 they are 30, 100, 97 and 15. The rectangles follow the window's size
    // instead, for instance a credits button of 0.2 of the width by 0.03 of the height.
    const char* name;
    float width, height;
    int creditsFont, outlineFont, centreFont;
    float lift;
    GuiRect credits;
    float nameX, labelWidth, labelHeight;
    GuiRect nameButton, voiceButton;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) {
    return out << c.name;
}

class CardOverlayLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CardOverlayLayout, OpenCardDrawsCreditsOutlinedNameAndTwoPictureButtons) {
    const LayoutCase c = GetParam();
    CardScene scene({c.width, c.height});
    const int n = scene.openCentralCard();
    const auto& commands = scene.after->cardCommands;
    ASSERT_EQ(commands.size(), 8u) << "credits button, five name labels, two picture buttons";

    const GuiDrawCommand& credits = commands[0];
    EXPECT_EQ(credits.kind, Kind::Button);
    EXPECT_EQ(credits.text, "Credits");
    // The given strip, grown to a finger's 48 pixels where it is thinner, along the bottom edge.
    GuiRect strip = c.credits;
    if (strip.height < 48) {
        strip.y -= 48 - strip.height;
        strip.height = 48;
    }
    EXPECT_TRUE(sameRect(strip, credits.rect));
    // Where the strip is still thinner than the given size's line, the text shrinks.
    if (strip.height >= 1.5f * static_cast<float>(c.creditsFont)) {
        EXPECT_EQ(credits.fontSize, c.creditsFont);
    } else {
        EXPECT_LT(credits.fontSize, c.creditsFont);
        EXPECT_GT(credits.fontSize, c.creditsFont / 2);
    }
    EXPECT_TRUE(testutil::textInside(credits));
    EXPECT_EQ(credits.anchor, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(credits.color, (engine::Color{0.08f, 0.1f, 0.5f, 1})) << "deep blue on a light button";

    // Four white copies two pixels off the red one, diagonally, then the red one.
    const float y = -c.lift;
    const Vec2 corners[5] = {{c.nameX + 8, y + 3},
                             {c.nameX + 8, y + 7},
                             {c.nameX + 12, y + 3},
                             {c.nameX + 12, y + 7},
                             {c.nameX + 10, y + 5}};
    for (int i = 0; i < 5; ++i) {
        const GuiDrawCommand& label = commands[static_cast<size_t>(1 + i)];
        const bool red = i == 4;
        EXPECT_EQ(label.kind, Kind::Label) << "label " << i;
        EXPECT_EQ(label.text, storedName(0, n)) << "label " << i;
        EXPECT_TRUE(sameRect({corners[i].x, corners[i].y, c.labelWidth, c.labelHeight}, label.rect))
            << "label " << i;
        EXPECT_EQ(label.fontSize, red ? c.centreFont : c.outlineFont) << "label " << i;
        EXPECT_EQ(label.color, (red ? engine::Color{1, 0, 0, 1} : engine::kWhite)) << "label " << i;
        EXPECT_EQ(label.anchor, engine::TextAnchor::LowerCenter) << "label " << i;
        EXPECT_EQ(label.font, scene.content->font.get()) << "label " << i;
    }

    const GuiDrawCommand& nameButton = commands[6];
    const GuiDrawCommand& voiceButton = commands[7];
    EXPECT_EQ(nameButton.kind, Kind::PictureButton);
    EXPECT_EQ(voiceButton.kind, Kind::PictureButton);
    EXPECT_EQ(nameButton.picture, scene.content->buttonName);
    EXPECT_EQ(voiceButton.picture, scene.content->buttonVoice);
    EXPECT_TRUE(sameRect(c.nameButton, nameButton.rect));
    EXPECT_TRUE(sameRect(c.voiceButton, voiceButton.rect));
    EXPECT_EQ(nameButton.color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(voiceButton.color, (engine::Color{1, 1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Screens, CardOverlayLayout,
                         ::testing::Values(LayoutCase{"Phone1080x2340",
                                                      1080,
                                                      2340,
                                                      30,
                                                      100,
                                                      97,
                                                      15,
                                                      {0, 2269.8f, 216, 70.2f},
                                                      0,
                                                      1060,
                                                      728.8f,
                                                      {0, 234, 162, 234},
                                                      {918, 234, 162, 234}},
                                           LayoutCase{"Wide1920x1080",
                                                      1920,
                                                      1080,
                                                      26,
                                                      87,
                                                      84,
                                                      13,
                                                      {0, 1047.6f, 384, 32.4f},
                                                      0,
                                                      1900,
                                                      325.6f,
                                                      {576, 108, 288, 108},
                                                      {1056, 108, 288, 108}},
                                           LayoutCase{"Square1000",
                                                      1000,
                                                      1000,
                                                      26,
                                                      87,
                                                      84,
                                                      13,
                                                      {0, 970, 200, 30},
                                                      0,
                                                      980,
                                                      300,
                                                      {0, 100, 150, 100},
                                                      {850, 100, 150, 100}},
                                           LayoutCase{"Width480",
                                                      480,
                                                      960,
                                                      15,
                                                      50,
                                                      48,
                                                      7.5f,
                                                      {0, 931.2f, 96, 28.8f},
                                                      0,
                                                      460,
                                                      287.2f,
                                                      {0, 96, 72, 96},
                                                      {408, 96, 72, 96}},
                                           LayoutCase{"Width720",
                                                      720,
                                                      1280,
                                                      20,
                                                      67,
                                                      65,
                                                      10,
                                                      {0, 1241.6f, 144, 38.4f},
                                                      0,
                                                      700,
                                                      389.6f,
                                                      {0, 128, 108, 128},
                                                      {612, 128, 108, 128}},
                                           LayoutCase{"Width1080",
                                                      1080,
                                                      1920,
                                                      30,
                                                      100,
                                                      97,
                                                      15,
                                                      {0, 1862.4f, 216, 57.6f},
                                                      0,
                                                      1060,
                                                      594.4f,
                                                      {0, 192, 162, 192},
                                                      {918, 192, 162, 192}},
                                           LayoutCase{"Width1440",
                                                      1440,
                                                      2560,
                                                      40,
                                                      134,
                                                      130,
                                                      20,
                                                      {0, 2483.2f, 288, 76.8f},
                                                      0,
                                                      1420,
                                                      799.2f,
                                                      {0, 256, 216, 256},
                                                      {1224, 256, 216, 256}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& test) {
                             return std::string(test.param.name);
                         });

// The open card's name in one cell of the names table for the length of a test.
class NameCell {
public:
    NameCell(GameController& controller, int locale, int animal, std::string name)
        : cell_(controller.names().table().at(static_cast<size_t>(locale * data::kAnimalCount + animal))),
          saved_(cell_) {
        cell_ = std::move(name);
    }
    ~NameCell() { cell_ = saved_; }
    NameCell(const NameCell&) = delete;
    NameCell& operator=(const NameCell&) = delete;

private:
    // The reference has to be declared before the saved text: members are initialised in the order
    // of declaration, and saved_ is filled through cell_.
    std::string& cell_;
    std::string saved_;
};

struct NameCase {
    const char* label;
    float width, height;
    const char* name;
    int outlineFont, centreFont;  // the given sizes
    // The two flags are independent. "Sea urchin" on 1280x800 moves down at full size,
    // "Afrikanischer Elefant" on the same screen shrinks but stays, and "Lion" on a phone does
    // neither.
    bool shrinks;
    bool movesDown;  // at the given place the name's line reaches into the picture buttons
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    return out << c.label;
}

// The comparisons are strict, so boxes that share just an edge do not overlap. That matters for a
// name moved down, whose outline begins exactly on the buttons' lower edge.
bool overlap(const GuiRect& a, const GuiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class CardName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CardName, LiesOnOneLineBesideThePictureButtonsWithItsOutlineRegisteredOnItsFill) {
    const NameCase& c = GetParam();
    CardScene scene({c.width, c.height});
    const int n = scene.openCentralCard();
    const NameCell cell(scene.controller(), 0, n, c.name);
    scene.machine.step();
    const auto& commands = scene.after->cardCommands;
    ASSERT_EQ(commands.size(), 8u);

    const GuiDrawCommand& fill = commands[5];
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(commands[i].text, c.name);
        EXPECT_TRUE(testutil::textInside(commands[i])) << "label " << i;
        if (i < 5) {
            EXPECT_EQ(commands[i].fontSize, commands[1].fontSize) << "the four outline copies";
        }
    }

    // Registered: each outline copy is placed as the fill, its box the fill's moved 2 px
    // diagonally, and drawn one size larger, by less than a tenth, so it rims every letter.
    const GuiRect fillBox = engine::layoutControlText(fill).box;
    const Vec2 fillCentre = centre(fillBox);
    const Vec2 offsets[4] = {{-2, -2}, {-2, 2}, {2, -2}, {2, 2}};
    for (size_t i = 1; i <= 4; ++i) {
        const GuiDrawCommand& copy = commands[i];
        const GuiRect box = engine::layoutControlText(copy).box;
        EXPECT_EQ(copy.placementSize, fill.fontSize) << "label " << i;
        EXPECT_NEAR(centre(box).x, fillCentre.x + offsets[i - 1].x, kPixelTolerance) << "label " << i;
        EXPECT_NEAR(centre(box).y, fillCentre.y + offsets[i - 1].y, kPixelTolerance) << "label " << i;
        EXPECT_NEAR(box.width, fillBox.width, kPixelTolerance) << "label " << i;
        EXPECT_GT(copy.fontSize, fill.fontSize) << "label " << i;
        EXPECT_LE(copy.fontSize, fill.fontSize * 1.1f) << "label " << i;
    }
    EXPECT_EQ(fill.placementSize, 0);

    // The picture buttons stand beside the name: no copy's text reaches under them.
    const GuiRect& nameButton = commands[6].rect;
    const GuiRect& voiceButton = commands[7].rect;
    for (size_t i = 1; i <= 5; ++i) {
        const GuiRect box = engine::layoutControlText(commands[i]).box;
        EXPECT_FALSE(overlap(box, nameButton)) << "label " << i << " under the name button";
        EXPECT_FALSE(overlap(box, voiceButton)) << "label " << i << " under the voice button";
    }
    // Where the given place is clear of them, the name stays there; else it moves just below them.
    const float scale = c.width >= c.height ? 1.3f
                        : c.width <= 480    ? 0.75f
                        : c.width > 1080    ? 2.0f
                        : c.width > 720     ? 1.5f
                                            : 1.0f;
    const float given = 5 - 10 * scale;
    if (c.movesDown) {
        EXPECT_GT(fill.rect.y, given);
        EXPECT_NEAR(fillBox.y - 2, nameButton.y + nameButton.height, kPixelTolerance)
            << "the outline's top on the buttons' lower edge";
    } else {
        EXPECT_NEAR(fill.rect.y, given, kPixelTolerance);
    }

    const int outline = commands[1].fontSize;
    if (!c.shrinks) {
        EXPECT_EQ(outline, c.outlineFont);
        EXPECT_EQ(fill.fontSize, c.centreFont);
        return;
    }
    EXPECT_LT(outline, c.outlineFont);
    EXPECT_GE(fill.fontSize, c.centreFont / 2) << "still readable";
    // One factor for all five: the fill keeps its share of the outline's size.
    const float factor = static_cast<float>(outline) / static_cast<float>(c.outlineFont);
    EXPECT_EQ(fill.fontSize, static_cast<int>(static_cast<float>(c.centreFont) * factor));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CardName,
    ::testing::Values(NameCase{"GermanWide1280x800", 1280, 800, "Meeresschildkröte", 87, 84, false, true},
                      NameCase{"GermanPhone540x1170", 540, 1170, "Meeresschildkröte", 67, 65, true, false},
                      NameCase{"EnglishWide800x600", 800, 600, "Woodpecker", 87, 84, false, true},
                      NameCase{"EnglishWide1280x800", 1280, 800, "Chimpanzee", 87, 84, false, true},
                      NameCase{"EnglishWide1920x1080", 1920, 1080, "Chimpanzee", 87, 84, false, true},
                      NameCase{"EnglishPortrait1080x2340", 1080, 2340, "Woodpecker", 100, 97, false, false},
                      NameCase{"ShortWide1280x800", 1280, 800, "Cat", 87, 84, false, true},
                      NameCase{"ShortPhone540x1170", 540, 1170, "Lion", 67, 65, false, false},
                      NameCase{"ThaiWide800x600", 800, 600, "ปลาหมึกยักษ์", 87, 84, false, true},
                      NameCase{"HindiPhone540x1170", 540, 1170, "झाऊ चूहा", 67, 65, false, false},
                      NameCase{"ArabicPhone540x1170", 540, 1170, "رحبلا ةفحلس", 67, 65, false, false},
                      NameCase{"ChinesePhone540x1170", 540, 1170, "大熊猫", 67, 65, false, false},
                      NameCase{"SpacedWide1280x800", 1280, 800, "Afrikanischer Elefant", 87, 84, false, true},
                      // Low landscape screens, where the given place lies under the buttons.
                      NameCase{"LatinWide1280x800", 1280, 800, "Sea urchin", 87, 84, false, true},
                      NameCase{"GermanWide1280x800Hyrax", 1280, 800, "Klippschliefer", 87, 84, false, true},
                      NameCase{"HindiWide1280x800", 1280, 800, "समुद्री साही", 87, 84, false, true},
                      NameCase{"HindiWide800x600", 800, 600, "समुद्री साही", 87, 84, false, true},
                      NameCase{"ThaiWide1280x800", 1280, 800, "สุนัขจิ้งจอก", 87, 84, false, true},
                      NameCase{"ThaiWide800x600Fox", 800, 600, "สุนัขจิ้งจอก", 87, 84, false, true},
                      NameCase{"ChineseWide800x600", 800, 600, "猫头鹰", 87, 84, false, true},
                      NameCase{"ChineseWide1280x800", 1280, 800, "猫头鹰", 87, 84, false, true},
                      NameCase{"HindiWide1920x1080", 1920, 1080, "समुद्री साही", 87, 84, false, true},
                      NameCase{"ThaiWide1920x1080", 1920, 1080, "สุนัขจิ้งจอก", 87, 84, false, true},
                      NameCase{"ChineseWide1920x1080", 1920, 1080, "猫头鹰", 87, 84, false, true},
                      NameCase{"ShortWide1920x1080", 1920, 1080, "Cat", 87, 84, false, false},
                      NameCase{"ThaiPhone540x1170", 540, 1170, "สุนัขจิ้งจอก", 67, 65, false, false},
                      NameCase{"HindiPhone540x1170Long", 540, 1170, "समुद्री साही", 67, 65, false, false},
                      // On the whole width between the margins these shrink only a little.
                      NameCase{"VietnameseWide800x600", 800, 600, "Linh dương sừng kiếm", 87, 84, true, true},
                      NameCase{"RussianWide800x600", 800, 600, "тропическая рыба", 87, 84, true, true}),
    [](const ::testing::TestParamInfo<NameCase>& test) { return std::string(test.param.label); });

struct ClosedCase {
    float width, height;
    int creditsFont;
};

std::ostream& operator<<(std::ostream& out, const ClosedCase& c) {
    return out << c.width << "x" << c.height << ", credits font " << c.creditsFont;
}

class CardOverlayClosed : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(CardOverlayClosed, ClosedCardsDrawNothingButStillSetTheButtonStyle) {
    const ClosedCase c = GetParam();
    CardScene scene({c.width, c.height});
    scene.machine.step();
    EXPECT_TRUE(scene.after->cardCommands.empty()) << scene.after->cardCommands.size() << " commands drawn";
    EXPECT_EQ(scene.after->buttonStyle.fontSize, c.creditsFont);
    EXPECT_EQ(scene.after->buttonStyle.alignment, engine::TextAnchor::MiddleCenter);
}

INSTANTIATE_TEST_SUITE_P(Screens, CardOverlayClosed,
                         ::testing::Values(ClosedCase{1080, 2340, 30}, ClosedCase{1920, 1080, 26},
                                           ClosedCase{480, 800, 15}));

TEST(CardOverlay, DrawsNothingAgainOnceTheFlyBackStarts) {
    CardScene scene({1080, 2340});
    scene.openCentralCard();
    // Makes sure there was something to draw before, otherwise the empty list after Escape would
    // prove nothing. The list empties while the card is still in the air, because the name and
    // button flags drop with the first move back.
    ASSERT_FALSE(scene.after->cardCommands.empty());
    scene.pressEscape();
    EXPECT_TRUE(scene.after->cardCommands.empty());
}

TEST(CardOverlay, NameFollowsALanguageChosenWhileTheCardIsOpen) {
    CardScene scene({1080, 2340});
    const int n = scene.openCentralCard();
    // Index 5 is the red label. This fixes the starting point, so that the later comparison shows
    // a change and not just a match.
    ASSERT_EQ(scene.after->cardCommands.at(5).text, storedName(0, n));

    // Open the menu's language box with its button along the bottom-right edge.
    const Vec2 languageButton{0.9f * scene.width(), 0.985f * scene.height()};
    // A tap that also met the card could be taken for the second tap that closes it, so the test
    // makes sure of a free pixel first.
    ASSERT_FALSE(scene.rayHitsCard(n, languageButton));
    scene.tap(languageButton);
    ASSERT_TRUE(scene.controller().view().languageBoxAppear);

    // Choose a language whose button does not lie over the open card.
    const data::LanguageBoxEntry* chosen = nullptr;
    Vec2 pixel{0, 0};
    for (const auto& entry : data::languageBoxEntries()) {
        // Sixteen rows fill y 0.15 to 0.90.
        const float x0 = entry.column == 0 ? 0.1f : 0.5f;
        const float rowHeight = 0.75f / static_cast<float>(data::kLanguageBoxRows);
        const float y0 = 0.15f + rowHeight * static_cast<float>(entry.row - 1);
        const Vec2 p{(x0 + 0.2f) * scene.width(), (y0 + rowHeight / 2) * scene.height()};
        // The name in the new language must also differ from the one shown so far; where two
        // languages share a word, the test could not tell whether the label had followed.
        if (entry.locale != 0 && !scene.rayHitsCard(n, p) &&
            storedName(entry.locale, n) != storedName(0, n)) {
            chosen = &entry;
            pixel = p;
            break;
        }
    }
    ASSERT_NE(chosen, nullptr);
    scene.tap(pixel);
    ASSERT_EQ(scene.controller().view().localeNumber, chosen->locale);

    // The repaint pass of the very frame of the choice shows the new name.
    const auto& commands = scene.after->cardCommands;
    ASSERT_EQ(commands.size(), 8u);
    for (size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(commands[i].text, storedName(chosen->locale, n)) << "label " << i;
    EXPECT_TRUE(scene.card(n).view().showAnimalName) << "the taps on the menu leave the card open";
}

TEST(CardOverlay, PictureButtonsSayTheNameAndPlayTheCallOnEveryPress) {
    CardScene scene({1080, 2340});
    const int n = scene.openCentralCard();
    const auto& commands = scene.after->cardCommands;
    ASSERT_EQ(commands.size(), 8u);
    // The centres are copied out before the first tap, because the command list is refilled as
    // frames are drawn.
    const Vec2 nameButton = centre(commands[6].rect);
    const Vec2 voiceButton = centre(commands[7].rect);
    ASSERT_FALSE(scene.rayHitsCard(n, nameButton));
    ASSERT_FALSE(scene.rayHitsCard(n, voiceButton));
    scene.machine.runUntil(scene.engine.clock() + 4);  // the arrival's call has been played
    const long long from = scene.engine.frame() + 1;

    // Three quick presses, each while the name of the press before still plays.
    for (int press = 0; press < 3; ++press) scene.tap(nameButton);
    EXPECT_EQ(scene.playFrames(cardtest::nameClip(n), from).size(), 3u);
    EXPECT_EQ(scene.controller().view().animalNumber, n);

    // Two presses on the call button while a name plays: both calls are asked for.
    const long long voiceFrom = scene.engine.frame() + 1;
    scene.tap(voiceButton);
    scene.tap(voiceButton);
    // A call waits for the name that is still playing, so time has to pass before both requests
    // can be on record.
    scene.machine.runUntil(scene.engine.clock() + 6);
    EXPECT_EQ(scene.playFrames(cardtest::callClip(n), voiceFrom).size(), 2u);
    EXPECT_TRUE(scene.card(n).view().showAnimalName) << "the buttons leave the card open";
}

TEST(CardOverlay, CreditsButtonOpensThisAnimalsCreditPageBehindTheParentGate) {
    CardScene scene({1080, 2340});
    const int n = scene.openCentralCard();
    const GuiRect credits = scene.after->cardCommands.at(0).rect;
    ASSERT_FALSE(scene.rayHitsCard(n, centre(credits)));
    scene.tap(centre(credits));
    EXPECT_TRUE(scene.recordsOf("url").empty()) << "one tap opens nothing";
    ASSERT_TRUE(scene.controller().isParentGateOpen());

    // A grown-up holds the ring in the middle of the screen for three seconds.
    const engine::Vec2 ring{540, 1170};
    scene.machine.touchDown(0, ring);
    scene.machine.runUntil(scene.engine.clock() + 3.2);
    scene.liftAt(ring);
    scene.machine.steps(2);
    EXPECT_FALSE(scene.controller().isParentGateOpen());
    const auto urls = scene.recordsOf("url");
    ASSERT_EQ(urls.size(), 1u);
    // The page is looked up by the animal's number, so a button that opened some other card's page
    // would fail here. The size check before it also rules out that the page is opened twice.
    EXPECT_EQ(urls[0].field("url"), scene.content->creditPages.at(static_cast<size_t>(n)));
    const auto v = scene.card(n).view();
    EXPECT_TRUE(v.showAnimalName && v.creditsButtonAppear) << "opening the page changes nothing else";
    EXPECT_FALSE(scene.controller().view().creditsBoxAppear) << "the menu's credits box stays closed";
}

TEST(CardOverlay, APictureDrawnForTheAppShowsItsCreditInTheAppBehindTheParentGate) {
    CardScene scene({1920, 1080});
    const int n = scene.openCentralCard();
    const std::string credit = "This picture was drawn for this app.\nLicence: GPL\n";
    scene.controller().menuDef().pictureCredits.at(static_cast<size_t>(n)) = credit;
    auto drawn = [&](const std::string& text) {
        const auto& commands = scene.backend.lastDrawList().commands;
        return std::any_of(commands.begin(), commands.end(),
                           [&](const GuiDrawCommand& c) { return c.text == text; });
    };
    const std::string boxText = storedName(0, n) + "\n\n" + credit;

    scene.tap(centre(scene.after->cardCommands.at(0).rect));
    ASSERT_TRUE(scene.controller().isParentGateOpen());
    EXPECT_FALSE(drawn(boxText)) << "one tap shows nothing";
    const engine::Vec2 ring{960, 540};
    scene.machine.touchDown(0, ring);
    scene.machine.runUntil(scene.engine.clock() + 3.2);
    scene.liftAt(ring);
    scene.machine.steps(2);

    EXPECT_TRUE(scene.controller().view().pictureCreditBoxAppear);
    EXPECT_TRUE(drawn(boxText)) << "the box shows the animal's name over its picture's credit";
    EXPECT_TRUE(scene.recordsOf("url").empty()) << "nothing leaves the app";

    // Its exit button closes it, and the card stays open.
    scene.tap({0.95f * 1920, 0.975f * 1080});
    EXPECT_FALSE(scene.controller().view().pictureCreditBoxAppear);
    EXPECT_FALSE(drawn(boxText));
    EXPECT_TRUE(scene.card(n).view().showAnimalName);
}

TEST(CardOverlay, TheCreditsButtonSpeaksTheChosenLanguage) {
    CardScene scene({1920, 1080});
    engine::Log log;
    scene.controller().words().setTranslations(app::loadTranslations(GLOBE_LOCALE_DIR, log));
    const int n = scene.openCentralCard();
    EXPECT_EQ(scene.after->cardCommands.at(0).text, "Credits");
    scene.tap({0.9f * 1920, 0.985f * 1080});  // the language button
    scene.tap({0.3f * 1920, 0.225f * 1080});  // Deutsch
    ASSERT_EQ(scene.controller().getLocaleNumber(), 1);
    scene.machine.step();
    EXPECT_TRUE(scene.card(n).view().showAnimalName);
    EXPECT_EQ(scene.after->cardCommands.at(0).text, "Mitwirkende");
}

}  // namespace

namespace {

// A long name of several words, which one line would shrink below half its
// size, breaks into two lines and stays larger; all five copies alike. The
// tall phone's name area would hold it in three lines or more at the largest
// size that fits there: it still takes two.
struct WrapCase {
    const char* label;
    float width, height;
    const char* name;
    int fillFont;  // the given size of the red fill
};

std::ostream& operator<<(std::ostream& out, const WrapCase& c) {
    return out << c.label;
}

class CardNameWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CardNameWrap, ALongNameOfSeveralWordsBreaksBeforeItShrinksUnreadably) {
    const WrapCase c = GetParam();
    CardScene scene({c.width, c.height});
    const int n = scene.openCentralCard();
    const NameCell cell(scene.controller(), 0, n, c.name);
    scene.machine.step();
    const auto& commands = scene.after->cardCommands;
    ASSERT_EQ(commands.size(), 8u);
    const GuiDrawCommand& fill = commands[5];
    EXPECT_TRUE(fill.wrap);
    EXPECT_EQ(engine::layoutControlText(fill).lines, 2);
    EXPECT_GE(fill.fontSize, c.fillFont / 2);
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(commands[i].wrap, fill.wrap) << "label " << i;
        EXPECT_TRUE(testutil::textInside(commands[i], 2)) << "label " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CardNameWrap,
    ::testing::Values(WrapCase{"phone_480x800", 480, 800, "Zwergflusspferde Savannenelefanten", 48},
                      WrapCase{"tall_phone_540x1170", 540, 1170,
                               "Great spotted sea anemone of the warm southern ocean", 65},
                      // A right-to-left name, laid out by its embedding levels.
                      WrapCase{"tall_phone_540x1170_arabic", 540, 1170,
                               "شقائق النعمان البحرية الكبيرة الملونة في المحيط", 65}),
    [](const ::testing::TestParamInfo<WrapCase>& test) { return std::string(test.param.label); });

// The name and the picture buttons fade in once the card has arrived.
TEST(CardFade, TheNameAndButtonsFadeInOverAThirdOfASecond) {
    CardScene scene({1280, 800});
    const auto [n, pixel] = scene.centralCard();
    scene.tap(pixel);
    for (int i = 0; i < 60 && !scene.card(n).view().showAnimalName; ++i) scene.machine.step();
    ASSERT_TRUE(scene.card(n).view().showAnimalName);
    scene.machine.step();
    ASSERT_EQ(scene.after->cardCommands.size(), 8u);
    const float early = scene.after->cardCommands[5].color.a;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f);
    // The card's "Credits" stands where the strip's did: its word does not blank out.
    EXPECT_EQ(scene.after->cardCommands[0].text, "Credits");
    EXPECT_EQ(scene.after->cardCommands[0].color.a, 1.0f);
    scene.machine.steps(20);
    for (const GuiDrawCommand& c : scene.after->cardCommands) EXPECT_EQ(c.color.a, 1.0f);
}

}  // namespace
