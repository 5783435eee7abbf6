// SPDX-License-Identifier: GPL-3.0-or-later
// The card layers: each picture is handed out for upload once, and the array,
// which cannot grow in place, is made again (every layer read again) once
// when it fills, with room for every picture the scene said it may show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/card_layers.h"
#include "render_world.h"

namespace render_test {
namespace {

engine::TexturePtr picture(int i) {
    auto t = std::make_shared<engine::Texture>();
    t->name = "card " + std::to_string(i);
    t->width = t->height = 1;
    t->rgba = {static_cast<std::uint8_t>(i), 0, 0, 255};
    return t;
}

struct GrowCase {
    const char* name;
    int expected;   // the pictures the scene said it may show
    int first;      // the pictures of the first frame
    int later;      // the pictures of each later frame
    int frames;     // later frames
    int handedOut;  // uploads handed out over the later frames
};

class CardLayerGrowth : public ::testing::TestWithParam<GrowCase> {};

TEST_P(CardLayerGrowth, ReadsEveryLayerAgainOnlyWhenTheArrayIsMadeAgain) {
    const GrowCase& c = GetParam();
    engine::Log log;
    log.setEchoToStderr(false);
    auto backend = openBackend({64, 64}, log);
    ASSERT_NE(backend, nullptr);
    engine::gl::CardLayers layers(log);
    layers.side(800);
    layers.expect(c.expected);
    std::vector<engine::TexturePtr> pictures;
    int next = 0;
    const auto show = [&](int count) {
        for (int i = 0; i < count; ++i) {
            pictures.push_back(picture(next++));
            EXPECT_EQ(layers.layerOf(pictures.back()), next);
        }
        // A picture already shown keeps its layer and is not handed out again.
        if (!pictures.empty()) {
            EXPECT_EQ(layers.layerOf(pictures.front()), 1);
        }
        std::vector<engine::gl::PictureUpload> uploads;
        layers.takeUploads(uploads);
        return static_cast<int>(uploads.size());
    };
    EXPECT_EQ(show(c.first), c.first);
    int handedOut = 0;
    for (int f = 0; f < c.frames; ++f) handedOut += show(c.later);
    EXPECT_EQ(handedOut, c.handedOut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardLayerGrowth,
    ::testing::Values(
        // Made again once, at the first new picture, with room for all 60: 10 again plus 50 new.
        GrowCase{"RoomForTheWholeScene", 60, 10, 1, 50, 60},
        // Nothing said: made again each time sixteen more have come (10, then 27, then 44 again).
        GrowCase{"GrowsBySixteen", 0, 10, 1, 50, 10 + 27 + 44 + 50},
        // More than said: made again for the whole scene (10 again), then by
        // sixteen (40, then 57 again).
        GrowCase{"MoreThanSaid", 40, 10, 1, 50, 10 + 40 + 57 + 50}),
    [](const ::testing::TestParamInfo<GrowCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace render_test
