#pragma once
// A names-file item read from the file system is a format text with no
// arguments: "{{" stands for "{" and "}}" for "}"; any other brace, a placeholder
// such as "{0}" included, is a format error (std::invalid_argument).

#include <string>
#include <string_view>

std::string formatNoArguments(std::string_view text);
