#pragma once
// A 2D picture: RGBA8 pixels kept in memory, uploaded by a renderer on first use.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    std::string name;  // asset name, for traces and logs
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
    mutable std::uint32_t rendererId = 0;  // set by the renderer that uploaded it
};

using TexturePtr = std::shared_ptr<const Texture>;

// Loads a PNG or JPEG file; returns null and fills `error` when it cannot.
TexturePtr loadTexture(const std::string& path, std::string* error);

}  // namespace engine
