// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu overlay: the "Credits" button, the gear of the parents' page and the
// language button along the bottom edge, the credits box with the privacy
// link, the language box, and the Escape key that closes the boxes. It draws
// the gated boxes above everything when one is up.

#include <functional>
#include <string>

#include "data/ids.h"
#include "engine/gui/draw_list.h"
#include "menu/box_painter.h"
#include "menu/gated_boxes.h"

namespace data {
struct LanguageBoxEntry;
}

namespace game {

class MenuOverlay {
public:
    MenuOverlay(BoxPainter& painter, GatedBoxes& gated) : painter_(painter), gated_(gated) {}

    // Called when the child chose a language in the box (the box has closed).
    void setLanguageChosenListener(std::function<void(data::LanguageId)> listener) {
        languageChosen_ = std::move(listener);
    }

    // One GUI pass (the painter has begun it).
    void gui();
    // Escape: closes the gated box, else the language box, else the credits box;
    // false when none was up.
    bool escape();

    // Any box up: taps belong to the menu alone.
    bool isOpen() const { return languageBoxUp_ || creditsBoxUp_ || gated_.isOpen(); }
    // The strip's buttons show (no card holds the screen).
    void setStripVisible(bool visible) {
        creditsButtonShown_ = visible;
        languageButtonShown_ = visible;
    }
    // For tests of the drawing: both boxes open, the language box over the
    // credits box, a state that taps no longer reach.
    void openBothBoxes() { creditsBoxUp_ = languageBoxUp_ = true; }

    bool creditsBoxUp() const { return creditsBoxUp_; }
    bool languageBoxUp() const { return languageBoxUp_; }
    bool creditsButtonShown() const { return creditsButtonShown_; }
    bool languageButtonShown() const { return languageButtonShown_; }

private:
    void drawCreditsBox();
    void drawLanguageBox();
    // The language box's header rectangle (at the given offset, or moved up and
    // shrunk to clear the first row); may set a smaller label font size.
    engine::GuiRect headerRect(const engine::GuiRect& box, const std::string& header);
    // The privacy link's tap area (wider than given on narrow screens) and its text's rectangle in it.
    engine::GuiRect privacyLinkRect(const engine::GuiRect& box, const engine::GuiRect& exit,
                                    const std::string& text);
    engine::GuiRect privacyTextRect(const engine::GuiRect& box, const engine::GuiRect& privacy) const;
    // The language grid's button for one entry.
    engine::GuiRect languageEntryRect(const data::LanguageBoxEntry& entry) const;
    engine::GuiRect creditsButtonRect() const;
    // The gear beside the "Credits" button: a square a finger presses.
    engine::GuiRect gearButtonRect() const;
    int languageColumns() const;

    BoxPainter& painter_;
    GatedBoxes& gated_;
    std::function<void(data::LanguageId)> languageChosen_;
    engine::TexturePtr gear_;  // made at its first drawing
    bool creditsBoxUp_ = false;
    bool languageBoxUp_ = false;
    bool creditsButtonShown_ = true;
    bool languageButtonShown_ = true;
};

}  // namespace game
