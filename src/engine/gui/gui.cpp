// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/gui/gui.h"

#include <algorithm>

namespace engine {

namespace {

// FNV-1a over the bytes, continuing from `seed`.
std::uint64_t hashBytes(std::uint64_t seed, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        seed ^= bytes[i];
        seed *= 1099511628211ull;
    }
    return seed;
}

constexpr std::uint64_t kHashStart = 14695981039346656037ull;

}  // namespace

void Gui::pushId(std::string_view label) {
    const std::uint64_t top = idStack_.empty() ? kHashStart : idStack_.back();
    idStack_.push_back(hashBytes(top ^ 0x5bd1e995u, label.data(), label.size()));
}

void Gui::popId() {
    // The script's own scope stays until its hook ends.
    if (idStack_.size() > 1) idStack_.pop_back();
}

Gui::ControlId Gui::nextId(std::string_view label) {
    const std::uint64_t top = idStack_.empty() ? kHashStart : idStack_.back();
    const std::uint64_t base = hashBytes(top, label.data(), label.size());
    auto entry = std::find_if(labelsSeen_.begin(), labelsSeen_.end(),
                              [base](const auto& e) { return e.first == base; });
    if (entry == labelsSeen_.end()) entry = labelsSeen_.insert(entry, {base, 0});
    const int seen = entry->second++;
    const ControlId id = hashBytes(base, &seen, sizeof seen);
    return id == kNoControl ? 1 : id;
}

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
    if (event.type == GuiEventType::MouseDown) hot_ = kNoControl;
    if (repaint_) drawList_.commands.clear();
}

void Gui::beginScript(const void* script, int depth) {
    script_ = script;
    depth_ = depth;
    idStack_.assign(1, hashBytes(kHashStart, &script, sizeof script));
    labelsSeen_.clear();
    contentColor_ = kWhite;
    enabled_ = true;
}

int Gui::endScript() {
    script_ = nullptr;
    return depth_;
}

void Gui::endPass() {
    // A release ends every press, also one whose button was not drawn again.
    if (passType_ == GuiEventType::MouseUp) hot_ = kNoControl;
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
    draw(command(GuiDrawCommand::Kind::Box, rect, content, style));
}

void Gui::label(GuiRect rect, std::string_view text) {
    label(rect, GuiContent{std::string(text), nullptr});
}

void Gui::label(GuiRect rect, const GuiContent& content) {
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
    const ControlId id = nextId(!content.text.empty() ? std::string_view(content.text)
                                : content.image       ? std::string_view(content.image->name)
                                                      : std::string_view());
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
                hot_ = kNoControl;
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
