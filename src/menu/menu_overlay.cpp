// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's menu overlay: the "Credits" and language buttons along the
// bottom edge, the credits box with the privacy link, the language box, and the
// Escape key that closes the boxes.

#include <algorithm>
#include <cmath>

#include "data/languages.h"
#include "engine/engine.h"
#include "game/game_controller.h"
#include "game/screen.h"
#include "menu/menu_sizes.h"

namespace {
using namespace menu_sizes;

constexpr engine::Color kBlue{0, 0, 1, 1};

// The boxes' picture is stretched over the whole screen with its frame a little
// inside the edges: texts keep this share of the screen's width from the sides.
constexpr float kBoxMarginShare = 0.025f;
// Room the privacy link keeps above the frame's bottom edge, as a share of the height.
constexpr float kLinkBottomShare = 0.01f;
// Room between the language box's header and its first row, as a share of the height.
constexpr float kHeaderGapShare = 0.01f;

// The language grid: two columns between x 0.1 and 0.9, rows filling y 0.15 to 0.90.
constexpr float kGridTop = 0.15f;
constexpr float kGridBottom = 0.90f;
constexpr float kGridLeft = 0.1f;
constexpr float kGridRight = 0.9f;

// A box's text rectangle is this much shorter than the box, in pixels (unscaled).
constexpr float kBoxTextHeightCut = 60;
}  // namespace

engine::GuiRect GameController::rectFromViewport(float x0, float y0, float x1, float y1) const {
    return guiRectFromViewport(engine(), x0, y0, x1, y1);
}

void GameController::update() {
    fitScreen();
    if (!engine().input().keyDown(engine::Key::Escape)) return;
    if (closeGatedBox()) return;  // the gate or the privacy box goes first
    if (languageBoxAppear) {
        languageBoxAppear = false;
    } else if (creditsBoxAppear) {
        creditsBoxAppear = false;
    }
}

void GameController::onGui() {
    engine::Gui& gui = engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = textScale();
    if (drawGatedBoxes()) return;
    // An open box covers the whole screen: the strip's buttons under it take no
    // press, so that a tap on the box (its privacy link, its corner) reaches the box.
    const bool covered = creditsBoxAppear || languageBoxAppear;

    // The two buttons of the bottom strip: their text shrinks where the strip is thinner than its line.
    skin.font = myFont_Iw;
    skin.button.alignment = engine::TextAnchor::MiddleCenter;
    skin.button.fontSize = scaledSize(kStripFontBase, s);
    setupGuiContent.text = tr("Credits");
    gui.setEnabled(!covered);
    gui.setContentColor(kStripText);
    if (creditsButtonAppear) {
        const engine::GuiRect credits = creditsButtonRect();
        skin.button.fontSize = gui.fitButtonFontSize(credits, setupGuiContent.text, skin.button.fontSize);
        if (gui.button(credits, setupGuiContent)) creditsBoxAppear = !creditsBoxAppear;
    }

    skin.button.alignment = engine::TextAnchor::MiddleCenter;
    skin.button.fontSize = scaledSize(kStripFontBase, s);
    setupGuiContent.text = languageName(localeNumber);
    gui.setEnabled(!covered);
    if (languageButtonAppear) {
        const engine::GuiRect language =
            atLeast(rectFromViewport(0.8f, 0.97f, 1, 1), kTouchTarget, kTouchTarget, true, true);
        skin.button.fontSize = gui.fitButtonFontSize(language, setupGuiContent.text, skin.button.fontSize);
        if (gui.button(language, setupGuiContent)) languageBoxAppear = !languageBoxAppear;
    }

    gui.setEnabled(true);
    gui.setContentColor(engine::kWhite);
    if (creditsBoxAppear) {
        languageButtonAppear = false;
        drawCreditsBox();
    } else {
        languageButtonAppear = true;
    }
    if (languageBoxAppear) drawLanguageBox();
}

engine::GuiRect GameController::drawBoxBackground(int labelFontBase) {
    engine::Gui& gui = engine().gui();
    setupGuiContent.text = "";
    style.normal.background = creditsBoxTexture;
    gui.setContentColor(kBlue);
    gui.skin().label.fontSize = scaledSize(labelFontBase, textScale());
    gui.skin().label.alignment = engine::TextAnchor::UpperLeft;
    const engine::GuiRect box = rectFromViewport(0, 0, 1, 1);
    gui.box(box, setupGuiContent, style);
    return box;
}

float GameController::boxMargin(const engine::GuiRect& box) const {
    return std::max(5.0f, std::round(kBoxMarginShare * box.width));
}

engine::GuiRect GameController::exitButtonRect() const {
    return atLeast(rectFromViewport(0.9f, 0.95f, 1, 1), kExitTarget, kExitTarget, true, true);
}

engine::GuiRect GameController::creditsButtonRect() const {
    return atLeast(rectFromViewport(0, 0.97f, 0.2f, 1), kTouchTarget, kTouchTarget, false, true);
}

engine::GuiRect GameController::boxBodyRect(const engine::GuiRect& box, int offsetBase) const {
    // The text keeps clear of the strip along the bottom (the exit button and the
    // privacy link); its label shrinks the text when it would reach into it.
    engine::GuiRect text = boxTextRect(box, offsetBase);
    text.height = std::max(0.0f, exitButtonRect().y - boxMargin(box) - text.y);
    return text;
}

engine::GuiRect GameController::boxTextRect(const engine::GuiRect& box, int offsetBase) const {
    // The height shrinks by kBoxTextHeightCut whatever the offset, so the label reaches below the box.
    const auto offset = static_cast<float>(scaledSize(offsetBase, textScale()));
    const float margin = boxMargin(box);
    return {box.x + margin, box.y + offset, box.width - 2 * margin, box.height - kBoxTextHeightCut};
}

bool GameController::boxExitButton(bool takesInput) {
    engine::Gui& gui = engine().gui();
    gui.skin().button.fontSize = scaledSize(kExitFontBase, textScale());
    setupGuiContent.text = "";
    setupGuiContent.image = exitButtonTexture;
    gui.setEnabled(takesInput);
    gui.skin().button.alignment = engine::TextAnchor::MiddleCenter;
    // The picture keeps its own colours (a dark cross on a light disc); the box's
    // texts around it stay in the box's colour.
    const engine::Color boxColour = gui.contentColor();
    gui.setContentColor(engine::kWhite);
    const bool clicked = gui.button(exitButtonRect(), setupGuiContent);
    gui.setContentColor(boxColour);
    setupGuiContent.image = nullptr;
    return clicked;
}

void GameController::drawCreditsBox() {
    engine::Gui& gui = engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = textScale();

    const engine::GuiRect box = drawBoxBackground(kBodyFontBase);
    const engine::GuiRect exit = exitButtonRect();
    const engine::GuiRect text = boxBodyRect(box, kBodyOffsetBase);
    setupGuiContent.text =
        creditsData.empty() ? tr(creditsText) : composeCredits(creditsData, translations.get(), localeNumber);
    skin.label.fontSize = gui.fitLabelFontSize(text, setupGuiContent.text, skin.label.fontSize);
    gui.label(text, setupGuiContent);

    // Under the language box the credits box's exit button and link take no press.
    const bool covered = languageBoxAppear;
    if (boxExitButton(!covered)) creditsBoxAppear = !creditsBoxAppear;

    skin.label.alignment = engine::TextAnchor::MiddleCenter;
    skin.label.fontSize = scaledSize(kStripFontBase, s);
    setupGuiContent.text = tr("Tap to see our Privacy Policy");
    const engine::GuiRect privacy = privacyLinkRect(box, exit, setupGuiContent.text);
    const engine::GuiEvent& event = gui.currentEvent();
    if (!covered && event.type == engine::GuiEventType::MouseUp && privacy.contains(event.mousePosition))
        askForPrivacyStatement();
    gui.setEnabled(true);
    // The link's text stays wholly inside the frame: clear of its left and bottom
    // edges, and shrunk where the strip is too thin. The tap area is the whole rectangle.
    const engine::GuiRect link = privacyTextRect(box, privacy);
    skin.label.fontSize = gui.fitLabelFontSize(link, setupGuiContent.text, skin.label.fontSize);
    gui.label(link, setupGuiContent);
}

engine::GuiRect GameController::privacyTextRect(const engine::GuiRect& box,
                                                const engine::GuiRect& privacy) const {
    const float margin = boxMargin(box);
    return {privacy.x + margin, privacy.y, privacy.width - margin,
            privacy.height - kLinkBottomShare * box.height};
}

engine::GuiRect GameController::privacyLinkRect(const engine::GuiRect& box, const engine::GuiRect& exit,
                                                const std::string& text) {
    engine::GuiRect privacy =
        atLeast(rectFromViewport(0, 0.96f, 0.3f, 1), kTouchTarget, kTouchTarget, false, true);
    // On a narrow screen the link's line is wider than its rectangle: the link then
    // reaches to the exit button, so that it stays one line at a size a parent can read.
    engine::Gui& gui = engine().gui();
    const engine::GuiRect area = privacyTextRect(box, privacy);
    const float width =
        gui.measureLabel({area.x, area.y, 1e6f, area.height}, text, gui.skin().label.fontSize).box.width;
    if (width > area.width) privacy.width = std::max(privacy.width, exit.x - boxMargin(box) / 2 - privacy.x);
    return privacy;
}

int GameController::languageColumns() const {
    // Two columns where their rows are tall enough for a finger; on a lower
    // screen the entries spread over more, narrower columns of fewer, taller rows.
    const float gridHeight = (kGridBottom - kGridTop) * screenHeight;
    const int entries = 2 * data::kLanguageBoxRows;
    int columns = 2;
    while (columns < 4 && gridHeight / static_cast<float>((entries + columns - 1) / columns) < kTouchTarget)
        ++columns;
    return columns;
}

engine::GuiRect GameController::languageEntryRect(const data::LanguageBoxEntry& entry) const {
    // The entries keep their reading order down the columns: the left column's
    // rows, then the right column's.
    const int columns = languageColumns();
    const int entries = 2 * data::kLanguageBoxRows;
    const int rows = (entries + columns - 1) / columns;
    const int place = entry.column * data::kLanguageBoxRows + entry.row - 1;
    const float rowHeight = (kGridBottom - kGridTop) / static_cast<float>(rows);
    const float columnWidth = (kGridRight - kGridLeft) / static_cast<float>(columns);
    const float x0 = kGridLeft + columnWidth * static_cast<float>(place / rows);
    const float y0 = kGridTop + rowHeight * static_cast<float>(place % rows);
    return rectFromViewport(x0, y0, x0 + columnWidth, y0 + rowHeight);
}

void GameController::drawLanguageBox() {
    engine::Gui& gui = engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = textScale();

    gui.setDepth(0);
    const engine::GuiRect box = drawBoxBackground(kHeaderFontBase);
    skin.label.alignment = engine::TextAnchor::UpperCenter;
    setupGuiContent.text = languageHeader();
    gui.label(headerRect(box, setupGuiContent.text), setupGuiContent);

    skin.button.fontSize = scaledSize(kLanguageEntryFontBase, s);
    const int entryFont = skin.button.fontSize;
    const bool locked = engine().services().settings.languageLocked;
    for (const data::LanguageBoxEntry& entry : data::languageBoxEntries()) {
        // A locked language: the box shows the current one alone.
        if (locked && entry.locale != localeNumber) continue;
        setupGuiContent.text = languageName(entry.locale);
        const engine::GuiRect rect = languageEntryRect(entry);
        // Each entry's text shrinks until it fits its button. The current
        // language stands out: white letters, which the renderer sets on its bold
        // button, among the blue-on-white others.
        skin.button.fontSize = gui.fitButtonFontSize(rect, setupGuiContent.text, entryFont);
        const engine::Color entryColour = gui.contentColor();
        if (entry.locale == localeNumber) gui.setContentColor(engine::kWhite);
        const bool chosen = gui.button(rect, setupGuiContent);
        gui.setContentColor(entryColour);
        if (chosen) {
            locale = std::string(data::localeTable().at(static_cast<size_t>(entry.locale)).folderPrefix);
            localeNumber = entry.locale;
            saveLanguage();
            readXml();  // a translator's file edited since is seen at once
            languageBoxAppear = !languageBoxAppear;
            playAnimalName(animalNumber);
        }
    }

    if (boxExitButton()) languageBoxAppear = !languageBoxAppear;
}

engine::GuiRect GameController::headerRect(const engine::GuiRect& box, const std::string& header) {
    engine::Gui& gui = engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const engine::GuiRect given = boxTextRect(box, kHeaderOffsetBase);
    const float bottom = languageEntryRect(data::languageBoxEntries().front()).y -
                         std::max(4.0f, kHeaderGapShare * box.height);
    const float height = gui.measureLabel(given, header, skin.label.fontSize).box.height;
    // Where the given offset leaves the header clear of the first row, it stays.
    if (given.y + height <= bottom) return given;
    // Otherwise the header moves up just enough to end above the first row, and
    // shrinks where even the top margin leaves it too little room.
    const float highest = box.y + boxMargin(box);
    engine::GuiRect room{given.x, std::max(highest, bottom - height), given.width, 0};
    room.height = std::max(0.0f, bottom - room.y);
    const int fitted = gui.fitLabelFontSize(room, header, skin.label.fontSize);
    if (fitted != skin.label.fontSize) {
        skin.label.fontSize = fitted;
        room.y = std::max(highest, bottom - gui.measureLabel(room, header, fitted).box.height);
        room.height = std::max(0.0f, bottom - room.y);
    }
    return room;
}
