// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A names-file item is a format text with no arguments: "{{" stands for "{" and
// "}}" for "}"; any other brace, a placeholder such as "{0}" included, is a
// format error.

#include <optional>
#include <string>
#include <string_view>

// The text with its doubled braces made single, or nothing when it holds a lone brace.
std::optional<std::string> formatNoArguments(std::string_view text);
