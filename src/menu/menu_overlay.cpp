// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_overlay.h"

#include <algorithm>
#include <cmath>

#include "data/languages.h"
#include "engine/engine.h"
#include "layout/screen.h"
#include "menu/menu_sizes.h"
#include "menu/parents_page.h"

namespace game {

namespace {
using namespace menu_sizes;

// Room the privacy link keeps above the frame's bottom edge, as a share of the height.
constexpr float kLinkBottomShare = 0.01f;
// Room between the language box's header and its first row, as a share of the height.
constexpr float kHeaderGapShare = 0.01f;

// The language grid: two columns between x 0.1 and 0.9, rows filling y 0.15 to 0.90.
constexpr float kGridTop = 0.15f;
constexpr float kGridBottom = 0.90f;
constexpr float kGridLeft = 0.1f;
constexpr float kGridRight = 0.9f;
}  // namespace

bool MenuOverlay::escape() {
    if (gated_.close()) return true;  // the gate or the privacy box goes first
    if (languageBoxUp_) {
        languageBoxUp_ = false;
        return true;
    }
    if (creditsBoxUp_) {
        creditsBoxUp_ = false;
        return true;
    }
    return false;
}

void MenuOverlay::gui() {
    engine::Gui& gui = painter_.engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = painter_.textScale();
    if (gated_.draw()) return;
    // An open box covers the whole screen: the strip's buttons under it take no
    // press, so that a tap on the box (its privacy link, its corner) reaches the box.
    const bool covered = creditsBoxUp_ || languageBoxUp_;

    // The two buttons of the bottom strip: their text shrinks where the strip is thinner than its line.
    skin.font = painter_.def().font;
    skin.button.alignment = engine::TextAnchor::MiddleCenter;
    skin.button.fontSize = scaledSize(kStripFontBase, s);
    painter_.content.text = painter_.tr("Credits");
    gui.setEnabled(!covered);
    gui.setContentColor(kStripText);
    if (creditsButtonShown_) {
        const engine::GuiRect credits = creditsButtonRect();
        skin.button.fontSize = gui.fitButtonFontSize(credits, painter_.content.text, skin.button.fontSize);
        if (gui.button(credits, painter_.content)) creditsBoxUp_ = !creditsBoxUp_;
        // The parents' page: a child's tap opens only the parent gate in front of it.
        if (!gear_) gear_ = makeGearPicture(128);
        engine::GuiStyleScope pictureColour(gui);
        pictureColour.contentColor(engine::kWhite);
        if (gui.button(gearButtonRect(), gear_)) gated_.openParentsPageAfterParentGate();
    }

    skin.button.alignment = engine::TextAnchor::MiddleCenter;
    skin.button.fontSize = scaledSize(kStripFontBase, s);
    painter_.content.text = painter_.pass().words->languageName(painter_.pass().language);
    gui.setEnabled(!covered);
    if (languageButtonShown_) {
        const engine::GuiRect language =
            atLeast(painter_.rectFromViewport(0.8f, 0.97f, 1, 1), kTouchTarget, kTouchTarget, true, true);
        skin.button.fontSize = gui.fitButtonFontSize(language, painter_.content.text, skin.button.fontSize);
        if (gui.button(language, painter_.content)) languageBoxUp_ = !languageBoxUp_;
    }

    gui.setEnabled(true);
    gui.setContentColor(engine::kWhite);
    if (creditsBoxUp_) {
        languageButtonShown_ = false;
        drawCreditsBox();
    } else {
        languageButtonShown_ = true;
    }
    if (languageBoxUp_) drawLanguageBox();
}

engine::GuiRect MenuOverlay::creditsButtonRect() const {
    return atLeast(painter_.rectFromViewport(0, 0.97f, 0.2f, 1), kTouchTarget, kTouchTarget, false, true);
}

engine::GuiRect MenuOverlay::gearButtonRect() const {
    const engine::GuiRect credits = creditsButtonRect();
    const float gap = std::max(4.0f, std::round(0.01f * painter_.pass().screenWidth));
    return {credits.x + credits.width + gap, credits.y + credits.height - kTouchTarget, kTouchTarget,
            kTouchTarget};
}

void MenuOverlay::drawCreditsBox() {
    engine::Gui& gui = painter_.engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = painter_.textScale();

    const engine::GuiRect box = painter_.drawBoxBackground(kBodyFontBase);
    const engine::GuiRect exit = painter_.exitButtonRect();
    const engine::GuiRect text = painter_.boxBodyRect(box, kBodyOffsetBase);
    painter_.content.text =
        painter_.def().credits.empty()
            ? painter_.tr(painter_.def().creditsText)
            : composeCredits(painter_.def().credits, painter_.pass().words->translations(),
                             painter_.pass().language.number);
    skin.label.fontSize = gui.fitLabelFontSize(text, painter_.content.text, skin.label.fontSize);
    gui.label(text, painter_.content);

    // Under the language box the credits box's exit button and link take no press.
    const bool covered = languageBoxUp_;
    if (painter_.boxExitButton(!covered)) creditsBoxUp_ = !creditsBoxUp_;

    skin.label.alignment = engine::TextAnchor::MiddleCenter;
    skin.label.fontSize = scaledSize(kStripFontBase, s);
    painter_.content.text = painter_.tr("Tap to see our Privacy Policy");
    const engine::GuiRect privacy = privacyLinkRect(box, exit, painter_.content.text);
    const engine::GuiEvent& event = gui.currentEvent();
    if (!covered && event.type == engine::GuiEventType::MouseUp && privacy.contains(event.mousePosition))
        gated_.askForPrivacyStatement();
    // The link takes the keyboard focus as a button would.
    if (!covered && gui.focusTarget(privacy, painter_.content.text)) gated_.askForPrivacyStatement();
    gui.setEnabled(true);
    // The link's text stays wholly inside the frame: clear of its left and bottom
    // edges, and shrunk where the strip is too thin. The tap area is the whole rectangle.
    const engine::GuiRect link = privacyTextRect(box, privacy);
    skin.label.fontSize = gui.fitLabelFontSize(link, painter_.content.text, skin.label.fontSize);
    gui.label(link, painter_.content);
}

engine::GuiRect MenuOverlay::privacyTextRect(const engine::GuiRect& box,
                                             const engine::GuiRect& privacy) const {
    const float margin = painter_.boxMargin(box);
    return {privacy.x + margin, privacy.y, privacy.width - margin,
            privacy.height - kLinkBottomShare * box.height};
}

engine::GuiRect MenuOverlay::privacyLinkRect(const engine::GuiRect& box, const engine::GuiRect& exit,
                                             const std::string& text) {
    engine::GuiRect privacy =
        atLeast(painter_.rectFromViewport(0, 0.96f, 0.3f, 1), kTouchTarget, kTouchTarget, false, true);
    // On a narrow screen the link's line is wider than its rectangle: the link then
    // reaches to the exit button, so that it stays one line at a size a parent can read.
    engine::Gui& gui = painter_.engine().gui();
    const engine::GuiRect area = privacyTextRect(box, privacy);
    const float width =
        gui.measureLabel({area.x, area.y, 1e6f, area.height}, text, gui.skin().label.fontSize).box.width;
    if (width > area.width)
        privacy.width = std::max(privacy.width, exit.x - painter_.boxMargin(box) / 2 - privacy.x);
    return privacy;
}

int MenuOverlay::languageColumns() const {
    // Two columns where their rows are tall enough for a finger; on a lower
    // screen the entries spread over more, narrower columns of fewer, taller rows.
    const float gridHeight = (kGridBottom - kGridTop) * painter_.pass().screenHeight;
    const int entries = 2 * data::kLanguageBoxRows;
    int columns = 2;
    while (columns < 4 && gridHeight / static_cast<float>((entries + columns - 1) / columns) < kTouchTarget)
        ++columns;
    return columns;
}

engine::GuiRect MenuOverlay::languageEntryRect(const data::LanguageBoxEntry& entry) const {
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
    return painter_.rectFromViewport(x0, y0, x0 + columnWidth, y0 + rowHeight);
}

void MenuOverlay::drawLanguageBox() {
    engine::Gui& gui = painter_.engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = painter_.textScale();

    gui.setDepth(0);
    const engine::GuiRect box = painter_.drawBoxBackground(kHeaderFontBase);
    skin.label.alignment = engine::TextAnchor::UpperCenter;
    painter_.content.text = painter_.pass().words->languageHeader(painter_.pass().language);
    gui.label(headerRect(box, painter_.content.text), painter_.content);

    skin.button.fontSize = scaledSize(kLanguageEntryFontBase, s);
    const int entryFont = skin.button.fontSize;
    const bool locked = painter_.engine().services().settings.languageLocked;
    for (const data::LanguageBoxEntry& entry : data::languageBoxEntries()) {
        // A locked language: the box shows the current one alone.
        if (locked && entry.locale != painter_.pass().language.number) continue;
        painter_.content.text = painter_.pass().words->languageName(data::LanguageId{entry.locale});
        const engine::GuiRect rect = languageEntryRect(entry);
        // Each entry's text shrinks until it fits its button. The current
        // language stands out: white letters, which the renderer sets on its bold
        // button, among the blue-on-white others.
        skin.button.fontSize = gui.fitButtonFontSize(rect, painter_.content.text, entryFont);
        engine::GuiStyleScope entryStyle(gui);
        if (entry.locale == painter_.pass().language.number) entryStyle.contentColor(engine::kWhite);
        // The keyboard's focus ring comes to the current language as the box opens.
        if (entry.locale == painter_.pass().language.number) gui.preferFocus();
        const bool chosen = gui.button(rect, painter_.content);
        entryStyle.restore();
        if (chosen) {
            // The chosen language is current from here on, in this pass too.
            painter_.setLanguage(data::LanguageId{entry.locale});
            if (languageChosen_) languageChosen_(data::LanguageId{entry.locale});
            languageBoxUp_ = !languageBoxUp_;
        }
    }

    if (painter_.boxExitButton()) languageBoxUp_ = !languageBoxUp_;
}

engine::GuiRect MenuOverlay::headerRect(const engine::GuiRect& box, const std::string& header) {
    engine::Gui& gui = painter_.engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const engine::GuiRect given = painter_.boxTextRect(box, kHeaderOffsetBase);
    const float bottom = languageEntryRect(data::languageBoxEntries().front()).y -
                         std::max(4.0f, kHeaderGapShare * box.height);
    const float height = gui.measureLabel(given, header, skin.label.fontSize).box.height;
    // Where the given offset leaves the header clear of the first row, it stays.
    if (given.y + height <= bottom) return given;
    // Otherwise the header moves up just enough to end above the first row, and
    // shrinks where even the top margin leaves it too little room.
    const float highest = box.y + painter_.boxMargin(box);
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

}  // namespace game
