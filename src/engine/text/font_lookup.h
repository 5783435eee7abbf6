// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Installed fonts found through fontconfig by family and style, so that the app
// and its pack name faces ("Noto Sans", "Bold") instead of file paths.

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/font_chain.h"

namespace engine::text {

// The installed face whose family (any of its names) and style are these, as
// fontconfig lists it; nullopt when there is none (no fallback to another family).
std::optional<FaceFile> findFace(const std::string& family, const std::string& style);

// A face as the pack's font lists name it: "family<TAB>style".
std::string faceReference(std::string_view family, std::string_view style);
// The family and style of such a line; false when the line is not one.
bool parseFaceReference(std::string_view line, std::string* family, std::string* style);

}  // namespace engine::text
