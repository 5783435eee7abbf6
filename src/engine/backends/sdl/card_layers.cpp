#include "engine/backends/sdl/card_layers.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "engine/backends/sdl/picture_pixels.h"
#include "engine/backends/sdl/texture_cache.h"

namespace engine::gl {
namespace {

constexpr int kGrowStep = 16;

// Runs job(0) .. job(count - 1) on a few threads.
void parallelFor(int count, const std::function<void(int)>& job) {
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    if (count < 8 || threads == 1) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i = next++; i < count; i = next++) job(i);
        });
    for (std::thread& w : workers) w.join();
}

int mipLevels(int size) {
    int levels = 1;
    while (size > 1) {
        size /= 2;
        ++levels;
    }
    return levels;
}

}  // namespace

CardLayers::CardLayers() {
    GLint maxLayers = 256;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &maxLayers);
    maxLayers_ = std::max(1, static_cast<int>(maxLayers));
}

int CardLayers::layerOf(const TexturePtr& picture) {
    if (!picture || !hasValidPixels(*picture)) return 0;
    const std::uint32_t key = pictureKey(*picture);
    if (auto it = layers_.find(key); it != layers_.end()) return it->second;
    if (layerCount() >= maxLayers_) return -1;
    pictures_.push_back(picture);
    const int layer = layerCount() - 1;
    layers_.emplace(key, layer);
    return layer;
}

void CardLayers::allocate(int capacity) {
    array_ = makeTexture();
    capacity_ = capacity;
    glBindTexture(GL_TEXTURE_2D_ARRAY, array_.id());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, mipLevels(kLayerSize), GL_RGBA8, kLayerSize, kLayerSize, capacity);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload(0, mipChain(resampled({1, 1, {255, 255, 255, 255}}, kLayerSize, kLayerSize)));
    uploaded_ = 0;
}

std::vector<Pixels> CardLayers::layerLevels(const Texture& picture) {
    return mipChain(resampled(premultiplied(picture), kLayerSize, kLayerSize));
}

void CardLayers::upload(int layer, const std::vector<Pixels>& levels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t mip = 0; mip < levels.size(); ++mip)
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(mip), 0, 0, layer, levels[mip].width,
                        levels[mip].height, 1, GL_RGBA, GL_UNSIGNED_BYTE, levels[mip].rgba.data());
}

void CardLayers::commit() {
    const int needed = layerCount();
    if (needed > capacity_) {
        // Immutable storage cannot grow: a new array takes every layer again.
        allocate(std::min(maxLayers_, (needed + kGrowStep - 1) / kGrowStep * kGrowStep));
    } else if (uploaded_ == static_cast<int>(pictures_.size())) {
        return;
    }
    // Preparing a layer is CPU work of about a millisecond; the first frame has a hundred.
    const int first = uploaded_;
    const int count = static_cast<int>(pictures_.size()) - first;
    std::vector<std::vector<Pixels>> prepared(static_cast<std::size_t>(count));
    parallelFor(count, [&](int i) {
        prepared[static_cast<std::size_t>(i)] = layerLevels(*pictures_[static_cast<std::size_t>(first + i)]);
    });
    glBindTexture(GL_TEXTURE_2D_ARRAY, array_.id());
    for (int i = 0; i < count; ++i) upload(first + i + 1, prepared[static_cast<std::size_t>(i)]);
    uploaded_ = static_cast<int>(pictures_.size());
}

}  // namespace engine::gl
