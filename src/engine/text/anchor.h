// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a text sits inside its rectangle: one of nine anchors.

namespace engine::text {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine::text
