// SPDX-License-Identifier: GPL-3.0-or-later
// Every animal can be found: on the built asset pack, at the orbit each screen
// starts with, each of the 101 cards comes into sight during one turn of the
// globe, facing the camera, not hidden behind the globe, and clear of the
// bottom strip of buttons, where a finger can tap it.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scripted_run.h"

namespace {

const std::string kPack = GLOBE_ASSET_PACK_DIR;

struct Screen {
    int width, height;
};

std::ostream& operator<<(std::ostream& out, const Screen& s) {
    return out << s.width << "x" << s.height;
}

class EveryCard : public scenario::ScriptedRun, public ::testing::WithParamInterface<Screen> {};

TEST_P(EveryCard, ComesIntoReachDuringOneTurn) {
    const Screen s = GetParam();
    // A landscape screen zooms in first (about half a second); then the globe turns
    // one degree a frame, a whole turn in 6 seconds at 60 frames a second.
    std::ostringstream script;
    for (int i = 0; i <= 65; ++i) script << "at " << 0.6 + 0.1 * i << " snapshot\n";
    const auto lines = run({"--size", std::to_string(s.width) + "x" + std::to_string(s.height), "--seconds",
                            "7.3", "--data", kPack},
                           script.str());
    ASSERT_EQ(status_, 0) << err_;
    // Room kept clear along the bottom edge for the strip's buttons.
    const double stripTop = s.height - 56.0;
    const std::regex entry(R"re("(\d+)":\[([-0-9.e]+),([-0-9.e]+)\])re");
    std::set<int> reached;
    int states = 0;
    double fov = 0;
    for (const std::string& line : lines) {
        if (line.find("\"ev\":\"state\"") == std::string::npos) continue;
        ++states;
        std::smatch f;
        if (std::regex_search(line, f, std::regex(R"re("fov":([-0-9.e]+))re"))) fov = std::stod(f[1]);
        const auto at = line.find("\"visible\":");
        ASSERT_NE(at, std::string::npos);
        for (std::sregex_iterator it(line.begin() + static_cast<long>(at), line.end(), entry), end; it != end;
             ++it) {
            const double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
            if (x >= 8 && x <= s.width - 8 && y >= 8 && y <= stripTop) reached.insert(std::stoi((*it)[1]));
        }
    }
    ASSERT_GE(states, 66);
    EXPECT_EQ(fov, s.width > s.height ? 45 : 70) << "the orbit the screen starts with";
    std::string missing;
    for (int n = 0; n < 101; ++n)
        if (reached.count(n) == 0) missing += " " + std::to_string(n);
    EXPECT_TRUE(missing.empty()) << "never in reach:" << missing;
}

// The screens of the layout tests: landscape, square, and portrait of every size class.
INSTANTIATE_TEST_SUITE_P(Screens, EveryCard,
                         ::testing::Values(Screen{1920, 1080}, Screen{1000, 1000}, Screen{800, 600},
                                           Screen{480, 800}, Screen{540, 1170}, Screen{720, 1280},
                                           Screen{1080, 1920}, Screen{1081, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

}  // namespace
