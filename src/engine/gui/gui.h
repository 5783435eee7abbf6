// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The immediate-mode GUI. Scripts call controls in their GUI hook; the engine runs
// one pass per input event of the frame and then one repaint pass. Controls take
// events in the order they are called; the repaint pass records a draw list.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/gui/draw_list.h"
#include "engine/gui/gui_event.h"
#include "engine/gui/gui_text.h"
#include "engine/text/anchor.h"
#include "engine/texture.h"

namespace engine {

namespace text {
class FontChain;
}

using text::TextAnchor;

struct GuiStyleState {
    TexturePtr background;
};

struct GuiStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 0;  // 0: the skin's default size
    bool wordWrap = true;
    // 0, or the size the text is placed at while its glyphs are drawn at
    // fontSize, each centred on its place there (see GuiDrawCommand::placementSize).
    int placementSize = 0;
    GuiStyleState normal;
};

struct GuiContent {
    std::string text;
    TexturePtr image;
};

struct GuiSkin {
    std::shared_ptr<const text::FontChain> font;  // null: the default font chain
    GuiStyle box;
    GuiStyle button;
    GuiStyle label;
};

class Gui {
public:
    static constexpr int kDefaultFontSize = 14;

    Gui();

    // For the scripts --------------------------------------------------------------
    GuiSkin& skin() { return skin_; }
    Color contentColor() const { return contentColor_; }
    void setContentColor(Color c) { contentColor_ = c; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    // The event of this pass (a control that takes it marks it used).
    GuiEvent& currentEvent() { return event_; }

    void box(GuiRect rect, const GuiContent& content, const GuiStyle& style);
    void label(GuiRect rect, std::string_view text);
    void label(GuiRect rect, const GuiContent& content);
    // True in the pass of the release that completes a press this button took.
    bool button(GuiRect rect, const GuiContent& content);
    bool button(GuiRect rect, std::string_view text);
    bool button(GuiRect rect, const TexturePtr& picture);

    // The font size at which `text` fits inside a label (or a text button) at
    // `rect` with the skin's font and the label (button) style's wrapping:
    // `fontSize` when it fits as it is, else the largest smaller size that does.
    int fitLabelFontSize(GuiRect rect, std::string_view text, int fontSize) const;
    int fitButtonFontSize(GuiRect rect, std::string_view text, int fontSize) const;
    // How `text` is laid out in a label at `rect` at `fontSize` with the skin's font and label style.
    GuiTextBounds measureLabel(GuiRect rect, std::string_view text, int fontSize) const;

    // For the engine ---------------------------------------------------------------
    void beginPass(const GuiEvent& event);
    // Before each script's hook: colour back to opaque white, enabled on.
    void beginScript(const void* script, int depth);
    // After the hook: the depth the script left set.
    int endScript();
    void endPass();
    // The draw list of the last repaint pass.
    const GuiDrawList& drawList() const { return drawList_; }
    bool repainting() const { return repaint_; }

private:
    using ControlId = std::pair<const void*, int>;
    ControlId nextId() { return {script_, controlIndex_++}; }
    bool handleButton(GuiRect rect, GuiDrawCommand::Kind kind, const GuiContent& content);
    // A control's command: its content in `style`, with the skin's font.
    GuiDrawCommand command(GuiDrawCommand::Kind kind, GuiRect rect, const GuiContent& content,
                           const GuiStyle& style) const;
    void draw(GuiDrawCommand c);

    GuiSkin skin_;
    Color contentColor_ = kWhite;
    bool enabled_ = true;
    int depth_ = 0;
    GuiEvent event_;
    GuiEventType passType_ = GuiEventType::Repaint;
    bool repaint_ = false;
    const void* script_ = nullptr;
    int controlIndex_ = 0;
    ControlId hot_{nullptr, -1};  // the button that took the press
    GuiDrawList drawList_;
};

}  // namespace engine
