// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu's boxes share: their pictures and texts, the screen they are
// drawn for in this pass, and the drawing of a box's background, margins, text
// rectangles and exit button.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ids.h"
#include "engine/gui/gui.h"
#include "engine/texture.h"
#include "language/credits.h"
#include "language/words.h"

namespace engine {
class Engine;
namespace text {
class FontChain;
}
}  // namespace engine

namespace game {

using FontPtr = std::shared_ptr<const engine::text::FontChain>;

// The menu's pictures and texts, given by the scene.
struct MenuDef {
    FontPtr font;
    engine::TexturePtr boxPicture;   // the background of every box
    engine::TexturePtr exitPicture;  // a box's exit button
    std::string creditsText;         // shown as it is when there are no credits data
    CreditsData credits;             // the pack's credits, composed in the current language
    std::string privacyText;         // the privacy statement shipped with the app
    std::string privacyPolicyUrl;    // the privacy policy's web page ("": the shipped statement)
    // By animal: the credit text of a picture drawn for the app, which has no web
    // page; "" where the picture's credit is a web page.
    std::vector<std::string> pictureCredits;
    bool offersAds = false;  // the build shows ads: the parents' page can switch them off
};

// What a GUI pass of the menu reads of the rest of the scene.
struct MenuPass {
    engine::Engine* engine = nullptr;
    const Words* words = nullptr;
    data::LanguageId language;
    float screenWidth = 0;
    float screenHeight = 0;
    // The animal's name in the current language, in reading order.
    std::function<std::string(int animal)> shownAnimalName;
};

class BoxPainter {
public:
    explicit BoxPainter(MenuDef def = {}) : def_(std::move(def)) {}
    MenuDef& def() { return def_; }
    const MenuDef& def() const { return def_; }

    // Takes the pass's view of the scene; every other call draws in it.
    void begin(const MenuPass& pass) { pass_ = pass; }
    const MenuPass& pass() const { return pass_; }
    void setLanguage(data::LanguageId language) { pass_.language = language; }
    engine::Engine& engine() const { return *pass_.engine; }
    float textScale() const;
    std::string tr(const std::string& english) const { return pass_.words->tr(pass_.language, english); }

    // The box's background over the whole screen, with the label font and blue
    // content colour it sets; returns the box's rectangle.
    engine::GuiRect drawBoxBackground(int labelFontBase);
    // The room a box keeps between its frame and its texts, at the sides.
    float boxMargin(const engine::GuiRect& box) const;
    // The rectangle of a box's text: inside the margin, `offsetBase` (scaled) from the top.
    engine::GuiRect boxTextRect(const engine::GuiRect& box, int offsetBase) const;
    // The same, ending above the bottom strip: the room for a box's main text.
    engine::GuiRect boxBodyRect(const engine::GuiRect& box, int offsetBase) const;
    // The exit button of every box, in the bottom-right corner.
    engine::GuiRect exitButtonRect() const;
    // The exit button: true when it was clicked. takesInput false: a box under
    // another one, whose button a press does not reach.
    bool boxExitButton(bool takesInput = true);
    engine::GuiRect rectFromViewport(float x0, float y0, float x1, float y1) const;

    engine::GuiContent content;

private:
    MenuDef def_;
    MenuPass pass_;
    engine::GuiStyle style_;
};

}  // namespace game
