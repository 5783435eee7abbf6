#include "engine/backends/sdl/texture_cache.h"

#include <atomic>

#include "engine/backends/sdl/picture_pixels.h"
#include "engine/log.h"

namespace engine::gl {

std::uint32_t pictureKey(const engine::Texture& picture) {
    // Shared by every renderer of the process, so two windows never mix up pictures.
    static std::atomic<std::uint32_t> next{1};
    if (picture.rendererId == 0) picture.rendererId = next.fetch_add(1);
    return picture.rendererId;
}

void uploadMipmapped(Pixels pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::vector<Pixels> levels = mipChain(std::move(pixels));
    for (std::size_t i = 0; i < levels.size(); ++i)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, levels[i].width, levels[i].height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, levels[i].rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

TextureCache::TextureCache(Log& log) : log_(log), white_(makeTexture()) {
    glBindTexture(GL_TEXTURE_2D, white_.id());
    uploadMipmapped({1, 1, {255, 255, 255, 255}});
}

GLuint TextureCache::get(const TexturePtr& picture) {
    if (!picture) return white_.id();
    const std::uint32_t key = pictureKey(*picture);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second.texture.id();
    Entry entry{picture, makeTexture()};
    glBindTexture(GL_TEXTURE_2D, entry.texture.id());
    if (hasValidPixels(*picture)) {
        uploadMipmapped(premultiplied(*picture));
    } else {
        // Drawn white from now on; said once, since the entry stays.
        log_.error("picture " + picture->name + " has no usable pixels; drawing it white");
        uploadMipmapped({1, 1, {255, 255, 255, 255}});
    }
    const GLuint id = entry.texture.id();
    entries_.emplace(key, std::move(entry));
    return id;
}

void TextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired()) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
