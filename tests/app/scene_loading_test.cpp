// SPDX-License-Identifier: GPL-3.0-or-later
// The scene loaded on a worker thread while the window opens is the scene
// loaded in place: the same result, the same error and the same log lines in
// the same order, and no line reaches the log before it is taken.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/scene_loading.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct LoadCase {
    const char* name;
    const char* pack;  // under the test's folder
    bool generatedWithoutPack;
    bool loads;
};

class PendingSceneLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PendingSceneLoad, GivesWhatLoadingInPlaceGives) {
    const LoadCase& c = GetParam();
    testutil::TempDir temp;
    // A folder that is not a pack: it has no manifest.
    fs::create_directories(temp.path() / "empty-pack");
    std::ofstream(temp.path() / "empty-pack" / "privacy.txt") << "nothing\n";
    app::ContentOptions options;
    options.packDir = (temp.path() / c.pack).string();
    options.loadPictures = false;
    options.clipSeconds = 1.0;

    engine::Log inPlaceLog;
    engine::CapturedLog inPlace;
    inPlace.attach(inPlaceLog);
    std::string inPlaceError;
    const auto expected = app::loadScene(options, c.generatedWithoutPack, inPlaceLog, &inPlaceError);

    engine::Log log;
    engine::CapturedLog taken;
    taken.attach(log);
    app::PendingScene pending = app::PendingScene::start(options, c.generatedWithoutPack);
    EXPECT_TRUE(taken.lines.empty());
    std::string error;
    const auto scene = pending.take(log, &error);

    ASSERT_EQ(scene.has_value(), c.loads) << error;
    EXPECT_EQ(expected.has_value(), c.loads) << inPlaceError;
    EXPECT_EQ(error, inPlaceError);
    if (!c.loads) {
        EXPECT_FALSE(error.empty());
    } else {
        EXPECT_EQ(scene->content->generated, expected->content->generated);
    }
    ASSERT_EQ(taken.lines.size(), inPlace.lines.size());
    for (std::size_t i = 0; i < taken.lines.size(); ++i) {
        EXPECT_EQ(taken.lines[i].level, inPlace.lines[i].level) << i;
        EXPECT_EQ(taken.lines[i].text, inPlace.lines[i].text) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PendingSceneLoad,
                         ::testing::Values(LoadCase{"MissingPackFails", "no-pack", false, false},
                                           LoadCase{"FolderWithoutManifestFails", "empty-pack", false, false},
                                           LoadCase{"MissingPackIsGeneratedHeadless", "no-pack", true, true}),
                         [](const ::testing::TestParamInfo<LoadCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
