// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the drawn frame back from the GPU and writing it as a PNG.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

// The current framebuffer's pixels as opaque RGBA8, top row first.
std::vector<std::uint8_t> readFrame(int width, int height);

// Writes RGBA8 pixels (top row first) as a PNG; false with a message when it cannot.
bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error);

}  // namespace engine::gl
