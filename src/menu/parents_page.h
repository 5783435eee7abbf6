// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parents' page, behind the parent gate: the sound of calls and names and
// its volume, the spoken names, the globe's spin, calmer motion, the language
// lock, links out and (in a build with ads) the ads. Each change takes effect
// at once and is kept through the engine's settings keeper. A setting the
// school's file locks is shown but cannot be changed, and says why; one given
// on the command line says that it was set when the app was started.

#include <string>

#include "engine/gui/draw_list.h"
#include "engine/services/play_settings.h"
#include "engine/texture.h"
#include "menu/box_painter.h"

namespace game {

class ParentsPage {
public:
    // The volume's buttons step by this much.
    static constexpr int kVolumeStep = 10;

    explicit ParentsPage(BoxPainter& painter) : painter_(painter) {}

    bool isOpen() const { return open_; }
    void open() { open_ = true; }
    void close() { open_ = false; }

    // Draws the open page over the whole screen; it takes every press on it.
    void draw();

private:
    // One setting's row: its name, why it is fixed (where it is), and its control.
    struct RowLayout {
        engine::PlaySetting setting{};
        engine::SettingHold hold{};
        std::string name, note;  // note: "" where the page may change the setting
        engine::GuiRect nameRect, noteRect, control;
    };
    RowLayout layoutRow(engine::PlaySetting setting, const engine::GuiRect& row) const;
    void drawRow(const RowLayout& row, int nameFont, int noteFont);
    void drawSwitch(engine::PlaySetting setting, const engine::GuiRect& rect, bool takesInput);
    void drawVolume(const engine::GuiRect& rect, bool takesInput);
    // Applies and keeps a change, and writes it to the trace.
    void change(engine::PlaySetting setting, int value);
    engine::SettingHold hold(engine::PlaySetting setting) const;
    bool rightToLeft() const;

    BoxPainter& painter_;
    bool open_ = false;
};

// The gear of the strip's button to the parents' page: a dark gear on a light
// disc, size x size pixels.
engine::TexturePtr makeGearPicture(int size);

}  // namespace game
