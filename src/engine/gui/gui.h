// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The immediate-mode GUI. Scripts call controls in their GUI hook; the engine runs
// one pass per input event of the frame and then one repaint pass. Controls take
// events in the order they are called; the repaint pass records a draw list.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // The id stack. A button's id is the hash of its label (its text, else its
    // picture's name) within the scope on top, and of how many buttons of that
    // label came before it there; so a button keeps its id from the pass of a
    // press to the pass of the release however many controls before it came or
    // went. Each script's hook starts with a scope of its own.
    void pushId(std::string_view label);
    void popId();

    void box(GuiRect rect, const GuiContent& content, const GuiStyle& style);
    void label(GuiRect rect, std::string_view text);
    void label(GuiRect rect, const GuiContent& content);
    // True in the pass of the release that completes a press this button took.
    bool button(GuiRect rect, const GuiContent& content);
    bool button(GuiRect rect, std::string_view text);
    bool button(GuiRect rect, const TexturePtr& picture);

    // A place that takes the keyboard focus as a button does (a card on the
    // globe, a link): true in the pass of the Enter or Space that presses it.
    // It takes part only while the GUI is enabled, like a button's press.
    bool focusTarget(GuiRect rect, std::string_view label);
    // The next button or focus target takes the focus when the focused item has
    // gone (a box that opens puts the ring on its current entry).
    void preferFocus() { preferNext_ = true; }

    // The keyboard focus. Tab (Shift+Tab) shows the ring and moves it through
    // the buttons and focus targets of the last repaint in their drawing
    // order, the arrows move it to the nearest one in their direction, Enter
    // or Space presses the focused one; a press of the pointer hides it.
    struct FocusView {
        bool shown = false;
        std::uint64_t item = 0;  // which item holds it (two entries may have the same label)
        std::string label;       // the focused item's label (its text, else its picture's name)
        GuiRect rect;
        friend bool operator==(const FocusView&, const FocusView&) = default;
    };
    FocusView focus() const;
    bool focusShown() const { return focusShown_; }
    void hideFocus() {
        focusShown_ = false;
        placeFirst_ = false;
    }
    // The screen's size in GUI pixels (the engine sets it each frame): the
    // ring's first place is the item nearest its middle.
    void setScreenSize(Vec2 size) { screen_ = size; }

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
    using ControlId = std::uint64_t;
    static constexpr ControlId kNoControl = 0;
    struct FocusItem {
        ControlId id;
        GuiRect rect;
        std::string label;
    };
    ControlId nextId(std::string_view label);
    // A key that moves the focus (in its key-down pass); true when it did.
    bool moveFocus(const GuiEvent& event);
    // In a repaint pass: the item takes part in the focus; in a key-down
    // pass: true when Enter or Space presses it.
    bool takeFocusItem(ControlId id, GuiRect rect, std::string_view label);
    // After a repaint pass: the focus follows its item, or moves when it has gone.
    void settleFocus();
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
    std::vector<std::uint64_t> idStack_;  // the seeds of the open scopes
    // Per label and scope: how many so far. A script draws a few dozen controls
    // at most, so a flat list searched in order beats a hash map, whose clear
    // at every script's start wiped its buckets and freed its nodes.
    std::vector<std::pair<std::uint64_t, int>> labelsSeen_;
    ControlId hot_ = kNoControl;         // the button that took the press
    std::vector<FocusItem> focusItems_;  // the items of the repaint pass being drawn
    std::vector<FocusItem> shownItems_;  // those of the last repaint pass
    ControlId focused_ = kNoControl;
    FocusItem focusedItem_{kNoControl, {}, {}};  // where it was last drawn
    ControlId preferred_ = kNoControl;           // asked for the focus in the last repaint
    bool preferNext_ = false;
    bool focusShown_ = false;
    bool placeFirst_ = false;  // Tab showed the ring: it takes its place after the repaint
    bool placeLast_ = false;   // ... on the last item (Shift+Tab)
    Vec2 screen_{0, 0};
    GuiDrawList drawList_;
};

// A scope of the id stack for as long as it lives.
class GuiIdScope {
public:
    GuiIdScope(Gui& gui, std::string_view label) : gui_(gui) { gui_.pushId(label); }
    ~GuiIdScope() { gui_.popId(); }
    GuiIdScope(const GuiIdScope&) = delete;
    GuiIdScope& operator=(const GuiIdScope&) = delete;

private:
    Gui& gui_;
};

// Changes to the GUI's style for as long as it lives: each one made through it
// is undone when it ends, the last first, also when a control throws.
class GuiStyleScope {
public:
    explicit GuiStyleScope(Gui& gui) : gui_(gui) {}
    ~GuiStyleScope() { restore(); }
    // Undoes the changes now (the scope then holds none).
    void restore() {
        for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) (*undo)();
        undo_.clear();
    }
    GuiStyleScope(const GuiStyleScope&) = delete;
    GuiStyleScope& operator=(const GuiStyleScope&) = delete;

    // Sets a field of the skin (`gui.skin().label.wordWrap`, ...).
    template <class T>
    GuiStyleScope& set(T& field, T value) {
        undo_.push_back([&field, old = field] { field = old; });
        field = std::move(value);
        return *this;
    }
    GuiStyleScope& contentColor(Color color) {
        undo_.push_back([this, old = gui_.contentColor()] { gui_.setContentColor(old); });
        gui_.setContentColor(color);
        return *this;
    }
    GuiStyleScope& enabled(bool on) {
        undo_.push_back([this, old = gui_.enabled()] { gui_.setEnabled(old); });
        gui_.setEnabled(on);
        return *this;
    }

private:
    Gui& gui_;
    std::vector<std::function<void()>> undo_;
};

}  // namespace engine
