// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures stored ready for upload: what is written reads back unchanged, a
// damaged file is refused with a reason, and a picture gives the renderer its
// prepared levels at their size and makes any other size from its pixels.

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/picture/picture_file.h"
#include "engine/texture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// A straight picture: opaque red on the left, half-transparent blue on the right.
Pixels halves(int w, int h) {
    // rgba starts empty and grows row by row, four bytes per pixel, so it ends at w * h * 4 bytes.
    // The blue keeps its full 255 beside alpha 128, because the colour is not multiplied by alpha.
    Pixels p{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool left = x < w / 2;
            p.rgba.insert(p.rgba.end(), {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255),
                                         std::uint8_t(left ? 255 : 128)});
        }
    return p;
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces make the end-of-stream iterator, so the whole file is read; a file that
    // cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PictureFile, LevelsReadBackAsWritten) {
    testutil::TempDir dir;
    const std::string path = dir.file("card.mips");
    // The source is 40 by 24 but the top level is 32 by 16, so the size checks below show that the
    // file records the size of its top level.
    const std::vector<Pixels> levels = uploadLevels(halves(40, 24), 32, 16);
    std::string error;
    ASSERT_TRUE(writePreparedPicture(path, levels, &error)) << error;
    PreparedSize size;
    ASSERT_TRUE(readPreparedSize(path, &size, &error)) << error;
    EXPECT_EQ(size.width, 32);
    EXPECT_EQ(size.height, 16);
    std::vector<Pixels> read;
    ASSERT_TRUE(readPreparedPicture(path, &read, &error)) << error;
    // The loop indexes levels by the size of read, so the counts must match before it runs.
    ASSERT_EQ(read.size(), levels.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].width, levels[i].width) << "level " << i;
        EXPECT_EQ(read[i].height, levels[i].height) << "level " << i;
        EXPECT_EQ(read[i].rgba, levels[i].rgba) << "level " << i;
    }
    // A 32 by 16 level needs smaller ones down to a single pixel, so the writer must refuse it
    // alone.
    EXPECT_FALSE(writePreparedPicture(dir.file("part.mips"), {levels[0]}, &error))
        << "a chain without its mipmaps";
}

TEST(PictureFile, DamagedFilesAreRefusedWithAReason) {
    testutil::TempDir dir;
    const std::string good = dir.file("good.mips");
    std::string error;
    ASSERT_TRUE(writePreparedPicture(good, uploadLevels(halves(16, 16), 16, 16), &error)) << error;
    const std::string bytes = bytesOf(good);
    std::string badLevels = bytes;
    // A 16 by 16 chain has five levels (16, 8, 4, 2, 1), so a count of 9 contradicts the size.
    badLevels[16] = 9;  // the level count
    std::string badData = bytes;
    // XOR with a nonzero value changes the byte whatever it held, while the file keeps its length.
    // The reader can therefore notice this only by checking the contents.
    badData[bytes.size() - 3] = static_cast<char>(bytes[bytes.size() - 3] ^ 0x5a);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {{"an empty file", ""},
                          {"another format", "\x89PNG\r\n\x1a\n................"},
                          {"a file cut short", bytes.substr(0, bytes.size() / 2)},
                          {"a wrong level count", badLevels},
                          {"damaged samples", badData}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("bad.mips");
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before it is read. Every case overwrites the same path.
        std::ofstream(path, std::ios::binary) << c.bytes;
        std::vector<Pixels> levels;
        // Cleared so that a path found in the message comes from this case and not from the one
        // before.
        error.clear();
        EXPECT_FALSE(readPreparedPicture(path, &levels, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    std::vector<Pixels> none;
    EXPECT_FALSE(readPreparedPicture(dir.file("missing.mips"), &none, &error));
}

TEST(PictureFile, APictureGivesItsPreparedLevelsAtTheirSizeAndMakesOthers) {
    testutil::TempDir dir;
    const Pixels straight = halves(40, 40);
    const std::string png = dir.file("card.png");
    ASSERT_NE(stbi_write_png(png.c_str(), 40, 40, 4, straight.rgba.data(), 40 * 4), 0);
    // Prepared levels that differ from what the picture would give, to tell them apart.
    std::vector<Pixels> marked = uploadLevels(halves(16, 16), 16, 16);
    marked[0].rgba[0] = 7;
    std::string error;
    ASSERT_TRUE(writePreparedPicture(dir.file("card.mips"), marked, &error)) << error;

    const TexturePtr picture = openTexture(png, dir.file("card.mips"), &error);
    ASSERT_NE(picture, nullptr) << error;
    EXPECT_EQ(picture->width, 40) << "the picture's own size";
    EXPECT_TRUE(picture->rgba.empty()) << "decoded when opened";
    std::vector<Pixels> levels;
    ASSERT_TRUE(textureLevels(*picture, 16, 16, &levels, &error)) << error;
    EXPECT_EQ(levels[0].rgba, marked[0].rgba) << "the prepared levels were not used";
    ASSERT_TRUE(textureLevels(*picture, 40, 40, &levels, &error)) << error;
    EXPECT_EQ(levels.size(), 6u) << "40, 20, 10, 5, 2, 1";
    EXPECT_EQ(levels[0].rgba, uploadLevels(straight, 40, 40)[0].rgba) << "not made from the picture";

    // Without the picture the prepared levels alone give the size; a damaged
    // prepared file falls back to the picture.
    std::filesystem::rename(png, dir.file("moved.png"));
    const TexturePtr preparedOnly = openTexture(png, dir.file("card.mips"), &error);
    ASSERT_NE(preparedOnly, nullptr) << error;
    EXPECT_EQ(preparedOnly->width, 16);
    std::ofstream(dir.file("broken.mips"), std::ios::binary) << "AGPX";
    // A damaged header falls back to the picture as a damaged body does.
    const TexturePtr headerDamaged = openTexture(dir.file("moved.png"), dir.file("broken.mips"), &error);
    ASSERT_NE(headerDamaged, nullptr) << error;
    EXPECT_EQ(headerDamaged->width, 40);
    EXPECT_TRUE(headerDamaged->preparedFile.empty());
    EXPECT_EQ(openTexture(dir.file("gone.png"), dir.file("broken.mips"), &error), nullptr);
    Texture fallback;
    fallback.name = "moved";
    fallback.file = dir.file("moved.png");
    fallback.preparedFile = dir.file("broken.mips");
    ASSERT_TRUE(textureLevels(fallback, 16, 16, &levels, &error)) << error;
    EXPECT_EQ(levels[0].rgba, uploadLevels(straight, 16, 16)[0].rgba);
    fallback.file = dir.file("gone.png");
    EXPECT_FALSE(textureLevels(fallback, 16, 16, &levels, &error));
    EXPECT_NE(error.find("moved"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
