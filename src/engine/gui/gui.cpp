// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/gui/gui.h"

namespace engine {

Gui::Gui() {
    skin_.button.alignment = TextAnchor::MiddleCenter;
    skin_.button.wordWrap = false;
    skin_.label.alignment = TextAnchor::UpperLeft;
    skin_.box.alignment = TextAnchor::UpperCenter;
}

void Gui::beginPass(const GuiEvent& event) {
    event_ = event;
    passType_ = event.type;
    repaint_ = event.type == GuiEventType::Repaint;
    if (event.type == GuiEventType::MouseDown) hot_ = {nullptr, -1};
    if (repaint_) drawList_.commands.clear();
}

void Gui::beginScript(const void* script, int depth) {
    script_ = script;
    depth_ = depth;
    controlIndex_ = 0;
    contentColor_ = kWhite;
    enabled_ = true;
}

int Gui::endScript() {
    script_ = nullptr;
    return depth_;
}

void Gui::endPass() {
    // A release ends every press, also one whose button was not drawn again.
    if (passType_ == GuiEventType::MouseUp) hot_ = {nullptr, -1};
}

GuiDrawCommand Gui::command(GuiDrawCommand::Kind kind, GuiRect rect, const GuiContent& content,
                            const GuiStyle& style) const {
    GuiDrawCommand c;
    c.kind = kind;
    c.rect = rect;
    c.text = content.text;
    c.picture = content.image;
    c.background = style.normal.background;
    c.fontSize = style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
    c.anchor = style.alignment;
    c.wrap = style.wordWrap;
    c.placementSize = style.placementSize;
    c.font = skin_.font.get();
    return c;
}

void Gui::draw(GuiDrawCommand c) {
    if (!repaint_) return;
    c.color = contentColor_;
    drawList_.commands.push_back(std::move(c));
}

void Gui::box(GuiRect rect, const GuiContent& content, const GuiStyle& style) {
    nextId();
    draw(command(GuiDrawCommand::Kind::Box, rect, content, style));
}

void Gui::label(GuiRect rect, std::string_view text) {
    label(rect, GuiContent{std::string(text), nullptr});
}

void Gui::label(GuiRect rect, const GuiContent& content) {
    nextId();
    draw(command(GuiDrawCommand::Kind::Label, rect, content, skin_.label));
}

int Gui::fitLabelFontSize(GuiRect rect, std::string_view text, int fontSize) const {
    const text::FontChain* chain = fontForText(skin_.font.get());
    if (chain == nullptr) return fontSize;
    return fittingFontSize(*chain, text, fontSize, textArea(GuiDrawCommand::Kind::Label, rect),
                           skin_.label.wordWrap);
}

GuiTextBounds Gui::measureLabel(GuiRect rect, std::string_view text, int fontSize) const {
    GuiDrawCommand c =
        command(GuiDrawCommand::Kind::Label, rect, GuiContent{std::string(text), nullptr}, skin_.label);
    c.fontSize = fontSize;
    c.placementSize = 0;
    return layoutControlText(c);
}

int Gui::fitButtonFontSize(GuiRect rect, std::string_view text, int fontSize) const {
    const text::FontChain* chain = fontForText(skin_.font.get());
    if (chain == nullptr) return fontSize;
    return fittingFontSize(*chain, text, fontSize, textArea(GuiDrawCommand::Kind::Button, rect),
                           skin_.button.wordWrap);
}

bool Gui::button(GuiRect rect, std::string_view text) {
    return button(rect, GuiContent{std::string(text), nullptr});
}

bool Gui::button(GuiRect rect, const TexturePtr& picture) {
    return handleButton(rect, GuiDrawCommand::Kind::PictureButton, GuiContent{{}, picture});
}

bool Gui::button(GuiRect rect, const GuiContent& content) {
    return handleButton(rect,
                        content.image && content.text.empty() ? GuiDrawCommand::Kind::PictureButton
                                                              : GuiDrawCommand::Kind::Button,
                        content);
}

bool Gui::handleButton(GuiRect rect, GuiDrawCommand::Kind kind, const GuiContent& content) {
    const ControlId id = nextId();
    bool clicked = false;
    switch (event_.type) {
        case GuiEventType::MouseDown:
            if (enabled_ && rect.contains(event_.mousePosition)) {
                hot_ = id;
                event_.use();
            }
            break;
        case GuiEventType::MouseUp:
            if (hot_ == id) {
                hot_ = {nullptr, -1};
                event_.use();
                clicked = rect.contains(event_.mousePosition);
            }
            break;
        case GuiEventType::MouseDrag:
            if (hot_ == id) event_.use();
            break;
        case GuiEventType::Repaint: {
            GuiDrawCommand c = command(kind, rect, content, skin_.button);
            c.pressed = hot_ == id;
            c.takesInput = enabled_;
            draw(std::move(c));
            break;
        }
        default:
            break;
    }
    return clicked;
}

}  // namespace engine
