// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parent gate, the privacy box, the picture credit box and the parents'
// page. Links out of the app (a card's "Credits" page), the privacy statement,
// the credit of a picture drawn for the app and the parents' page open only
// after the gate is passed; while the gate or a box is up it covers the whole
// screen and takes every press.

#include <string>

#include "engine/gui/draw_list.h"
#include "menu/box_painter.h"
#include "menu/parent_gate.h"
#include "menu/parents_page.h"

namespace game {

class GatedBoxes {
public:
    explicit GatedBoxes(BoxPainter& painter) : painter_(painter), parentsPage_(painter) {}

    // Opens the web page once a grown-up has passed the parent gate.
    void openAfterParentGate(const std::string& url);
    // Once a grown-up has passed the parent gate: shows the animal's picture
    // credit in a box where the picture was drawn for the app, else opens its
    // credit page.
    void openPictureCreditAfterParentGate(int animal, const std::string& page);
    // The privacy statement behind the gate: the settings' web page, or with
    // none (or links out switched off) the statement shipped with the app.
    void askForPrivacyStatement();
    // The parents' page, once a grown-up has passed the parent gate.
    void openParentsPageAfterParentGate();

    // Draws whichever is up and answers whether one was; it then covers the screen.
    bool draw();
    // Escape: closes the gate or the box it opened; false when none is up.
    bool close();

    bool isOpen() const {
        return gate_.isOpen() || privacyBoxUp_ || pictureCreditAnimal_ >= 0 || parentsPage_.isOpen();
    }
    bool gateOpen() const { return gate_.isOpen(); }
    bool privacyBoxUp() const { return privacyBoxUp_; }
    bool pictureCreditUp() const { return pictureCreditAnimal_ >= 0; }
    bool parentsPageUp() const { return parentsPage_.isOpen(); }

private:
    void drawParentGate();
    // A box of text over the whole screen; false when its exit button was pressed.
    bool drawTextBox(const std::string& text);
    engine::GuiRect parentGateRing() const;

    BoxPainter& painter_;
    ParentGate gate_;
    std::string gateUrl_;           // opened when the gate is passed; "" shows the privacy box
    int gateCreditAnimal_ = -1;     // >= 0: passing the gate shows this animal's picture credit
    bool gateParentsPage_ = false;  // passing the gate shows the parents' page
    int pictureCreditAnimal_ = -1;  // the animal whose picture credit box is up, or -1
    bool privacyBoxUp_ = false;
    ParentsPage parentsPage_;
};

}  // namespace game
