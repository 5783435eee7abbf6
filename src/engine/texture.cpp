#include "engine/texture.h"

#include <stb/stb_image.h>

namespace engine {

TexturePtr loadTexture(const std::string& path, std::string* error) {
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!pixels) {
        if (error) *error = "cannot read picture " + path + ": " + stbi_failure_reason();
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = path;
    texture->width = w;
    texture->height = h;
    texture->rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine
