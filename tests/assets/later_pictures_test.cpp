// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures that the web page sends after the first frame: those still
// missing are opened from the pack once they are there, the others stay as
// they were, and one that is still not there is named.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/content.h"
#include "engine/services/log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPack = GLOBE_ASSET_PACK_DIR;

TEST(LaterPictures, TheMissingOnesOpenAndOneStillAbsentIsNamed) {
    app::ContentOptions options;
    options.packDir = kPack.string();
    engine::Log log;
    std::string error;
    std::unique_ptr<app::SceneContent> content = app::loadContent(options, log, &error);
    ASSERT_TRUE(content) << error;

    // A pack whose pictures folder lacks picture 7 (not come yet: neither the
    // picture nor its prepared levels).
    testutil::TempDir dir;
    const fs::path pack = dir.path() / "pack";
    fs::create_directories(pack / "pictures");
    for (const auto& entry : fs::directory_iterator(kPack / "pictures"))
        if (entry.path().stem() != "007")
            fs::create_symlink(entry.path(), pack / "pictures" / entry.path().filename());

    const engine::TexturePtr kept = content->pictures[5];
    content->pictures[3] = nullptr;
    content->pictures[7] = nullptr;
    error.clear();
    EXPECT_EQ(app::openLaterPictures(pack, *content, &error), 1);
    ASSERT_TRUE(content->pictures[3]);
    EXPECT_EQ(fs::path(content->pictures[3]->name).filename(), "003.png");
    EXPECT_GT(content->pictures[3]->width, 0);
    EXPECT_FALSE(content->pictures[7]) << "a picture that is not there yet stays missing";
    EXPECT_NE(error.find("007.png"), std::string::npos) << error;
    EXPECT_EQ(content->pictures[5], kept) << "a picture that was there is not opened again";
}

}  // namespace
