// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which part of the window a frame must draw again when the back buffer
// still holds an earlier frame. A frame is split in two: what stays (the
// viewport, the camera, the sky, the GUI), told by a digest, and what moves
// (the globes, the cards, the sparks), told by the rectangle it covers on
// the window. While what stays is the same, the pixels that differ between
// the frame a back buffer holds and the new one lie in the rectangles of what
// moved in every frame between them, so only their union is drawn again.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace engine::gl {

// Pixels [x0, x1) x [y0, y1) in GL window coordinates (origin lower left).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect unite(const PixelRect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    PixelRect clip(int width, int height) const {
        return {std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
    }
    bool operator==(const PixelRect&) const = default;
};

class FrameDamage {
public:
    // Back buffers older than this many frames are drawn whole.
    static constexpr int kHistory = 4;
    // A frame that would draw again more than this share of the window is
    // drawn whole: the saving would be small.
    static constexpr double kWholeShare = 0.75;

    // What to draw of a frame of `width` x `height` whose still part has
    // digest `still` and whose moving part covers `moving`, into a back buffer
    // holding the frame drawn `age` frames ago (1: the last one; 0: unknown).
    // Nothing (draw it whole) when the back buffer is unknown or too old, or
    // the still part changed since the frame it holds.
    std::optional<PixelRect> redraw(int age, int width, int height, std::uint64_t still,
                                    const PixelRect& moving) const {
        if (age < 1 || age > count_ || width != width_ || height != height_) return std::nullopt;
        PixelRect damage = moving;
        for (int i = 0; i < age; ++i) {
            const Drawn& d = drawn_[static_cast<std::size_t>((next_ + kHistory - 1 - i) % kHistory)];
            if (d.still != still) return std::nullopt;
            damage = damage.unite(d.moving);
        }
        damage = damage.clip(width, height);
        if (static_cast<double>(damage.area()) > kWholeShare * static_cast<double>(width) * height)
            return std::nullopt;
        return damage;
    }

    // Notes the frame just drawn (whole or in part).
    void drawn(int width, int height, std::uint64_t still, const PixelRect& moving) {
        if (width != width_ || height != height_) count_ = 0;
        width_ = width;
        height_ = height;
        drawn_[static_cast<std::size_t>(next_)] = {still, moving};
        next_ = (next_ + 1) % kHistory;
        count_ = std::min(count_ + 1, kHistory);
    }

private:
    struct Drawn {
        std::uint64_t still = 0;
        PixelRect moving;
    };
    std::array<Drawn, kHistory> drawn_{};
    int next_ = 0;
    int count_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::gl
