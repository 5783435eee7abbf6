// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/frame_capture.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine::gl {

// Copies the framebuffer into memory as top-down opaque pixels and saves such a buffer as a PNG,
// with both sides sharing a layout of four bytes per pixel and no padding between rows.
std::vector<std::uint8_t> readFrame(int width, int height) {
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    // With an alignment of 8, an odd width would pad each row by 4 bytes and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom; a picture file from the top.
    std::vector<std::uint8_t> out(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        // For a height of 3, output row 0 comes from source row 2.
        const auto src = bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes) * (height - 1 - y);
        std::copy(src, src + static_cast<std::ptrdiff_t>(rowBytes),
                  out.begin() + static_cast<std::ptrdiff_t>(rowBytes) * y);
    }
    // Blending leaves partial alpha in the framebuffer; the screen shows it opaque.
    for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error) {
    // A buffer of the wrong size would make the encoder read past its end. `error` must not be
    // null, as failures write to it unchecked.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        *error = "no frame to write to " + path;
        return false;
    }
    // Cleared so that the message cannot quote a stale error from an earlier call.
    errno = 0;
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        *error = "cannot write the screenshot " + path +
                 (errno != 0 ? std::string(": ") + std::strerror(errno) : "");
        return false;
    }
    return true;
}

}  // namespace engine::gl
