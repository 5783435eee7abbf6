// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/gated_boxes.h"

#include <algorithm>

#include "engine/engine.h"
#include "layout/screen.h"
#include "menu/menu_sizes.h"

namespace game {

namespace {
using namespace menu_sizes;
}  // namespace

void GatedBoxes::openAfterParentGate(const std::string& url) {
    gateUrl_ = url;
    gateCreditAnimal_ = -1;
    gateParentsPage_ = false;
    gate_.open();
}

void GatedBoxes::openParentsPageAfterParentGate() {
    openAfterParentGate("");
    gateParentsPage_ = true;
}

void GatedBoxes::openPictureCreditAfterParentGate(int animal, const std::string& page) {
    const bool hasText = animal >= 0 && static_cast<size_t>(animal) < painter_.def().pictureCredits.size() &&
                         !painter_.def().pictureCredits[static_cast<size_t>(animal)].empty();
    openAfterParentGate(page);
    if (hasText) gateCreditAnimal_ = animal;
}

bool GatedBoxes::close() {
    if (gate_.isOpen()) {
        gate_.close();
        return true;
    }
    if (privacyBoxUp_) {
        privacyBoxUp_ = false;
        return true;
    }
    if (pictureCreditAnimal_ >= 0) {
        pictureCreditAnimal_ = -1;
        return true;
    }
    if (parentsPage_.isOpen()) {
        parentsPage_.close();
        return true;
    }
    return false;
}

void GatedBoxes::askForPrivacyStatement() {
    // A web page given in the settings opens in the browser; otherwise the
    // statement shipped with the app shows in its own box.
    // With links out switched off the shipped statement shows even then.
    openAfterParentGate(painter_.engine().services().settings.links ? painter_.def().privacyPolicyUrl : "");
}

engine::GuiRect GatedBoxes::parentGateRing() const {
    const float side = 0.4f * std::min(painter_.pass().screenWidth, painter_.pass().screenHeight);
    return {(painter_.pass().screenWidth - side) / 2, (painter_.pass().screenHeight - side) / 2, side, side};
}

bool GatedBoxes::draw() {
    if (gate_.isOpen()) {
        drawParentGate();
        return true;
    }
    if (privacyBoxUp_) {
        if (!drawTextBox(painter_.tr(painter_.def().privacyText))) privacyBoxUp_ = false;
        return true;
    }
    if (pictureCreditAnimal_ >= 0) {
        const auto animal = static_cast<size_t>(pictureCreditAnimal_);
        // The animal's name in the current language heads its picture's credit.
        const std::string credit =
            painter_.pass().shownAnimalName(pictureCreditAnimal_) + "\n\n" +
            composePictureCredit(painter_.def().pictureCredits.at(animal),
                                 painter_.pass().words->translations(), painter_.pass().language.number);
        if (!drawTextBox(credit)) pictureCreditAnimal_ = -1;
        return true;
    }
    if (parentsPage_.isOpen()) {
        parentsPage_.draw();
        return true;
    }
    return false;
}

void GatedBoxes::drawParentGate() {
    engine::Engine& e = painter_.engine();
    engine::Gui& gui = e.gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = painter_.textScale();
    skin.font = painter_.def().font;

    // The exit button comes first so that it can take its press; the gate then
    // takes every other pointer event.
    const engine::GuiRect box = painter_.drawBoxBackground(kHeaderFontBase);
    if (painter_.boxExitButton()) {
        gate_.close();
        return;
    }
    const engine::GuiRect ring = parentGateRing();
    const std::string request = painter_.tr("For grown-ups: press and hold the circle");
    // The ring takes the keyboard focus, and takes it first when the gate
    // opens: held Enter or Space holds it as a finger does.
    const engine::Key key = gui.currentEvent().key;
    gui.preferFocus();
    const bool keyPressed = gui.focusTarget(ring, request);
    ParentGate::Result result = gate_.handle(gui.currentEvent(), ring, e.clock());
    if (result != ParentGate::Result::Passed) {
        const engine::Gui::FocusView focus = gui.focus();
        const bool focused = focus.shown && focus.label == request;
        result = gate_.handleKeys(
            keyPressed ? &key : nullptr, focused, [&e](engine::Key k) { return e.input().keyHeld(k); },
            e.clock());
    }
    if (result == ParentGate::Result::Passed) {
        if (gateParentsPage_) {
            parentsPage_.open();
        } else if (gateCreditAnimal_ >= 0) {
            pictureCreditAnimal_ = gateCreditAnimal_;
        } else if (gateUrl_.empty()) {
            privacyBoxUp_ = true;
        } else {
            e.openUrl(gateUrl_);
        }
        return;
    }

    skin.label.alignment = engine::TextAnchor::UpperCenter;
    skin.label.fontSize = scaledSize(kHeaderFontBase, s);
    // The request ends above the ring, shrinking where its lines would reach it.
    engine::GuiRect header = painter_.boxTextRect(box, kHeaderOffsetBase);
    header.height = std::max(0.0f, ring.y - painter_.boxMargin(box) - header.y);
    skin.label.fontSize = gui.fitLabelFontSize(header, request, skin.label.fontSize);
    gui.label(header, request);

    gui.setContentColor(engine::kWhite);
    painter_.content.text = "";
    painter_.content.image = gate_.ringPicture(e.clock());
    gui.label(ring, painter_.content);
    painter_.content.image = nullptr;
    gui.setContentColor(kBoxText);
    skin.label.alignment = engine::TextAnchor::MiddleCenter;
    skin.label.fontSize = scaledSize(kGateCountdownFontBase, s);
    gui.label(ring, std::to_string(gate_.secondsLeft(e.clock())));
}

bool GatedBoxes::drawTextBox(const std::string& text) {
    engine::Gui& gui = painter_.engine().gui();
    engine::GuiSkin& skin = gui.skin();
    skin.font = painter_.def().font;
    const engine::GuiRect box = painter_.drawBoxBackground(kBodyFontBase);
    const engine::GuiRect body = painter_.boxBodyRect(box, kBodyOffsetBase);
    skin.label.fontSize = gui.fitLabelFontSize(body, text, skin.label.fontSize);
    gui.label(body, text);
    const bool keep = !painter_.boxExitButton();
    // Nothing under the box reacts to a press on it.
    engine::GuiEvent& event = gui.currentEvent();
    if (event.type == engine::GuiEventType::MouseDown || event.type == engine::GuiEventType::MouseUp ||
        event.type == engine::GuiEventType::MouseDrag)
        event.use();
    return keep;
}

}  // namespace game
