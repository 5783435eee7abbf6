// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parent gate in front of everything that leaves the app or shows the
// privacy statement: a grown-up presses and holds the ring for three seconds
// while it fills. Taps, short presses and presses beside the ring do nothing,
// and letting go (or sliding off the ring) empties it again, so a small child
// tapping at the screen does not get through; no reading is needed. From the
// keyboard, Enter or Space held down while the focus ring is on the ring holds
// it the same way.

#include <array>

#include "engine/gui/draw_list.h"
#include "engine/gui/gui_event.h"
#include "engine/input.h"
#include "engine/texture.h"

namespace game {

class ParentGate {
public:
    static constexpr double kHoldSeconds = 3.0;
    static constexpr int kRingSteps = 24;  // the ring's picture changes in this many steps

    enum class Result { Waiting, Passed };

    bool isOpen() const { return open_; }
    void open();
    void close();

    // Handles the pass's pointer event for a ring in `ring` at engine time `clock`:
    // a press on the ring starts the hold, a release or a slide off it ends it.
    // While the gate is open every pointer event is used, so nothing under it
    // sees one. Passed once the ring has been held for kHoldSeconds (the gate
    // is then closed).
    Result handle(engine::GuiEvent& event, const engine::GuiRect& ring, double clock);

    // The keyboard's part of a pass, after handle(): `pressedBy` is the key
    // (Enter or Space) that pressed the ring in this pass while the focus ring
    // was on it, or null; `focused` whether the focus ring is on the ring now;
    // `held` whether a key is down now. A press starts the hold unless one is
    // going on; a hold the keyboard started ends when its key is let go or the
    // focus ring leaves the ring, as a finger's ends when it lifts or slides off.
    template <class KeyHeld>
    Result handleKeys(const engine::Key* pressedBy, bool focused, const KeyHeld& held, double clock) {
        if (!open_) return Result::Waiting;
        if (pressedBy && !holding_) {
            holding_ = true;
            holdStart_ = clock;
            holdKey_ = *pressedBy;
            byKey_ = true;
        }
        if (holding_ && byKey_ && (!focused || !held(holdKey_))) holding_ = false;
        return passIfHeldLongEnough(clock);
    }

    // 0 to 1: how full the ring is.
    double progress(double clock) const;
    bool holding() const { return holding_; }
    // Whole seconds left to hold, 1 to 3 (3 while not holding).
    int secondsLeft(double clock) const;

    // The ring's picture for the current progress.
    engine::TexturePtr ringPicture(double clock);

private:
    Result passIfHeldLongEnough(double clock);

    bool open_ = false;
    bool holding_ = false;
    bool byKey_ = false;  // the keyboard started the hold going on
    engine::Key holdKey_ = engine::Key::Enter;
    double holdStart_ = 0;
    std::array<engine::TexturePtr, kRingSteps + 1> rings_{};
};

// The ring filled clockwise from the top to `fraction` (0 to 1): a light track,
// a green arc and a soft shadow, size x size pixels.
engine::TexturePtr makeRingPicture(double fraction, int size);

}  // namespace game

// The names as the callers outside the game's folders still spell them.
using game::makeRingPicture;
using game::ParentGate;
