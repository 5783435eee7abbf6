// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base sizes of the controller's menu in pixels, scaled by the text scale: the
// bottom strip, and the credits, language, parent-gate and privacy boxes.

#include "engine/math.h"

namespace menu_sizes {

inline constexpr int kStripFontBase = 20;     // the bottom strip's buttons and the privacy link
inline constexpr int kExitFontBase = 15;      // a box's exit button
inline constexpr int kBodyFontBase = 25;      // a box's text: the credits, the privacy statement ...
inline constexpr int kBodyOffsetBase = 90;    // ... and its distance below the box's top
inline constexpr int kHeaderFontBase = 30;    // a box's header: the language box's, the gate's request ...
inline constexpr int kHeaderOffsetBase = 85;  // ... and its distance below the box's top
inline constexpr int kLanguageEntryFontBase = 30;  // the language buttons
inline constexpr int kGateCountdownFontBase = 60;  // the seconds left in the gate's ring

// The colour of the boxes' texts.
inline constexpr engine::Color kBoxText{0, 0, 1, 1};

}  // namespace menu_sizes
