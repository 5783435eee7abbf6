/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The desktop links Debian's libstb; the web build compiles the parts it uses. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
