// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the cards as layers of one texture array, so that every card
// resting on the globe is drawn in a single instanced draw. Layer 0 is plain
// white (a card without a picture).

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/gl_objects.h"
#include "engine/backends/sdl/picture_uploads.h"
#include "engine/texture.h"

namespace engine {
class Log;
}

namespace engine::gl {

class CardLayers {
public:
    // Side of the card pictures' full chain (the pack keeps them prepared at it):
    // sharp for a card up to about this size on screen.
    static constexpr int kLayerSize = 256;
    // Screens up to this high show every resting card smaller than half that
    // size, so their layers start at the chain's second level: the same pixels
    // for every card drawn from the array, in a quarter of the memory. A card
    // drawn larger (one flying to the front) uses its full picture.
    static constexpr float kHalfSizeScreenHeight = 1200;

    explicit CardLayers(Log& log);

    // The side of the layers on a screen this high: fixed once the array is made.
    int side(float screenHeight);

    // The layer of a card picture, assigned on first use (filled by the uploads
    // of takeUploads()); -1 when the array cannot take more layers (the card is
    // then drawn alone).
    int layerOf(const TexturePtr& picture);
    // How many card pictures the scene may show, drawn now or not (those behind
    // the globe come round as it turns): once the first array is full, the next
    // one has room for them all, so that it is made again, and every layer read
    // again, once rather than each time a few more cards come into view.
    void expect(int pictures) { expected_ = std::max(expected_, pictures); }
    // The uploads of the layers (with their mipmaps) assigned since the last call;
    // makes the array first when it is missing or too small.
    void takeUploads(std::vector<PictureUpload>& uploads);
    GLuint texture() const { return array_.id(); }
    int layerCount() const { return static_cast<int>(pictures_.size()) + 1; }

private:
    void allocate(int capacity);
    // Uploads the levels of a full chain that fit the layers.
    void upload(int layer, const std::vector<Pixels>& levels);

    Log& log_;
    gl::TextureHandle array_;
    int capacity_ = 0;
    int side_ = 0;            // of the array made; 0 before
    float screenHeight_ = 0;  // as last asked about
    int maxLayers_ = 256;
    int expected_ = 0;                               // pictures the scene may show
    std::unordered_map<std::uint32_t, int> layers_;  // picture key -> layer
    std::vector<TexturePtr> pictures_;               // layer i + 1 holds pictures_[i]
    int uploaded_ = 0;                               // pictures_ already handed out for upload
};

}  // namespace engine::gl
