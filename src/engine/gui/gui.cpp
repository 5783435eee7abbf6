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

void Gui::draw(GuiDrawCommand command) {
    if (!repaint_) return;
    command.color = contentColor_;
    command.font = skin_.font.get();
    drawList_.commands.push_back(std::move(command));
}

void Gui::box(GuiRect rect, const GuiContent& content, const GuiStyle& style) {
    nextId();
    GuiDrawCommand c;
    c.kind = GuiDrawCommand::Kind::Box;
    c.rect = rect;
    c.text = content.text;
    c.picture = content.image;
    c.background = style.normal.background;
    c.fontSize = style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
    c.anchor = static_cast<int>(style.alignment);
    c.wrap = style.wordWrap;
    draw(std::move(c));
}

void Gui::label(GuiRect rect, std::string_view text) { label(rect, GuiContent{std::string(text), nullptr}); }

void Gui::label(GuiRect rect, const GuiContent& content) {
    nextId();
    GuiDrawCommand c;
    c.kind = GuiDrawCommand::Kind::Label;
    c.rect = rect;
    c.text = content.text;
    c.picture = content.image;
    c.background = skin_.label.normal.background;
    c.fontSize = skin_.label.fontSize > 0 ? skin_.label.fontSize : kDefaultFontSize;
    c.anchor = static_cast<int>(skin_.label.alignment);
    c.wrap = skin_.label.wordWrap;
    draw(std::move(c));
}

int Gui::fitLabelFontSize(GuiRect rect, std::string_view text, int fontSize) const {
    const text::FontChain* chain = fontForText(skin_.font.get());
    if (chain == nullptr) return fontSize;
    return fittingFontSize(*chain, text, fontSize, textArea(GuiDrawCommand::Kind::Label, rect),
                           skin_.label.wordWrap);
}

GuiTextBounds Gui::measureLabel(GuiRect rect, std::string_view text, int fontSize) const {
    GuiDrawCommand c;
    c.kind = GuiDrawCommand::Kind::Label;
    c.rect = rect;
    c.text = std::string(text);
    c.fontSize = fontSize;
    c.anchor = static_cast<int>(skin_.label.alignment);
    c.wrap = skin_.label.wordWrap;
    c.font = skin_.font.get();
    return layoutControlText(c);
}

int Gui::fitButtonFontSize(GuiRect rect, std::string_view text, int fontSize) const {
    const text::FontChain* chain = fontForText(skin_.font.get());
    if (chain == nullptr) return fontSize;
    return fittingFontSize(*chain, text, fontSize, textArea(GuiDrawCommand::Kind::Button, rect),
                           skin_.button.wordWrap);
}

bool Gui::button(GuiRect rect, std::string_view text) { return button(rect, GuiContent{std::string(text), nullptr}); }

bool Gui::button(GuiRect rect, const TexturePtr& picture) {
    return handleButton(rect, GuiDrawCommand::Kind::PictureButton, GuiContent{{}, picture});
}

bool Gui::button(GuiRect rect, const GuiContent& content) {
    return handleButton(rect, content.image && content.text.empty() ? GuiDrawCommand::Kind::PictureButton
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
            GuiDrawCommand c;
            c.kind = kind;
            c.rect = rect;
            c.text = content.text;
            c.picture = content.image;
            c.background = skin_.button.normal.background;
            c.fontSize = skin_.button.fontSize > 0 ? skin_.button.fontSize : kDefaultFontSize;
            c.anchor = static_cast<int>(skin_.button.alignment);
            c.wrap = skin_.button.wordWrap;
            c.pressed = hot_ == id;
            draw(std::move(c));
            break;
        }
        default: break;
    }
    return clicked;
}

}  // namespace engine
