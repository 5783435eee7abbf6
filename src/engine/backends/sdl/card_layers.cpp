// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/card_layers.h"

#include <algorithm>

#include "engine/backends/sdl/texture_cache.h"
#include "engine/services/log.h"

namespace engine::gl {
namespace {

// A full array grows by this many layers at a time.
constexpr int kGrowStep = 16;

// Counts the full size and each halving down to 1: 256 gives 9 levels, 128 gives 8.
int mipLevels(int size) {
    int levels = 1;
    while (size > 1) {
        size /= 2;
        ++levels;
    }
    return levels;
}

// A plain white layer's levels from `side` down to one texel: what resampling
// one white texel to the layer size and halving it would give, without the work.
std::vector<Pixels> whiteLevels(int side) {
    std::vector<Pixels> levels;
    for (int size = side; size >= 1; size /= 2)
        levels.push_back(
            {size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 255)});
    return levels;
}

}  // namespace

CardLayers::CardLayers(Log& log) : log_(log) {
    // The preset value stands if the query fails and writes nothing.
    GLint maxLayers = 256;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &maxLayers);
    maxLayers_ = std::max(1, static_cast<int>(maxLayers));
}

int CardLayers::side(float screenHeight) {
    // Once the array exists its side wins and a new height is ignored. Before that, the height is
    // remembered for allocate(), so ask here before the first takeUploads(); an unset height of 0
    // would select the half size.
    if (side_ > 0) return side_;
    screenHeight_ = screenHeight;
    return screenHeight_ <= kHalfSizeScreenHeight ? kLayerSize / 2 : kLayerSize;
}

int CardLayers::layerOf(const TexturePtr& picture) {
    if (!picture) return 0;
    const std::uint32_t key = pictureKey(*picture);
    if (auto it = layers_.find(key); it != layers_.end()) return it->second;
    // The count includes the white layer, so a limit of 256 leaves room for 255 pictures.
    if (layerCount() >= maxLayers_) return -1;
    pictures_.push_back(picture);
    // Taken after the push, so the first picture gets layer 1, matching the i + 1 rule in
    // takeUploads().
    const int layer = layerCount() - 1;
    layers_.emplace(key, layer);
    return layer;
}

void CardLayers::allocate(int capacity) {
    array_ = makeTexture();
    capacity_ = capacity;
    side_ = screenHeight_ <= kHalfSizeScreenHeight ? kLayerSize / 2 : kLayerSize;
    glBindTexture(GL_TEXTURE_2D_ARRAY, array_.id());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, mipLevels(side_), GL_RGBA8, side_, side_, capacity);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload(0, whiteLevels(side_));
    uploaded_ = 0;
}

void CardLayers::upload(int layer, const std::vector<Pixels>& levels) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, array_.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Levels wider than the layers are skipped: with a side of 128, the 256 level is passed over
    // and the 128 level becomes mip 0.
    std::size_t first = 0;
    while (first < levels.size() && levels[first].width > side_) ++first;
    for (std::size_t mip = first; mip < levels.size(); ++mip)
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(mip - first), 0, 0, layer, levels[mip].width,
                        levels[mip].height, 1, GL_RGBA, GL_UNSIGNED_BYTE, levels[mip].rgba.data());
}

void CardLayers::takeUploads(std::vector<PictureUpload>& uploads) {
    if (uploaded_ == static_cast<int>(pictures_.size())) return;
    const int needed = layerCount();
    if (needed > capacity_) {
        // Immutable storage cannot grow: a new array takes every layer again. The
        // first one is made just large enough for what the first frame shows
        // (the storage is held from the start); the next one has room for every
        // picture the scene may show, so that the globe turning does not make
        // it again, and read every picture again, each time cards come round.
        const int grown = capacity_ == 0 ? needed : std::max(needed + kGrowStep, expected_ + 1);
        allocate(std::min(maxLayers_, grown));
    }
    for (int i = uploaded_; i < static_cast<int>(pictures_.size()); ++i) {
        const int layer = i + 1;
        uploads.push_back({pictures_[static_cast<std::size_t>(i)], kLayerSize, kLayerSize,
                           [this, layer](const std::vector<Pixels>& levels, const std::string& error) {
                               if (!levels.empty()) {
                                   upload(layer, levels);
                                   return;
                               }
                               log_.error(error + "; drawing its card white");
                               upload(layer, whiteLevels(side_));
                           }});
    }
    uploaded_ = static_cast<int>(pictures_.size());
}

}  // namespace engine::gl
