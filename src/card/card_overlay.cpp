// SPDX-License-Identifier: GPL-3.0-or-later
// The open card's overlay: its "Credits" button, the name in large red letters
// with a white outline, and the two picture buttons beside it.

#include <algorithm>

#include "card/animal_card_controller.h"
#include "engine/engine.h"
#include "game/game_controller.h"
#include "globe/earth_controller.h"
#include "layout/screen.h"

namespace game {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// Base sizes in pixels, scaled by the text scale.
constexpr int kCreditsFontBase = 20;
constexpr int kOutlineFontBase = 67;
constexpr int kCentreFontBase = 65;
constexpr float kLiftBase = 10;
// How far the outline copies lie off the fill, in pixels.
constexpr float kOutlineOffset = 2;
// The name and the buttons fade in over this long once the card has arrived.
constexpr double kFadeSeconds = 0.3;

engine::Color faded(engine::Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

bool overlap(const engine::GuiRect& a, const engine::GuiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// How far the name must move down so that its text, with the outline around
// the fill's text box `fill`, lies clear of both picture buttons; 0 where it
// already does.
float nameDrop(engine::GuiRect fill, const engine::GuiRect& nameButton, const engine::GuiRect& voiceButton) {
    const engine::GuiRect outlined{fill.x - kOutlineOffset, fill.y - kOutlineOffset,
                                   fill.width + 2 * kOutlineOffset, fill.height + 2 * kOutlineOffset};
    float drop = 0;
    for (const engine::GuiRect& button : {nameButton, voiceButton})
        if (overlap(outlined, button)) drop = std::max(drop, button.y + button.height - outlined.y);
    return drop;
}
}  // namespace

void AnimalCardController::onGui() {
    engine::Engine& e = engine();
    engine::Gui& gui = e.gui();
    engine::GuiSkin& skin = gui.skin();
    const float W = screenWidth;
    const float H = screenHeight;
    const float s = textScale();
    const bool wide = W > H;
    const float alpha = static_cast<float>(std::clamp((e.clock() - openedAt) / kFadeSeconds, 0.0, 1.0));

    skin.button.alignment = engine::TextAnchor::MiddleCenter;
    skin.button.fontSize = scaledSize(kCreditsFontBase, s);
    setupGuiContent.text = controller().tr("Credits");
    // A box of the menu (or the parent gate) covers the whole screen above the
    // card: the card's buttons under it take no press.
    gui.setEnabled(!controller().isMenuOpen());
    // On the globe, a card the child could tap takes the keyboard focus too:
    // Enter or Space on it is its tap. Its place on the screen is worked out
    // only while the ring shows: a frame without it pays nothing for it.
    if (gui.focusShown() && !holdsTheGlobe() && !globe().view().stopTheEarth)
        if (const auto rect = controller().cardOnScreen(*this))
            if (gui.focusTarget(*rect, object().name())) onClick();

    if (creditsButtonAppear) {
        // It takes the place of the strip's "Credits" button, which showed until
        // the card arrived: its word stays, without a fade that would blank it.
        gui.setContentColor(kStripText);
        // The bottom strip is thin on wide screens: the text shrinks to stay inside its button.
        const engine::GuiRect credits =
            atLeast(guiRectFromViewport(e, 0, 0.97f, 0.2f, 1), kTouchTarget, kTouchTarget, false, true);
        skin.button.fontSize = gui.fitButtonFontSize(credits, setupGuiContent.text, skin.button.fontSize);
        if (gui.button(credits, setupGuiContent))
            controller().openPictureCreditAfterParentGate(AnimalNumber, creditPage_);
    }
    gui.setContentColor(kWhite);
    if (!showAnimalName) return;

    // The name gets the whole width between the screen's margins, on wide
    // screens too: where its line would reach under the picture buttons, it
    // moves down below them (further on).
    const engine::GuiRect area = guiRectFromViewport(e, 0, 0, 1, 0.32f);
    const float X = area.x;
    const float Y = area.y;
    const float w = area.width - 20;
    const float h = area.height - 20;
    const float d = kLiftBase * s;

    skin.font = font_;
    skin.label.alignment = engine::TextAnchor::LowerCenter;
    animalNameGuiContent.text = controller().shownAnimalName(AnimalNumber);

    // The name stays on one line. When the widest copy (an outline label, in the
    // larger font) does not fit its rectangle, all five shrink by one factor.
    engine::GuiStyleScope nameStyle(gui);
    nameStyle.set(skin.label.wordWrap, false);
    const int outlineSize = scaledSize(kOutlineFontBase, s);
    const int centreSize = scaledSize(kCentreFontBase, s);
    int outlineFitted =
        gui.fitLabelFontSize({X + 8, Y + 3 - d, w, h}, animalNameGuiContent.text, outlineSize);
    // A name that one line would shrink below a readable size (half the given
    // size) breaks into two lines at its spaces instead, where that keeps it larger.
    // A tall screen's name area holds three lines or more at the largest size
    // that fits: the size then goes down to the largest at which the name takes
    // two (a smaller size never takes more lines, so halving the range finds it).
    if (outlineFitted * 2 < outlineSize) {
        skin.label.wordWrap = true;
        const engine::GuiRect place{X + 8, Y + 3 - d, w, h};
        const auto twoLines = [&](int size) {
            return gui.measureLabel(place, animalNameGuiContent.text, size).lines <= 2;
        };
        int wrapped = gui.fitLabelFontSize(place, animalNameGuiContent.text, outlineSize);
        if (wrapped > outlineFitted && !twoLines(wrapped)) {
            int low = outlineFitted;  // the one line's size: kept if no larger size takes two lines
            int high = wrapped;       // takes more than two lines
            while (high - low > 1) {
                const int mid = low + (high - low) / 2;
                (twoLines(mid) ? low : high) = mid;
            }
            wrapped = low;
        }
        if (wrapped > outlineFitted) {
            outlineFitted = wrapped;
        } else {
            skin.label.wordWrap = false;
        }
    }
    const float factor = static_cast<float>(outlineFitted) / static_cast<float>(outlineSize);
    const int centreFitted = outlineFitted == outlineSize
                                 ? centreSize
                                 : std::max(1, static_cast<int>(static_cast<float>(centreSize) * factor));

    const engine::GuiRect nameButton = atLeast(
        wide ? guiRectFromViewport(e, 0.3f, 0.1f, 0.45f, 0.2f) : guiRectFromViewport(e, 0, 0.1f, 0.15f, 0.2f),
        kTouchTarget, kTouchTarget, false, false);
    const engine::GuiRect voiceButton = atLeast(
        wide ? guiRectFromViewport(e, 0.55f, 0.1f, 0.7f, 0.2f) : guiRectFromViewport(e, 0.85f, 0.1f, 1, 0.2f),
        kTouchTarget, kTouchTarget, true, false);
    // The buttons stand beside the name. On a low screen the name's line would
    // reach up into their band, where they are drawn over it: there the five
    // labels move down together until the name clears the buttons' lower edge.
    const float top =
        Y + nameDrop(gui.measureLabel({X + 10, Y + 5 - d, w, h}, animalNameGuiContent.text, centreFitted).box,
                     nameButton, voiceButton);

    // The white copies are placed as the red fill is, each of their larger
    // glyphs centred on its red one, so the outline rims every letter evenly.
    gui.setContentColor(faded(kWhite, alpha));
    skin.label.fontSize = outlineFitted;
    {
        engine::GuiStyleScope outline(gui);
        outline.set(skin.label.placementSize, centreFitted);
        gui.label({X + 8, top + 3 - d, w, h}, animalNameGuiContent);
        gui.label({X + 8, top + 7 - d, w, h}, animalNameGuiContent);
        gui.label({X + 12, top + 3 - d, w, h}, animalNameGuiContent);
        gui.label({X + 12, top + 7 - d, w, h}, animalNameGuiContent);
    }

    gui.setContentColor(faded(kRed, alpha));
    skin.label.fontSize = centreFitted;
    gui.label({X + 10, top + 5 - d, w, h}, animalNameGuiContent);
    nameStyle.restore();

    // The pictures keep their own colours: a tint would dim their symbols.
    gui.setContentColor(faded(kWhite, alpha));
    if (gui.button(nameButton, buttonAnimalNameTexture)) controller().playAnimalName(AnimalNumber);
    if (gui.button(voiceButton, buttonAnimalVoiceTexture)) controller().playAnimalVoice(AnimalNumber);
}

}  // namespace game
