// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/parents_page.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "data/names_table.h"
#include "engine/engine.h"
#include "language/translations.h"
#include "layout/screen.h"
#include "menu/menu_sizes.h"

namespace game {

namespace {
using namespace menu_sizes;
using engine::PlaySetting;

// The rows fill y 0.15 to 0.88 of the screen, clear of the exit button below;
// the header lies above them.
constexpr float kHeaderTop = 0.03f;
constexpr float kRowsTop = 0.15f;
constexpr float kRowsBottom = 0.88f;
// Left to right: the setting's name from x 0.06 to 0.58, its control from 0.62
// to 0.94; a right-to-left language mirrors both.
constexpr float kNameStart = 0.06f;
constexpr float kNameEnd = 0.58f;
constexpr float kControlStart = 0.62f;
constexpr float kControlEnd = 0.94f;
// The note under a name (why it is fixed) is this much of the row's height.
constexpr float kNoteShare = 0.4f;

// The words of each row.
const char* rowName(PlaySetting setting) {
    switch (setting) {
        case PlaySetting::Sound:
            // TRANSLATORS: the parents' page: whether the animals' calls and their spoken names are heard
            return N_("Sound of calls and names");
        case PlaySetting::Volume:
            // TRANSLATORS: the parents' page: how loud the calls and names are
            return N_("Volume");
        case PlaySetting::NamesSpoken:
            // TRANSLATORS: the parents' page: whether an opened card says the animal's name
            return N_("Names spoken");
        case PlaySetting::Spin:
            // TRANSLATORS: the parents' page: whether the globe turns by itself
            return N_("Globe turns by itself");
        case PlaySetting::ReducedMotion:
            // TRANSLATORS: the parents' page: no spin, and cards appear at once instead of flying
            return N_("Less motion");
        case PlaySetting::LanguageLocked:
            // TRANSLATORS: the parents' page: the child cannot change the language
            return N_("Language locked");
        case PlaySetting::Links:
            // TRANSLATORS: the parents' page: whether web pages may open in the browser
            return N_("Links to web pages");
        case PlaySetting::Ads:
            // TRANSLATORS: the parents' page: whether ads may be shown
            return N_("Ads");
    }
    return "";
}

}  // namespace

bool ParentsPage::rightToLeft() const {
    return data::isRightToLeftStoredRow(painter_.pass().language);
}

engine::SettingHold ParentsPage::hold(PlaySetting setting) const {
    const engine::PlaySettingsKeeper* keeper = painter_.engine().services().settingsKeeper;
    return keeper ? keeper->hold(setting) : engine::SettingHold::User;
}

void ParentsPage::change(PlaySetting setting, int value) {
    engine::Engine& e = painter_.engine();
    // A press that changes nothing (the volume's plus at 100) writes nothing.
    engine::PlaySettings wanted = e.services().settings;
    engine::setSettingValue(wanted, setting, value);
    if (engine::settingValue(wanted, setting) == engine::settingValue(e.services().settings, setting)) return;
    if (engine::PlaySettingsKeeper* keeper = e.services().settingsKeeper) {
        if (!keeper->choose(setting, value)) return;
    } else {
        engine::setSettingValue(e.services().settings, setting, value);
    }
    e.emit("setting",
           engine::Json::object({{"key", engine::settingName(setting)},
                                 {"value", engine::settingValue(e.services().settings, setting)}}));
}

void ParentsPage::draw() {
    engine::Gui& gui = painter_.engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = painter_.textScale();
    skin.font = painter_.def().font;
    engine::GuiIdScope page(gui, "parents-page");

    painter_.drawBoxBackground(kHeaderFontBase);
    // The exit button first, so that it takes its press before the rows.
    if (painter_.boxExitButton()) {
        close();
        return;
    }

    // TRANSLATORS: the heading of the parents' page, which opens behind the parent gate
    const std::string header = painter_.tr("Settings for grown-ups");
    engine::GuiStyleScope headerStyle(gui);
    headerStyle.set(skin.label.alignment, engine::TextAnchor::MiddleCenter);
    const engine::GuiRect headerRect =
        painter_.rectFromViewport(kNameStart, kHeaderTop, kControlEnd, kRowsTop - 0.01f);
    skin.label.fontSize = gui.fitLabelFontSize(headerRect, header, scaledSize(kHeaderFontBase, s));
    gui.label(headerRect, header);
    headerStyle.restore();

    std::vector<PlaySetting> settings(std::begin(engine::kPlaySettings), std::end(engine::kPlaySettings));
    if (!painter_.def().offersAds)
        settings.erase(std::remove(settings.begin(), settings.end(), PlaySetting::Ads), settings.end());
    // The rows end above the exit button, so that no control lies under it.
    const float height = painter_.pass().screenHeight;
    const float rowsTop = kRowsTop * height;
    const float rowsBottom =
        std::min(kRowsBottom * height, painter_.exitButtonRect().y - std::max(4.0f, 0.01f * height));
    // One column of rows where each row is a finger's height; on a lower screen
    // (a phone held sideways) two columns of half as many, taller rows. A
    // right-to-left language starts at the right.
    const size_t columns =
        (rowsBottom - rowsTop) / static_cast<float>(settings.size()) < kTouchTarget ? 2 : 1;
    const size_t perColumn = (settings.size() + columns - 1) / columns;
    const float rowHeight = (rowsBottom - rowsTop) / static_cast<float>(perColumn);
    const float columnWidth = painter_.pass().screenWidth / static_cast<float>(columns);
    const bool mirrored = rightToLeft();
    std::vector<RowLayout> rows;
    for (size_t i = 0; i < settings.size(); ++i) {
        const size_t column = mirrored ? columns - 1 - i / perColumn : i / perColumn;
        const engine::GuiRect row{columnWidth * static_cast<float>(column),
                                  rowsTop + rowHeight * static_cast<float>(i % perColumn), columnWidth,
                                  rowHeight};
        rows.push_back(layoutRow(settings[i], row));
    }
    // Every name at one size, and every note: the largest at which all of them fit.
    int nameFont = scaledSize(kBodyFontBase, s);
    int noteFont = scaledSize(kStripFontBase, s);
    for (const RowLayout& row : rows) {
        nameFont = std::min(nameFont, gui.fitLabelFontSize(row.nameRect, row.name, nameFont));
        if (!row.note.empty())
            noteFont = std::min(noteFont, gui.fitLabelFontSize(row.noteRect, row.note, noteFont));
    }
    for (const RowLayout& row : rows) drawRow(row, nameFont, noteFont);

    // Nothing under the page reacts to a press on it.
    engine::GuiEvent& event = gui.currentEvent();
    if (event.type == engine::GuiEventType::MouseDown || event.type == engine::GuiEventType::MouseUp ||
        event.type == engine::GuiEventType::MouseDrag)
        event.use();
}

ParentsPage::RowLayout ParentsPage::layoutRow(PlaySetting setting, const engine::GuiRect& row) const {
    const bool mirrored = rightToLeft();
    auto across = [&](float start, float end) {
        // The share of the row's width from `start` to `end`, mirrored for a right-to-left language.
        const float x0 = mirrored ? 1 - end : start;
        return std::pair<float, float>{row.x + x0 * row.width, (end - start) * row.width};
    };
    const auto [nameX, nameWidth] = across(kNameStart, kNameEnd);
    const auto [controlX, controlWidth] = across(kControlStart, kControlEnd);

    RowLayout layout;
    layout.setting = setting;
    layout.hold = hold(setting);
    layout.name = painter_.tr(rowName(setting));
    if (layout.hold == engine::SettingHold::School) {
        // TRANSLATORS: the parents' page: a setting that the computer's own settings file (a school's, say)
        // fixes, which cannot be changed here
        layout.note = painter_.tr("Locked on this computer");
    } else if (layout.hold == engine::SettingHold::CommandLine) {
        // TRANSLATORS: the parents' page: a setting given when the app was started; it holds until changed
        // here
        layout.note = painter_.tr("Set at start-up");
    }
    // The name, with the note under it where there is one.
    const float noteHeight = layout.note.empty() ? 0 : kNoteShare * row.height;
    layout.nameRect = {nameX, row.y, nameWidth, row.height - noteHeight};
    layout.noteRect = {nameX, row.y + row.height - noteHeight, nameWidth, noteHeight};
    // The control: a finger's height at least, centred in the row.
    const float height = std::min(row.height, std::max(kTouchTarget, 0.7f * row.height));
    layout.control = {controlX, row.y + (row.height - height) / 2, controlWidth, height};
    return layout;
}

void ParentsPage::drawRow(const RowLayout& row, int nameFont, int noteFont) {
    engine::Gui& gui = painter_.engine().gui();
    engine::GuiSkin& skin = gui.skin();
    engine::GuiIdScope scope(gui, engine::settingName(row.setting));
    engine::GuiStyleScope style(gui);

    // A right-to-left text starts at the right of its rectangle on its own.
    style.set(skin.label.alignment, engine::TextAnchor::MiddleLeft);
    skin.label.fontSize = nameFont;
    gui.label(row.nameRect, row.name);
    if (!row.note.empty()) {
        style.set(skin.label.alignment, engine::TextAnchor::UpperLeft);
        skin.label.fontSize = noteFont;
        gui.label(row.noteRect, row.note);
    }

    const bool takesInput = row.hold != engine::SettingHold::School;
    if (row.setting == PlaySetting::Volume) {
        drawVolume(row.control, takesInput);
    } else {
        drawSwitch(row.setting, row.control, takesInput);
    }
}

void ParentsPage::drawSwitch(PlaySetting setting, const engine::GuiRect& rect, bool takesInput) {
    engine::Gui& gui = painter_.engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const bool on = engine::settingValue(painter_.engine().services().settings, setting) != 0;
    std::string text;
    if (on) {
        // TRANSLATORS: the parents' page: a setting's button while the setting is on (a press turns it off)
        text = painter_.tr("On");
    } else {
        // TRANSLATORS: the parents' page: a setting's button while the setting is off (a press turns it on)
        text = painter_.tr("Off");
    }
    engine::GuiStyleScope style(gui);
    style.enabled(takesInput);
    // An "on" stands out like the current language in its box: white letters on the bold button.
    style.contentColor(on ? engine::kWhite : kBoxText);
    style.set(skin.button.fontSize,
              gui.fitButtonFontSize(rect, text, scaledSize(kBodyFontBase, painter_.textScale())));
    style.set(skin.button.alignment, engine::TextAnchor::MiddleCenter);
    if (gui.button(rect, text)) change(setting, on ? 0 : 1);
}

void ParentsPage::drawVolume(const engine::GuiRect& rect, bool takesInput) {
    engine::Gui& gui = painter_.engine().gui();
    engine::GuiSkin& skin = gui.skin();
    const float s = painter_.textScale();
    const int volume = painter_.engine().services().settings.volume;
    // Softer, the value, louder; mirrored for a right-to-left language.
    const float side = std::min(rect.width / 3, std::max(kTouchTarget, rect.height));
    const engine::GuiRect first{rect.x, rect.y, side, rect.height};
    const engine::GuiRect last{rect.x + rect.width - side, rect.y, side, rect.height};
    const engine::GuiRect value{rect.x + side, rect.y, rect.width - 2 * side, rect.height};
    const bool mirrored = rightToLeft();
    const engine::GuiRect softer = mirrored ? last : first;
    const engine::GuiRect louder = mirrored ? first : last;

    engine::GuiStyleScope style(gui);
    style.set(skin.label.alignment, engine::TextAnchor::MiddleCenter);
    style.set(skin.button.alignment, engine::TextAnchor::MiddleCenter);
    const std::string number = std::to_string(volume);
    skin.label.fontSize = gui.fitLabelFontSize(value, number, scaledSize(kBodyFontBase, s));
    gui.label(value, number);

    style.enabled(takesInput);
    style.contentColor(kBoxText);
    skin.button.fontSize = scaledSize(kBodyFontBase, s);
    if (gui.button(softer, "\u2212")) change(PlaySetting::Volume, std::max(0, volume - kVolumeStep));
    if (gui.button(louder, "+")) change(PlaySetting::Volume, std::min(100, volume + kVolumeStep));
}

namespace {

// 0 outside [a, b], 1 well inside, a soft edge one pixel wide.
float band(float x, float a, float b) {
    return std::clamp(x - a + 0.5f, 0.0f, 1.0f) * std::clamp(b - x + 0.5f, 0.0f, 1.0f);
}

}  // namespace

engine::TexturePtr makeGearPicture(int size) {
    auto t = engine::blankPicture("parents-page-gear", size, size);
    const float c = static_cast<float>(size) / 2;
    const float disc = c - 1;
    // The gear: eight teeth around a ring with a hole, in the strip's deep blue.
    const float toothOuter = disc * 0.78f;
    const float rim = disc * 0.58f;
    const float hole = disc * 0.24f;
    constexpr int kTeeth = 8;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c;
            const float dy = static_cast<float>(y) + 0.5f - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dy, dx);
            // A tooth where the cosine of the teeth's angle is high: square-ish teeth.
            const bool tooth = std::cos(static_cast<float>(kTeeth) * angle) > -0.1f;
            const float gear = band(r, hole, tooth ? toothOuter : rim);
            const float light = band(r, 0, disc);
            // Light disc (over 4.5:1 against the gear), the gear drawn over it.
            const float red = 0.95f + (kStripText.r - 0.95f) * gear;
            const float green = 0.95f + (kStripText.g - 0.95f) * gear;
            const float blue = 0.97f + (kStripText.b - 0.97f) * gear;
            engine::setPixel(*t, x, y, red, green, blue, light);
        }
    }
    return t;
}

}  // namespace game
