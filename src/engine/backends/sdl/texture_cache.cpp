// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backends/sdl/texture_cache.h"

#include <algorithm>
#include <atomic>

#include "engine/services/log.h"

namespace engine::gl {

// Gives each picture a GL texture at once and lets its pixels follow later. get() finds or creates
// the entry under the picture's key and queues a new picture; takeUploads() turns the queue into
// jobs whose callbacks fill the texture; sweep() frees entries by age or when their picture is
// gone. The callbacks hold a pointer to the cache, so it must outlive the jobs, and they bind
// textures, so they need the GL context current.
std::uint32_t pictureKey(const engine::Texture& picture) {
    // Shared by every renderer of the process, so two windows never mix up pictures.
    static std::atomic<std::uint32_t> next{1};
    if (picture.rendererId == 0) picture.rendererId = next.fetch_add(1);
    return picture.rendererId;
}

namespace {

// Acts on the bound texture. The minifying filter reads mipmaps, so a texture needs its whole
// chain of levels before it can be sampled properly.
void setFilters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

OpaqueBands opaqueBands(const Pixels& level) {
    const int w = level.width, h = level.height;
    OpaqueBands bands{w, h};
    if (w <= 0 || h <= 0 || level.rgba.size() < static_cast<std::size_t>(w) * h * 4) return bands;
    const auto alpha = [&](int x, int y) {
        return level.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
    };
    // The longest run of indices i in [0, n) for which `opaque(i)` holds, as fractions
    // of n, less one texel at each end that is not the picture's edge.
    const auto longestRun = [](int n, auto&& opaque, float* from, float* to) {
        int best = 0, bestStart = 0, start = 0;
        for (int i = 0; i <= n; ++i) {
            if (i < n && opaque(i)) continue;
            if (i - start > best) {
                best = i - start;
                bestStart = start;
            }
            start = i + 1;
        }
        int first = bestStart, end = bestStart + best;
        if (first > 0) ++first;
        if (end < n) --end;
        if (end <= first) return;
        *from = static_cast<float>(first) / static_cast<float>(n);
        *to = static_cast<float>(end) / static_cast<float>(n);
    };
    longestRun(
        h,
        [&](int y) {
            for (int x = 0; x < w; ++x)
                if (alpha(x, y) != 255) return false;
            return true;
        },
        &bands.rowFrom, &bands.rowTo);
    longestRun(
        w,
        [&](int x) {
            for (int y = 0; y < h; ++y)
                if (alpha(x, y) != 255) return false;
            return true;
        },
        &bands.colFrom, &bands.colTo);
    return bands;
}

int mipLevels(int width, int height) {
    int levels = 1;
    while ((width >> levels) > 0 || (height >> levels) > 0) ++levels;
    return levels;
}

void uploadMipmapped(const std::vector<Pixels>& levels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < levels.size(); ++i)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, levels[i].width, levels[i].height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, levels[i].rgba.data());
    setFilters();
}

TextureCache::TextureCache(Log& log) : log_(log), white_(makeTexture()) {
    glBindTexture(GL_TEXTURE_2D, white_.id());
    // A single 1 x 1 level is already a whole mipmap chain.
    uploadMipmapped({{1, 1, {255, 255, 255, 255}}});
}

GLuint TextureCache::get(const TexturePtr& picture) {
    if (!picture) return white_.id();
    const std::uint32_t key = pictureKey(*picture);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture.id();
    }
    Entry entry{picture, makeTexture(), frame_};
    // Read before the entry is moved into the map.
    const GLuint id = entry.texture.id();
    entries_.emplace(key, std::move(entry));
    // Queued only when the entry is created, so drawing the picture again before its pixels arrive
    // does not queue it twice.
    pending_.push_back(picture);
    return id;
}

void TextureCache::takeUploads(std::vector<PictureUpload>& uploads) {
    for (TexturePtr& picture : pending_) {
        const std::uint32_t key = pictureKey(*picture);
        const int width = picture->width, height = picture->height;
        uploads.push_back({std::move(picture), width, height,
                           [this, key](const std::vector<Pixels>& levels, const std::string& error) {
                               auto it = entries_.find(key);
                               if (it != entries_.end()) storeInto(it->second, levels, error);
                           },
                           [this, key](int level, int w, int h, int y, int rows, const std::uint8_t* data) {
                               auto it = entries_.find(key);
                               if (it == entries_.end()) return;
                               Entry& entry = it->second;
                               glBindTexture(GL_TEXTURE_2D, entry.texture.id());
                               glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                               if (level == 0 && y == 0 && entry.levels == 0) {
                                   // The whole chain at once: specified level by level, the
                                   // driver keeps the first level on its own until the first
                                   // draw and then copies it into a full chain, so the
                                   // largest pictures were held twice at first paint.
                                   entry.levels = mipLevels(w, h);
                                   entry.width = w;
                                   entry.height = h;
                                   glTexStorage2D(GL_TEXTURE_2D, entry.levels, GL_RGBA8, w, h);
                                   setFilters();
                               }
                               if (level >= entry.levels || w != std::max(1, entry.width >> level) ||
                                   h != std::max(1, entry.height >> level))
                                   return;
                               // Only the levels stored so far are sampled.
                               if (y == 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
                               glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, w, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                                               data);
                           }});
    }
    pending_.clear();
}

void TextureCache::storeInto(Entry& entry, const std::vector<Pixels>& levels, const std::string& error) {
    glBindTexture(GL_TEXTURE_2D, entry.texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!levels.empty()) {
        if (entry.levels == 0) {
            uploadMipmapped(levels);
        } else {
            // A streamed picture whose file was damaged part way: its levels, made
            // from the picture itself at the same size, go into the storage it has.
            int stored = 0;
            while (stored < static_cast<int>(levels.size()) && stored < entry.levels &&
                   levels[stored].width == std::max(1, entry.width >> stored) &&
                   levels[stored].height == std::max(1, entry.height >> stored)) {
                glTexSubImage2D(GL_TEXTURE_2D, stored, 0, 0, levels[stored].width, levels[stored].height,
                                GL_RGBA, GL_UNSIGNED_BYTE, levels[stored].rgba.data());
                ++stored;
            }
            if (stored == 0) {
                log_.error("the levels of a damaged picture do not fit its texture; drawing it white");
                storeWhite(entry);
                return;
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, stored - 1);
        }
        std::vector<OpaqueBands>& bands = opaque_[entry.texture.id()];
        bands.clear();
        for (const Pixels& level : levels) bands.push_back(opaqueBands(level));
        return;
    }
    // Drawn white from now on; said once, since the entry stays.
    log_.error(error + "; drawing it white");
    storeWhite(entry);
}

void TextureCache::storeWhite(Entry& entry) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    if (entry.levels == 0) {
        uploadMipmapped({{1, 1, {white, white + 4}}});
        return;
    }
    // Storage that is already there keeps its size: its last level, one texel, is drawn.
    const int last = entry.levels - 1;
    glTexSubImage2D(GL_TEXTURE_2D, last, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, last);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, last);
}

void TextureCache::sweep(long long frame, long long unusedFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired() || frame - it->second.lastUsed > unusedFrames) {
            opaque_.erase(it->second.texture.id());
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
