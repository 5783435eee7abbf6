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

// Where one mipmap level of a picture is wholly opaque, as fractions of its
// size: rows [rowFrom, rowTo) across the whole width and columns [colFrom,
// colTo) down the whole height, narrowed so that filtering from a neighbour
// outside cannot reach in. Empty ranges where no row or column is opaque.
struct OpaqueBands {
    int width = 0, height = 0;  // the level's
    float rowFrom = 0, rowTo = 0, colFrom = 0, colTo = 0;
};
OpaqueBands opaqueBands(const Pixels& level);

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
    // The opaque bands of each level of an uploaded picture (null before its
    // upload, for a streamed one, and for the plain white).
    const std::vector<OpaqueBands>* opaque(GLuint texture) const {
        const auto it = opaque_.find(texture);
        return it == opaque_.end() ? nullptr : &it->second;
    }

private:
    struct Entry {
        std::weak_ptr<const engine::Texture> picture;
        gl::TextureHandle texture;
        long long lastUsed = 0;
        // The storage of a streamed picture, allocated once for its whole chain
        // (0 levels before that, and for one stored whole).
        int levels = 0;
        int width = 0;
        int height = 0;
    };
    void storeInto(Entry& entry, const std::vector<Pixels>& levels, const std::string& error);
    void storeWhite(Entry& entry);

    Log& log_;
    gl::TextureHandle white_;
    std::unordered_map<std::uint32_t, Entry> entries_;
    std::vector<TexturePtr> pending_;
    std::unordered_map<GLuint, std::vector<OpaqueBands>> opaque_;
    long long frame_ = 0;
};

// The levels of a whole mipmap chain from a picture of this size down to one texel.
int mipLevels(int width, int height);

// Uploads levels (a whole mipmap chain) into the bound 2D texture, and sets its filters.
void uploadMipmapped(const std::vector<Pixels>& levels);

}  // namespace engine::gl
