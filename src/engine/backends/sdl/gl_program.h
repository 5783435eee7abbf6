// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compiling and linking the renderer's ES 3.0 shader programs.

#include <string>
#include <string_view>

#include "engine/backends/sdl/gl_objects.h"

namespace engine::gl {

// Links a program from two ES 3.0 shader sources (each starts with `#version 300 es`);
// an empty program and the compiler's log in `error` when they do not build.
Program buildProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                     std::string* error);

// A uniform's location; -1 (which GL ignores) when the compiler dropped it.
inline GLint uniform(const Program& program, const char* name) {
    return glGetUniformLocation(program.id(), name);
}

}  // namespace engine::gl
