// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted run on the built asset pack: the "Credits" button of a picture
// drawn for the app shows, once a grown-up has held the parent gate's ring, who
// drew it and under which licence, in the app; nothing leaves the app.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scripted_run.h"

namespace {

using PictureCreditStory = scenario::ScriptedRun;
namespace fs = std::filesystem;

const std::string kPack = GLOBE_ASSET_PACK_DIR;

// The animals of the pack's manifest whose credit page is their own drawing.
std::set<int> drawnAnimals() {
    std::ifstream in(kPack + "/animals.tsv");
    std::set<int> drawn;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        const size_t lastTab = line.rfind('\t');
        if (line.empty() || line[0] == '#' || lastTab == std::string::npos) continue;
        if (line.compare(lastTab + 1, 4, "art:") == 0) drawn.insert(std::stoi(line));
    }
    return drawn;
}

TEST_F(PictureCreditStory, TheCreditsButtonOfADrawingShowsItsCreditBehindTheGate) {
    const std::set<int> drawn = drawnAnimals();
    ASSERT_EQ(drawn.size(), 52u);
    const std::vector<std::string> first = run({"--seconds", "1", "--data", kPack}, "");
    ASSERT_EQ(status_, 0) << err_;
    const std::string& state = first[static_cast<size_t>(indexOf(first, "\"ev\":\"state\""))];
    // The drawn animal's card nearest the screen's centre.
    const std::regex entry(R"re("(\d+)":\[([-0-9.e]+),([-0-9.e]+)\])re");
    int animal = -1;
    int x = 0, y = 0;
    double nearest = 1e9;
    for (std::sregex_iterator
             it(state.begin() + static_cast<long>(state.find("\"visible\":")), state.end(), entry),
         end;
         it != end; ++it) {
        const double px = std::stod((*it)[2]), py = std::stod((*it)[3]);
        const double d = std::hypot(px - 640, py - 400);
        if (drawn.count(std::stoi((*it)[1])) != 0 && d < nearest) {
            nearest = d;
            animal = std::stoi((*it)[1]);
            x = static_cast<int>(px), y = static_cast<int>(py);
        }
    }
    ASSERT_GE(animal, 0) << "no drawn animal is in sight";

    // Tap the card, then its "Credits" button at the bottom left, then hold the
    // gate's ring in the middle of the 1280 x 800 screen.
    std::ostringstream script;
    script << "at 1 tap " << x << " " << y << "\nat 4.5 tap 128 788\nat 5 snapshot\n"
           << "at 5.2 mouse-down left 640 400\nat 8.4 mouse-up left 640 400\nat 8.7 snapshot\n";
    const std::vector<std::string> lines =
        run({"--seconds", "9", "--data", kPack, "--trace-gui"}, script.str());
    ASSERT_EQ(status_, 0) << err_;
    const int gate = indexOf(lines, "\"ev\":\"state\"");
    ASSERT_GE(gate, 0);
    EXPECT_NE(lines[static_cast<size_t>(gate)].find(R"("parentGateOpen":true)"), std::string::npos);
    EXPECT_NE(lines[static_cast<size_t>(gate)].find(R"("pictureCreditBoxAppear":false)"), std::string::npos);
    const int box = indexOf(lines, "\"ev\":\"state\"", gate + 1);
    ASSERT_GT(box, gate);
    EXPECT_NE(lines[static_cast<size_t>(box)].find(R"("parentGateOpen":false,"privacyBoxAppear":false,)"
                                                   R"("pictureCreditBoxAppear":true)"),
              std::string::npos)
        << lines[static_cast<size_t>(box)];
    EXPECT_EQ(indexOf(lines, "\"ev\":\"url\""), -1) << "nothing is opened outside the app";

    // The last repaint shows the drawing's credit from the pack.
    std::string lastGui;
    for (const std::string& l : lines)
        if (l.find("\"ev\":\"gui\"") != std::string::npos) lastGui = l;
    EXPECT_NE(lastGui.find("This picture was drawn for this app"), std::string::npos)
        << lastGui.substr(0, 600);
    EXPECT_NE(lastGui.find("Licence: "), std::string::npos);
}

TEST_F(PictureCreditStory, APackWithoutADrawingsCreditTextStartsAndSaysWhichIsMissing) {
    // The pack's files, linked, but with the tapir's credit text left out.
    const fs::path pack = dir_ / "pack";
    fs::create_directories(pack / "art");
    for (const auto& entry : fs::directory_iterator(kPack))
        if (entry.path().filename() != "art")
            fs::create_symlink(entry.path(), pack / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(kPack) / "art"))
        if (entry.path().filename() != "tapir.txt")
            fs::create_symlink(entry.path(), pack / "art" / entry.path().filename());
    const std::vector<std::string> lines = run({"--frames", "2", "--data", pack.string()}, "");
    ASSERT_EQ(status_, 0) << err_;
    const int logged = indexOf(lines, "The pack has no credit text " + (pack / "art" / "tapir.txt").string() +
                                          " for the picture of animal 77");
    EXPECT_GE(logged, 0) << err_;
    EXPECT_NE(lines[static_cast<size_t>(std::max(logged, 0))].find("\"level\":\"error\""), std::string::npos);
}

}  // namespace
