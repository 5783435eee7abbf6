// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures kept in files, as the asset pack keeps them (a PNG and its levels
// prepared for upload, the globe's large enough to be streamed in pieces),
// draw exactly as the same pictures kept in memory, also when a streamed one
// turns out damaged after part of it was stored.

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/backends/sdl/card_layers.h"
#include "engine/picture/picture_file.h"
#include "picture_compare.h"
#include "render_world.h"

namespace render_test {
namespace {

// Writes the picture as a PNG with its prepared levels at width x height, and opens it from there.
engine::TexturePtr keptInFiles(const engine::TexturePtr& picture, const testutil::TempDir& dir, int width,
                               int height) {
    const std::string png =
        dir.file(std::to_string(reinterpret_cast<std::uintptr_t>(picture.get())) + ".png");
    const std::string mips = png.substr(0, png.size() - 4) + ".mips";
    EXPECT_NE(stbi_write_png(png.c_str(), picture->width, picture->height, 4, picture->rgba.data(),
                             picture->width * 4),
              0);
    std::string error;
    EXPECT_TRUE(engine::writePreparedPicture(
        mips, engine::uploadLevels({picture->width, picture->height, picture->rgba}, width, height), &error))
        << error;
    engine::TexturePtr opened = engine::openTexture(png, mips, &error);
    EXPECT_NE(opened, nullptr) << error;
    return opened;
}

// Changes the file's last byte, which lies in its smallest level: a streamed
// picture is then found damaged after its larger levels were stored.
void damageLastLevel(const std::string& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(-1, std::ios::end);
    const char last = static_cast<char>(file.get());
    file.seekp(-1, std::ios::end);
    file.put(static_cast<char>(last ^ 0x5a));
}

class PreparedPictures : public ::testing::TestWithParam<bool> {};

TEST_P(PreparedPictures, DrawAsThePicturesInMemory) {
    const bool damaged = GetParam();
    testutil::TempDir dir;
    auto files = paintedContent();
    if (files->earth->width * files->earth->height * 4 <= 2 << 20)
        GTEST_SKIP()
            << "the painted globe is too small to be streamed; xplanet-images' earth.jpg is large enough";
    files->earth = keptInFiles(files->earth, dir, files->earth->width, files->earth->height);
    if (damaged) damageLastLevel(files->earth->preparedFile);
    files->background =
        keptInFiles(files->background, dir, files->background->width, files->background->height);
    for (auto& card : files->pictures)
        card = keptInFiles(card, dir, engine::gl::CardLayers::kLayerSize, engine::gl::CardLayers::kLayerSize);

    const engine::Vec2 size{320, 200};
    AppWorld memory(size);
    AppWorld kept(size, std::move(files));
    ASSERT_TRUE(memory.ok() && kept.ok());
    for (int frames : {1, 40}) {
        memory.step(frames);
        kept.step(frames);
        const Difference d = compare(kept.frame(), memory.frame(), 0);
        EXPECT_EQ(d.pixels, 0) << "after " << frames << " more frames; largest difference " << d.largest;
    }
}

INSTANTIATE_TEST_SUITE_P(Globe, PreparedPictures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "DamagedInItsLastLevel" : "Intact";
                         });

}  // namespace
}  // namespace render_test
