// SPDX-License-Identifier: GPL-3.0-or-later
// The web build talks to WebGL 2 through the browser's OpenGL ES 3.0 headers
// instead of libepoxy. These stand-ins answer the two questions that the
// window asks libepoxy: WebGL 2 is OpenGL ES, version 3.0.
#pragma once
#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() {
    return false;
}
inline int epoxy_gl_version() {
    return 30;
}
