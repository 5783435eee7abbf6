// SPDX-License-Identifier: GPL-3.0-or-later
// What a frame draws again over a back buffer that holds an earlier frame:
// the union of what moved in every frame since, or the whole frame when the
// buffer's content is unknown, too old, of another size, or the still part
// changed since.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/backends/sdl/frame_damage.h"

namespace {

using engine::gl::FrameDamage;
using engine::gl::PixelRect;

constexpr int kW = 100, kH = 80;

struct Frame {
    std::uint64_t still;
    PixelRect moving;
};

struct Case {
    const char* what;
    std::vector<Frame> drawn;  // oldest first
    int age;
    Frame next;
    std::optional<PixelRect> redraw;
};

TEST(FrameDamage, RedrawsWhatMovedSinceTheFrameTheBufferHolds) {
    const PixelRect a{10, 10, 20, 20}, b{30, 15, 40, 25}, c{50, 50, 60, 60};
    const Case cases[] = {
        {"what moved then and now", {{1, a}}, 1, {1, b}, PixelRect{10, 10, 40, 25}},
        {"an older buffer: every frame since", {{1, c}, {1, a}}, 2, {1, b}, PixelRect{10, 10, 60, 60}},
        {"the last frame only, when the buffer holds it",
         {{1, c}, {1, a}},
         1,
         {1, b},
         PixelRect{10, 10, 40, 25}},
        {"nothing moved on screen", {{1, {}}}, 1, {1, {}}, PixelRect{}},
        {"the buffer's content unknown", {{1, a}}, 0, {1, b}, std::nullopt},
        {"older than the frames drawn", {{1, a}}, 2, {1, b}, std::nullopt},
        {"older than the history kept", {{1, a}, {1, a}, {1, a}, {1, a}, {1, a}}, 5, {1, b}, std::nullopt},
        {"the still part changed", {{1, a}}, 1, {2, b}, std::nullopt},
        {"the still part changed in a frame since", {{2, a}, {1, a}}, 2, {1, b}, std::nullopt},
        {"most of the window", {{1, {0, 0, 90, 70}}}, 1, {1, b}, std::nullopt},
        {"clipped to the window", {{1, {-5, -5, 10, 10}}}, 1, {1, {-3, 70, 5, 95}}, PixelRect{0, 0, 10, kH}},
    };
    for (const Case& test : cases) {
        FrameDamage damage;
        for (const Frame& f : test.drawn) damage.drawn(kW, kH, f.still, f.moving);
        EXPECT_EQ(damage.redraw(test.age, kW, kH, test.next.still, test.next.moving), test.redraw)
            << test.what;
    }
}

TEST(FrameDamage, ANewWindowSizeForgetsTheFramesBefore) {
    FrameDamage damage;
    damage.drawn(kW, kH, 1, {10, 10, 20, 20});
    EXPECT_EQ(damage.redraw(1, kW + 1, kH, 1, {}), std::nullopt) << "another size";
    damage.drawn(kW + 1, kH, 1, {10, 10, 20, 20});
    EXPECT_EQ(damage.redraw(2, kW + 1, kH, 1, {}), std::nullopt) << "the frame at the old size is gone";
    EXPECT_EQ(damage.redraw(1, kW + 1, kH, 1, {}), (PixelRect{10, 10, 20, 20}));
}

}  // namespace
