// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The renderer's GPU copies of pictures, keyed by Texture::rendererId: each is
// uploaded once (premultiplied, with mipmaps) on first use, and freed after the
// picture itself is gone or when it has not been drawn for a while (it is read
// again if it comes back).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/gl_objects.h"
#include "engine/backends/sdl/picture_uploads.h"
#include "engine/texture.h"

namespace engine {
class Log;
}

namespace engine::gl {

// The picture's key among renderers (assigned on first call; never 0).
std::uint32_t pictureKey(const engine::Texture& picture);

class TextureCache {
public:
    explicit TextureCache(Log& log);

    // The texture of a picture; one seen for the first time is filled by the
    // uploads that takeUploads() hands out. Plain white for null or bad data.
    GLuint get(const TexturePtr& picture);
    GLuint white() const { return white_.id(); }
    // The uploads of the pictures first seen since the last call.
    void takeUploads(std::vector<PictureUpload>& uploads);
    // Frees the textures of pictures that no longer exist or were not drawn in
    // the last `unusedFrames` frames; `frame` counts the renderer's frames.
    void sweep(long long frame, long long unusedFrames);
    void setFrame(long long frame) { frame_ = frame; }

private:
    struct Entry {
        std::weak_ptr<const engine::Texture> picture;
        gl::TextureHandle texture;
        long long lastUsed = 0;
    };

    Log& log_;
    gl::TextureHandle white_;
    std::unordered_map<std::uint32_t, Entry> entries_;
    std::vector<TexturePtr> pending_;
    long long frame_ = 0;
};

// Uploads levels (a whole mipmap chain) into the bound 2D texture, and sets its filters.
void uploadMipmapped(const std::vector<Pixels>& levels);

}  // namespace engine::gl
