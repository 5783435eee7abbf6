// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/gl_program.h"

#include <vector>

namespace engine::gl {
namespace {

// Builds a GL program from two shader sources and reports failures as text. buildProgram runs both
// stages through compile, links them, and prefixes a failing log with the program's name and the
// step that broke. A failure comes back as an empty Program, and `error` is written only then, so
// it must point to a string. infoLog asks for the log's length first, then fetches that many
// characters.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length counts the terminating null, so 1 still means an empty log.
    if (length <= 1) return {};
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

// Compiles one stage; 0 and the log in `error` on failure.
GLuint compile(GLenum stage, std::string_view source, std::string* error) {
    const GLuint shader = glCreateShader(stage);
    const GLchar* text = source.data();
    // A string_view need not end in a null, so GL is given the length.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    // Starts as failed, so a query that writes nothing counts as a failure.
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        *error = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Program buildProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                     std::string* error) {
    std::string log;
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, &log);
    if (vs == 0) {
        *error = std::string(name) + " vertex shader: " + log;
        return Program();
    }
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, &log);
    if (fs == 0) {
        // The stage is a bare GL name here, so this early return has to free it.
        glDeleteShader(vs);
        *error = std::string(name) + " fragment shader: " + log;
        return Program();
    }
    Program program(glCreateProgram());
    glAttachShader(program.id(), vs);
    glAttachShader(program.id(), fs);
    glLinkProgram(program.id());
    // The program keeps what it needs; the stages can go now.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        *error = std::string(name) + " program: " + infoLog(program.id(), true);
        return Program();
    }
    return program;
}

}  // namespace engine::gl
