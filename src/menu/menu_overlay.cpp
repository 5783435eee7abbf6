// The controller's menu overlay: the "Credits" and language buttons along the
// bottom edge, the credits box with the privacy link, the language box, and the
// Escape key that closes the boxes.

#include "data/languages.h"
#include "engine/engine.h"
#include "game/game_controller.h"
#include "game/screen.h"

namespace {
constexpr engine::Color kBlue{0, 0, 1, 1};
}

engine::GuiRect GameController::rectFromViewport(float x0, float y0, float x1, float y1) const {
    return guiRectFromViewport(engine(), x0, y0, x1, y1);
}

void GameController::update() {
    if (!engine().input().keyDown(engine::Key::Escape)) return;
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

    skin.font = myFont_Iw;
    skin.button.alignment = engine::TextAnchor::MiddleCenter;
    skin.button.fontSize = scaledSize(20, s);
    setupGuiContent.text = "Credits";
    gui.setEnabled(true);
    if (creditsButtonAppear && gui.button(rectFromViewport(0, 0.97f, 0.2f, 1), setupGuiContent))
        creditsBoxAppear = !creditsBoxAppear;

    skin.button.alignment = engine::TextAnchor::MiddleCenter;
    skin.button.fontSize = scaledSize(20, s);
    setupGuiContent.text = languageText.at(static_cast<size_t>(localeNumber));
    gui.setEnabled(true);
    if (languageButtonAppear && gui.button(rectFromViewport(0.8f, 0.97f, 1, 1), setupGuiContent))
        languageBoxAppear = !languageBoxAppear;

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

engine::GuiRect GameController::boxTextRect(const engine::GuiRect& box, int offsetBase) const {
    // The height shrinks by 60 px whatever the offset, so the label reaches below the box.
    const auto offset = static_cast<float>(scaledSize(offsetBase, textScale()));
    return {box.x + 5, box.y + offset, box.width - 10, box.height - 60};
}

bool GameController::boxExitButton() {
    engine::Gui& gui = engine().gui();
    gui.skin().button.fontSize = scaledSize(15, textScale());
    setupGuiContent.text = "";
    setupGuiContent.image = exitButtonTexture;
    gui.setEnabled(true);
    gui.skin().button.alignment = engine::TextAnchor::MiddleCenter;
    const bool clicked = gui.button(rectFromViewport(0.9f, 0.95f, 1, 1), setupGuiContent);
    setupGuiContent.image = nullptr;
    return clicked;
}

void GameController::drawCreditsBox() {
    engine::Gui& gui = engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = textScale();

    const engine::GuiRect box = drawBoxBackground(25);
    setupGuiContent.text = creditsText;
    gui.label(boxTextRect(box, 90), setupGuiContent);

    if (boxExitButton()) creditsBoxAppear = !creditsBoxAppear;

    skin.label.alignment = engine::TextAnchor::MiddleCenter;
    skin.label.fontSize = scaledSize(20, s);
    setupGuiContent.text = "Tap to see our Privacy Policy";
    const engine::GuiRect privacy = rectFromViewport(0, 0.96f, 0.3f, 1);
    const engine::GuiEvent& event = gui.currentEvent();
    if (event.type == engine::GuiEventType::MouseUp && privacy.contains(event.mousePosition))
        engine().openUrl(privacyPolicyUrl);
    gui.setEnabled(true);
    gui.label(privacy, setupGuiContent);
}

void GameController::drawLanguageBox() {
    engine::Gui& gui = engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = textScale();

    gui.setDepth(0);
    const engine::GuiRect box = drawBoxBackground(30);
    skin.label.alignment = engine::TextAnchor::UpperCenter;
    setupGuiContent.text = languageSelectText.at(static_cast<size_t>(localeNumber));
    gui.label(boxTextRect(box, 85), setupGuiContent);

    skin.button.fontSize = scaledSize(30, s);
    for (const data::LanguageBoxEntry& entry : data::languageBoxEntries()) {
        const float x0 = entry.column == 0 ? 0.1f : 0.5f;
        const float y0 = 0.10f + 0.05f * static_cast<float>(entry.row);
        setupGuiContent.text = languageText.at(static_cast<size_t>(entry.locale));
        if (gui.button(rectFromViewport(x0, y0, x0 + 0.4f, y0 + 0.05f), setupGuiContent)) {
            locale = std::string(data::localeTable().at(static_cast<size_t>(entry.locale)).folderPrefix);
            localeNumber = entry.locale;
            saveLanguage();
            languageBoxAppear = !languageBoxAppear;
            playAnimalName(animalNumber);
        }
    }

    if (boxExitButton()) languageBoxAppear = !languageBoxAppear;
}
