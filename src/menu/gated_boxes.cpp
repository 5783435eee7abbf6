// SPDX-License-Identifier: GPL-3.0-or-later
// The parent gate, the privacy box and the picture credit box of the controller's
// menu overlay, and the controller's own words in the current language. Links
// out of the app (a card's "Credits" page), the privacy statement and the credit
// of a picture drawn for the app open only after the gate is passed; while the
// gate or a box is up it covers the whole screen and takes every press.

#include <algorithm>

#include "engine/engine.h"
#include "game/game_controller.h"
#include "game/screen.h"
#include "menu/menu_sizes.h"

namespace {
using namespace menu_sizes;

constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
}  // namespace

void GameController::openAfterParentGate(const std::string& url) {
    gateUrl = url;
    gateCreditAnimal = -1;
    parentGate.open();
}

void GameController::openPictureCreditAfterParentGate(int animal, const std::string& page) {
    const bool hasText = animal >= 0 && static_cast<size_t>(animal) < pictureCredits.size() &&
                         !pictureCredits[static_cast<size_t>(animal)].empty();
    openAfterParentGate(page);
    if (hasText) gateCreditAnimal = animal;
}

bool GameController::closeGatedBox() {
    if (parentGate.isOpen()) {
        parentGate.close();
        return true;
    }
    if (privacyBoxAppear) {
        privacyBoxAppear = false;
        return true;
    }
    if (pictureCreditAnimal >= 0) {
        pictureCreditAnimal = -1;
        return true;
    }
    return false;
}

void GameController::askForPrivacyStatement() {
    // A web page given in the settings opens in the browser; otherwise the
    // statement shipped with the app shows in its own box.
    // With links out switched off the shipped statement shows even then.
    openAfterParentGate(engine().services().settings.links ? privacyPolicyUrl : "");
}

engine::GuiRect GameController::parentGateRing() const {
    const float side = 0.4f * std::min(screenWidth, screenHeight);
    return {(screenWidth - side) / 2, (screenHeight - side) / 2, side, side};
}

bool GameController::drawGatedBoxes() {
    if (parentGate.isOpen()) {
        drawParentGate();
        return true;
    }
    if (privacyBoxAppear) {
        if (!drawTextBox(tr(privacyText))) privacyBoxAppear = false;
        return true;
    }
    if (pictureCreditAnimal >= 0) {
        const auto animal = static_cast<size_t>(pictureCreditAnimal);
        // The animal's name in the current language heads its picture's credit.
        const std::string credit =
            shownAnimalName(pictureCreditAnimal) + "\n\n" +
            composePictureCredit(pictureCredits.at(animal), translations.get(), localeNumber);
        if (!drawTextBox(credit)) pictureCreditAnimal = -1;
        return true;
    }
    return false;
}

void GameController::drawParentGate() {
    engine::Engine& e = engine();
    engine::Gui& gui = e.gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = textScale();
    skin.font = myFont_Iw;

    // The exit button comes first so that it can take its press; the gate then
    // takes every other pointer event.
    const engine::GuiRect box = drawBoxBackground(kHeaderFontBase);
    if (boxExitButton()) {
        parentGate.close();
        return;
    }
    const engine::GuiRect ring = parentGateRing();
    if (parentGate.handle(gui.currentEvent(), ring, e.clock()) == ParentGate::Result::Passed) {
        if (gateCreditAnimal >= 0) {
            pictureCreditAnimal = gateCreditAnimal;
        } else if (gateUrl.empty()) {
            privacyBoxAppear = true;
        } else {
            e.openUrl(gateUrl);
        }
        return;
    }

    skin.label.alignment = engine::TextAnchor::UpperCenter;
    skin.label.fontSize = scaledSize(kHeaderFontBase, s);
    // The request ends above the ring, shrinking where its lines would reach it.
    const std::string request = tr("For grown-ups: press and hold the circle");
    engine::GuiRect header = boxTextRect(box, kHeaderOffsetBase);
    header.height = std::max(0.0f, ring.y - boxMargin(box) - header.y);
    skin.label.fontSize = gui.fitLabelFontSize(header, request, skin.label.fontSize);
    gui.label(header, request);

    gui.setContentColor(kWhite);
    setupGuiContent.text = "";
    setupGuiContent.image = parentGate.ringPicture(e.clock());
    gui.label(ring, setupGuiContent);
    setupGuiContent.image = nullptr;
    gui.setContentColor(kBlue);
    skin.label.alignment = engine::TextAnchor::MiddleCenter;
    skin.label.fontSize = scaledSize(kGateCountdownFontBase, s);
    gui.label(ring, std::to_string(parentGate.secondsLeft(e.clock())));
}

bool GameController::drawTextBox(const std::string& text) {
    engine::Gui& gui = engine().gui();
    engine::GuiSkin& skin = gui.skin();
    skin.font = myFont_Iw;
    const engine::GuiRect box = drawBoxBackground(kBodyFontBase);
    const engine::GuiRect body = boxBodyRect(box, kBodyOffsetBase);
    skin.label.fontSize = gui.fitLabelFontSize(body, text, skin.label.fontSize);
    gui.label(body, text);
    const bool keep = !boxExitButton();
    // Nothing under the box reacts to a press on it.
    engine::GuiEvent& event = gui.currentEvent();
    if (event.type == engine::GuiEventType::MouseDown || event.type == engine::GuiEventType::MouseUp ||
        event.type == engine::GuiEventType::MouseDrag)
        event.use();
    return keep;
}

std::string GameController::tr(const std::string& english) const {
    return translations ? translations->translate(localeNumber, english) : english;
}
