// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parent gate, the privacy box and the picture credit box. Links out of
// the app (a card's "Credits" page), the privacy statement and the credit of a
// picture drawn for the app open only after the gate is passed; while the gate
// or a box is up it covers the whole screen and takes every press.

#include <string>

#include "engine/gui/draw_list.h"
#include "menu/box_painter.h"
#include "menu/parent_gate.h"

namespace game {

class GatedBoxes {
public:
    explicit GatedBoxes(BoxPainter& painter) : painter_(painter) {}

    // Opens the web page once a grown-up has passed the parent gate.
    void openAfterParentGate(const std::string& url);
    // Once a grown-up has passed the parent gate: shows the animal's picture
    // credit in a box where the picture was drawn for the app, else opens its
    // credit page.
    void openPictureCreditAfterParentGate(int animal, const std::string& page);
    // The privacy statement behind the gate: the settings' web page, or with
    // none (or links out switched off) the statement shipped with the app.
    void askForPrivacyStatement();

    // Draws whichever is up and answers whether one was; it then covers the screen.
    bool draw();
    // Escape: closes the gate or the box it opened; false when none is up.
    bool close();

    bool isOpen() const { return gate_.isOpen() || privacyBoxUp_ || pictureCreditAnimal_ >= 0; }
    bool gateOpen() const { return gate_.isOpen(); }
    bool privacyBoxUp() const { return privacyBoxUp_; }
    bool pictureCreditUp() const { return pictureCreditAnimal_ >= 0; }

private:
    void drawParentGate();
    // A box of text over the whole screen; false when its exit button was pressed.
    bool drawTextBox(const std::string& text);
    engine::GuiRect parentGateRing() const;

    BoxPainter& painter_;
    ParentGate gate_;
    std::string gateUrl_;           // opened when the gate is passed; "" shows the privacy box
    int gateCreditAnimal_ = -1;     // >= 0: passing the gate shows this animal's picture credit
    int pictureCreditAnimal_ = -1;  // the animal whose picture credit box is up, or -1
    bool privacyBoxUp_ = false;
};

}  // namespace game
