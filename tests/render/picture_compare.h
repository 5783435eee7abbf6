// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing rendered frames with reference pictures within a tolerance, and
// keeping the reference pictures up to date on request.

#include <gtest/gtest.h>

#include <string>

#include "render_world.h"

namespace render_test {

struct Difference {
    int pixels = 0;    // pixels with a channel off by more than the allowed delta
    double share = 0;  // those pixels as a share of all
    int largest = 0;   // the largest channel difference seen
};

Difference compare(const Picture& actual, const Picture& expected, int channelDelta);

Picture loadPicture(const std::string& path, std::string* error);
bool savePicture(const std::string& path, const Picture& picture);

// Compares with tests/render/golden/<name>.png: at most `maxShare` of the pixels
// may differ by more than `channelDelta` in a channel. With GLOBE_UPDATE_GOLDEN=1
// in the environment the picture is written as the new reference instead. On a
// mismatch the frame and a difference picture are written to the working folder.
::testing::AssertionResult matchesGolden(const Picture& actual, const std::string& name,
                                         int channelDelta = 24, double maxShare = 0.01);

}  // namespace render_test
