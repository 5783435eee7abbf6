// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/gui/gui.h"

#include <algorithm>

#include "engine/gui/focus.h"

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

// The focus ring: a thick bright yellow frame with a dark rim inside and out,
// so that it shows on the globe's dark oceans, its light ice and a white box.
constexpr Color kFocusRingColor{1.0f, 0.84f, 0.0f, 1.0f};
constexpr float kFocusRingGap = 4;  // between the item and the ring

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

// Runs immediate-mode controls: beginPass sets one event, beginScript and endScript bracket each
// script's calls, and endPass closes the pass. A control is identified by its script pointer and
// its position in that script's call order, so a press remembered in hot_ finds its button in
// later passes while the calls before that button stay the same in number. Input passes update
// hot_ and mark the event used, and the repaint pass turns the same calls into draw commands.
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
    if (event.type == GuiEventType::MouseDown) {
        hot_ = kNoControl;
        hideFocus();  // the pointer's user does not need the ring
    }
    if (event.type == GuiEventType::KeyDown && moveFocus(event)) event_.use();
    if (repaint_) {
        drawList_.commands.clear();
        focusItems_.clear();
        preferred_ = kNoControl;
        preferNext_ = false;
    }
}

bool Gui::moveFocus(const GuiEvent& event) {
    const std::vector<FocusItem>& items = shownItems_;
    const auto at =
        std::find_if(items.begin(), items.end(), [&](const FocusItem& i) { return i.id == focused_; });
    const auto focusOn = [&](const FocusItem& item) {
        focused_ = item.id;
        focusedItem_ = item;
    };
    if (event.key == Key::Tab) {
        if (!focusShown_) {
            // Places that take the focus only while the ring shows (the cards)
            // join in this frame's repaint: the ring takes its first place then.
            focusShown_ = true;
            placeFirst_ = at == items.end();
            placeLast_ = event.shift;
            return true;
        }
        if (items.empty()) return true;
        if (at == items.end()) {
            focusOn(event.shift ? items.back() : items.front());
        } else if (event.shift) {
            focusOn(at == items.begin() ? items.back() : *(at - 1));
        } else {
            focusOn(at + 1 == items.end() ? items.front() : *(at + 1));
        }
        return true;
    }
    FocusDirection direction;
    switch (event.key) {
        case Key::Left:
            direction = FocusDirection::Left;
            break;
        case Key::Right:
            direction = FocusDirection::Right;
            break;
        case Key::Up:
            direction = FocusDirection::Up;
            break;
        case Key::Down:
            direction = FocusDirection::Down;
            break;
        default:
            return false;
    }
    if (!focusShown_) return false;
    if (items.empty()) return true;
    std::vector<GuiRect> rects;
    for (const FocusItem& item : items)
        if (item.id != focused_) rects.push_back(item.rect);
    const int next = nearestInDirection(rects, focusedItem_.rect, direction);
    if (next < 0) return true;
    // `rects` leaves the focused item out: find the chosen one among the items.
    int seen = -1;
    for (const FocusItem& item : items) {
        if (item.id == focused_) continue;
        if (++seen == next) {
            focusOn(item);
            break;
        }
    }
    return true;
}

bool Gui::takeFocusItem(ControlId id, GuiRect rect, std::string_view label) {
    if (repaint_) {
        const bool preferred = preferNext_;
        preferNext_ = false;
        if (!enabled_) return false;
        if (preferred) preferred_ = id;
        focusItems_.push_back({id, rect, std::string(label)});
        return false;
    }
    if (event_.type != GuiEventType::KeyDown || !enabled_ || !focusShown_ || id != focused_) return false;
    if (event_.key != Key::Enter && event_.key != Key::Space) return false;
    event_.use();
    return true;
}

void Gui::settleFocus() {
    shownItems_ = focusItems_;
    // Tab goes in reading order: down the screen, and along a line from the left.
    std::stable_sort(shownItems_.begin(), shownItems_.end(), [](const FocusItem& a, const FocusItem& b) {
        const float ay = a.rect.y + a.rect.height / 2, by = b.rect.y + b.rect.height / 2;
        if (ay != by) return ay < by;
        return a.rect.x + a.rect.width / 2 < b.rect.x + b.rect.width / 2;
    });
    const auto at = std::find_if(shownItems_.begin(), shownItems_.end(),
                                 [&](const FocusItem& i) { return i.id == focused_; });
    const auto preferred = std::find_if(shownItems_.begin(), shownItems_.end(),
                                        [&](const FocusItem& i) { return i.id == preferred_; });
    if (placeFirst_ && !shownItems_.empty()) {
        // Tab showed the ring: on the entry that asks for it (a box's current
        // one), else (Shift+Tab) on the last item, else in the middle of the
        // screen, where the child looks.
        placeFirst_ = false;
        if (preferred != shownItems_.end()) {
            focusedItem_ = *preferred;
        } else if (placeLast_) {
            focusedItem_ = shownItems_.back();
        } else {
            std::vector<GuiRect> rects;
            for (const FocusItem& item : shownItems_) rects.push_back(item.rect);
            const GuiRect middle{screen_.x / 2, screen_.y / 2, 0, 0};
            focusedItem_ = shownItems_[static_cast<size_t>(nearestTo(rects, middle))];
        }
        focused_ = focusedItem_.id;
    } else if (at != shownItems_.end()) {
        focusedItem_ = *at;  // it follows its item (a card on the turning globe)
    } else if (focusShown_ && !shownItems_.empty()) {
        // The focused item has gone (under a box, behind the globe): the ring
        // moves to the item that asked for it, else to the nearest one.
        if (preferred != shownItems_.end()) {
            focusedItem_ = *preferred;
        } else {
            std::vector<GuiRect> rects;
            for (const FocusItem& item : shownItems_) rects.push_back(item.rect);
            focusedItem_ = shownItems_[static_cast<size_t>(nearestTo(rects, focusedItem_.rect))];
        }
        focused_ = focusedItem_.id;
    } else {
        return;
    }
    if (!focusShown_) return;
    GuiDrawCommand ring;
    ring.kind = GuiDrawCommand::Kind::FocusRing;
    const GuiRect r = focusedItem_.rect;
    // Around the item, but kept on the screen: a button at the screen's edge
    // would have the outer part of its ring cut off.
    float x0 = r.x - kFocusRingGap, y0 = r.y - kFocusRingGap;
    float x1 = r.x + r.width + kFocusRingGap, y1 = r.y + r.height + kFocusRingGap;
    if (screen_.x > 0 && screen_.y > 0) {
        x0 = std::max(x0, 0.0f);
        y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, screen_.x);
        y1 = std::min(y1, screen_.y);
    }
    ring.rect = {x0, y0, x1 - x0, y1 - y0};
    ring.color = kFocusRingColor;
    drawList_.commands.push_back(std::move(ring));
}

Gui::FocusView Gui::focus() const {
    FocusView view;
    view.shown = focusShown_;
    const bool present = std::any_of(shownItems_.begin(), shownItems_.end(),
                                     [&](const FocusItem& i) { return i.id == focused_; });
    if (focusShown_ && present) {
        view.item = focusedItem_.id;
        view.label = focusedItem_.label;
        view.rect = focusedItem_.rect;
    }
    return view;
}

bool Gui::focusTarget(GuiRect rect, std::string_view label) {
    return takeFocusItem(nextId(label), rect, label);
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
    if (repaint_) settleFocus();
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
    // The colour is read at the call, so changing it affects later controls and not those already
    // recorded.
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
    // A placement size above 0 would take precedence over fontSize in the layout, so it is cleared
    // to measure at the size asked for.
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
    const std::string_view label = !content.text.empty() ? std::string_view(content.text)
                                   : content.image       ? std::string_view(content.image->name)
                                                         : std::string_view();
    const ControlId id = nextId(label);
    bool clicked = takeFocusItem(id, rect, label);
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
