// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture for scripted runs of the whole app: it runs the app headless on an
// input script in a fresh folder (its own preference store, an empty data
// folder and names folder) and gives back the trace, with helpers to read it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/app_run.h"
#include "support/temp_dir.h"

namespace scenario {

namespace fs = std::filesystem;

class ScriptedRun : public ::testing::Test {
protected:
    void SetUp() override { dir_ = temp_.path(); }

    std::vector<std::string> run(const std::vector<std::string>& extra, const std::string& script,
                                 const std::string& language = "English") {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the app opens the script.
        std::ofstream(dir_ / "input.txt") << script;
        std::vector<std::string> args = {"--headless",
                                         "--size",
                                         "1280x800",
                                         "--seed",
                                         "5",
                                         "--prefs",
                                         (dir_ / "prefs").string(),
                                         "--data",
                                         (dir_ / "no-pack").string(),
                                         "--names",
                                         (dir_ / "names").string(),
                                         "--system-language",
                                         language,
                                         "--clip-seconds",
                                         "1",
                                         "--input",
                                         (dir_ / "input.txt").string(),
                                         "--trace",
                                         (dir_ / "trace.jsonl").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        ::testing::internal::CaptureStderr();
        // Both results describe the latest run only. Callers check status_ straight after run()
        // and print err_ when it isn't 0.
        status_ = app::runApp(args);
        err_ = ::testing::internal::GetCapturedStderr();
        std::vector<std::string> lines;
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The visible card nearest the screen's centre in a state record: number and pixel.
    static std::pair<int, std::pair<int, int>> centralCard(const std::string& state) {
        // Matches a digits-only key with exactly two numbers, such as "12":[640.5,398.2]; group 1
        // is the card, groups 2 and 3 its x and y.
        const std::regex entry(R"re("(\d+)":\[([-0-9.e]+),([-0-9.e]+)\])re");
        const auto at = state.find("\"visible\":");
        // The number -1 survives when nothing matches, so callers test for n >= 0 before they use
        // the pixel.
        std::pair<int, std::pair<int, int>> best{-1, {0, 0}};
        double bestDistance = 1e9;
        for (std::sregex_iterator it(state.begin() + static_cast<long>(at), state.end(), entry), end;
             it != end; ++it) {
            const double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
            // The centre is half of the 1280x800 passed as --size; change both together. A card at
            // (700, 480) is 60 and 80 away, so d is 100.
            const double d = std::hypot(x - 640, y - 400);
            if (d < bestDistance) {
                bestDistance = d;
                // The casts drop the fraction, so x = 640.9 gives pixel 640.
                best = {std::stoi((*it)[1]), {static_cast<int>(x), static_cast<int>(y)}};
            }
        }
        return best;
    }

    // The search includes line from itself, so pass the last hit plus one to find the next match;
    // -1 means none.
    static int indexOf(const std::vector<std::string>& lines, const std::string& needle, int from = 0) {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<size_t>(i)].find(needle) != std::string::npos) return i;
        return -1;
    }

    // The lines that hold `needle`, in order.
    static std::vector<std::string> matching(const std::vector<std::string>& lines,
                                             const std::string& needle) {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.find(needle) != std::string::npos) out.push_back(l);
        return out;
    }

    testutil::TempDir temp_;
    fs::path dir_;
    int status_ = -1;
    std::string err_;
};

}  // namespace scenario
