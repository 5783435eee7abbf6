// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted run per language on the built asset pack: a tap on a figure says the
// animal's name from the pack's clip of that language, then its call, half a
// second after the card has arrived at the earliest.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_run.h"
#include "support/temp_dir.h"

namespace {

const std::string kPack = GLOBE_ASSET_PACK_DIR;

struct Played {
    double t = -1;
    std::string clip;
};

// Runs the app on the pack with the stored language `locale`; returns the trace.
std::vector<std::string> runOnPack(const testutil::TempDir& dir, int locale, const std::string& script,
                                   double seconds) {
    std::ofstream(dir.file("input.txt")) << script;
    const std::vector<std::string> args = {"--headless",
                                           "--size",
                                           "1280x800",
                                           "--seed",
                                           "5",
                                           "--prefs",
                                           dir.file("prefs"),
                                           "--data",
                                           kPack,
                                           "--set-pref",
                                           "localeNumber=int:" + std::to_string(locale),
                                           "--clip-seconds",
                                           "1",
                                           "--seconds",
                                           std::to_string(seconds),
                                           "--input",
                                           dir.file("input.txt"),
                                           "--trace",
                                           dir.file("trace.jsonl")};
    ::testing::internal::CaptureStderr();
    const int status = app::runApp(args);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << err;
    std::vector<std::string> lines;
    std::ifstream in(dir.file("trace.jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The clips the audio source was told to play, in order.
std::vector<Played> plays(const std::vector<std::string>& lines) {
    const std::regex play(R"re("t":([-0-9.e]+),.*"ev":"audio","op":"play","clip":"([^"]+)")re");
    std::vector<Played> out;
    std::smatch m;
    for (const std::string& line : lines)
        if (std::regex_search(line, m, play)) out.push_back({std::stod(m[1]), m[2]});
    return out;
}

// The pack's recorded languages (names/index.tsv): locale number and folder.
std::vector<std::pair<int, std::string>> packLanguages() {
    std::vector<std::pair<int, std::string>> out;
    std::ifstream in(kPack + "/names/index.tsv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        std::string locale, folder;
        std::getline(cells, locale, '\t');
        std::getline(cells, folder, '\t');
        out.emplace_back(std::stoi(locale), folder);
    }
    return out;
}

// The figure nearest the screen's centre one second in, and the pixel to tap it at.
std::pair<int, std::string> centralFigure(const testutil::TempDir& dir) {
    const auto lines = runOnPack(dir, 0, "", 1);
    const std::regex entry(R"re("(\d+)":\[([-0-9.e]+),([-0-9.e]+)\])re");
    std::pair<int, std::string> best{-1, ""};
    double bestDistance = 1e9;
    for (const std::string& state : lines) {
        const auto at = state.find("\"visible\":");
        if (at == std::string::npos) continue;
        for (std::sregex_iterator it(state.begin() + static_cast<long>(at), state.end(), entry), end;
             it != end; ++it) {
            const double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
            const double d = std::hypot(x - 640, y - 400);
            if (d < bestDistance) {
                bestDistance = d;
                best = {std::stoi((*it)[1]),
                        std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y))};
            }
        }
        break;
    }
    return best;
}

TEST(RecordedNames, ATapSaysTheNameBeforeTheCallInEveryRecordedLanguage) {
    testutil::TempDir dir;
    const auto [animal, pixel] = centralFigure(dir);
    ASSERT_GE(animal, 0) << "no figure is visible";
    const std::string n = std::to_string(animal);
    const auto languages = packLanguages();
    ASSERT_FALSE(languages.empty()) << "the pack lists no recorded language";
    for (const auto& [locale, folder] : languages) {
        const auto played = plays(runOnPack(dir, locale, "at 1 tap " + pixel + "\n", 5));
        ASSERT_EQ(played.size(), 2u) << folder;
        EXPECT_EQ(played[0].clip, "name/" + folder + "/" + n) << folder;
        EXPECT_EQ(played[1].clip, "call/" + n) << folder;
        // The name (1 s here) is heard out: the call starts at a half-second check after it.
        EXPECT_GE(played[1].t - played[0].t, 1.0) << folder;
        EXPECT_LE(played[1].t - played[0].t, 3.0) << folder;
    }
}

TEST(RecordedNames, ALanguageWithoutRecordingOrVoiceHearsTheCallTwice) {
    testutil::TempDir dir;
    const auto [animal, pixel] = centralFigure(dir);
    ASSERT_GE(animal, 0);
    const auto played = plays(runOnPack(dir, 27, "at 1 tap " + pixel + "\n", 5));  // Thai
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "call/" + std::to_string(animal));
    EXPECT_EQ(played[1].clip, "call/" + std::to_string(animal));
}

}  // namespace
