#pragma once
// The renderer's GPU copies of pictures, keyed by Texture::rendererId: each is
// uploaded once (premultiplied, with mipmaps) on first use and freed after the
// picture itself is gone.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/backends/sdl/gl_objects.h"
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

    // The texture of a picture (uploaded now if needed); plain white for null or bad data.
    GLuint get(const TexturePtr& picture);
    GLuint white() const { return white_.id(); }
    // Frees the textures of pictures that no longer exist.
    void sweep();

private:
    struct Entry {
        std::weak_ptr<const engine::Texture> picture;
        gl::TextureHandle texture;
    };

    Log& log_;
    gl::TextureHandle white_;
    std::unordered_map<std::uint32_t, Entry> entries_;
};

struct Pixels;

// Uploads pixels and their mipmaps into the bound 2D texture, and sets its filters.
void uploadMipmapped(Pixels pixels);

}  // namespace engine::gl
