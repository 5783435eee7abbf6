// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted runs whose window is resized in the middle (a window dragged
// larger, a tablet turned): in the frame of the resize every control, the
// strip, an open box and the open card lie inside the new screen, the strip
// along its bottom edge, and the globe's cards are still in view.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "scripted_run.h"

namespace {

using ResizeStory = scenario::ScriptedRun;

struct Rect {
    double x, y, w, h;
};

// The numbers of every `key":[a,b,...]` list in a record, in order.
std::vector<std::vector<double>> lists(const std::string& line, const std::string& key) {
    std::vector<std::vector<double>> out;
    const std::string open = "\"" + key + "\":[";
    for (size_t at = line.find(open); at != std::string::npos; at = line.find(open, at + 1)) {
        std::vector<double> numbers;
        size_t p = at + open.size();
        while (p < line.size() && line[p] != ']') {
            size_t used = 0;
            numbers.push_back(std::stod(line.substr(p, 40), &used));
            p += used;
            if (line[p] == ',') ++p;
        }
        out.push_back(numbers);
    }
    return out;
}

// The `visible` cards' pixels of a state record.
std::vector<std::pair<double, double>> visiblePixels(const std::string& state) {
    std::vector<std::pair<double, double>> out;
    const std::string tail = state.substr(state.find("\"visible\":"));
    for (size_t at = tail.find(":["); at != std::string::npos; at = tail.find(":[", at + 1)) {
        size_t used = 0;
        const double x = std::stod(tail.substr(at + 2, 40), &used);
        const double y = std::stod(tail.substr(at + 3 + used, 40));
        out.push_back({x, y});
    }
    return out;
}

TEST_F(ResizeStory, EveryLayoutFollowsTheNewSizeInTheFrameOfTheResize) {
    const struct {
        const char* what;
        std::string before;  // the script's lines before the resize at 4 s
        const char* open;    // a field of the state that tells it is still open
    } cases[] = {
        {"the globe alone", "", nullptr},
        {"the language box", "at 2 tap 1150 776\n", R"("languageBoxAppear":true)"},
        {"the credits box", "at 2 tap 100 776\n", R"("creditsBoxAppear":true)"},
        // The card nearest the middle of the 1280x800 screen, seed 5.
        {"an open card", "at 2 key tab\nat 2.1 key enter\n", R"("animalCardOpen":true)"},
    };
    const struct { int width, height; } sizes[] = {{540, 1170}, {1920, 1080}, {800, 600}};
    for (const auto& c : cases) {
        for (const auto& size : sizes) {
            const std::string to = std::to_string(size.width) + "x" + std::to_string(size.height);
            const auto lines =
                run({"--trace-gui"}, c.before + "at 4 resize " + std::to_string(size.width) + " " +
                                         std::to_string(size.height) + "\nat 4 snapshot\nat 4.1 quit\n");
            ASSERT_EQ(status_, 0) << err_;
            const int resized = indexOf(lines, "\"ev\":\"resize\"");
            ASSERT_GE(resized, 0) << c.what << " " << to;
            EXPECT_NE(lines[static_cast<size_t>(resized)].find(R"("width":)" + std::to_string(size.width) +
                                                               R"(,"height":)" + std::to_string(size.height)),
                      std::string::npos);
            // The repaint of that frame, and its state.
            const int gui = indexOf(lines, "\"ev\":\"gui\"", resized);
            const int state = indexOf(lines, "\"ev\":\"state\"", resized);
            ASSERT_GE(gui, 0);
            ASSERT_GE(state, 0);
            const std::string& frame = lines[static_cast<size_t>(gui)];
            const std::string& resize = lines[static_cast<size_t>(resized)];
            const size_t f = resize.find("\"frame\":");
            ASSERT_NE(frame.find(resize.substr(f, resize.find(',', f) - f + 1)), std::string::npos)
                << c.what << " " << to << ": laid out anew in the frame of the resize";
            if (c.open) {
                EXPECT_NE(lines[static_cast<size_t>(state)].find(c.open), std::string::npos) << c.what;
            }

            const double w = size.width, h = size.height;
            // Buttons and boxes whole; of a label, what it draws: its text's box
            // (a label's rectangle is the room its text may take).
            bool stripAtTheBottom = false;
            std::vector<std::vector<double>> places;
            for (size_t at = frame.find("{\"kind\":"); at != std::string::npos;) {
                const size_t next = frame.find("{\"kind\":", at + 1);
                const std::string control = frame.substr(at, next == std::string::npos ? next : next - at);
                const bool label = control.find("\"kind\":\"label\"") != std::string::npos;
                const auto rect = lists(control, "rect").at(0);
                const auto text = lists(control, "textBox");
                places.push_back(label ? (text.empty() ? std::vector<double>{} : text[0]) : rect);
                if (std::abs(rect[1] + rect[3] - h) < 0.5 && rect[3] < h / 4) stripAtTheBottom = true;
                at = next;
            }
            for (const auto& r : places) {
                if (r.empty()) continue;
                ASSERT_EQ(r.size(), 4u);
                EXPECT_GE(r[0], -0.5) << c.what << " " << to;
                EXPECT_GE(r[1], -0.5) << c.what << " " << to;
                EXPECT_LE(r[0] + r[2], w + 0.5) << c.what << " " << to;
                EXPECT_LE(r[1] + r[3], h + 0.5) << c.what << " " << to;
            }
            EXPECT_TRUE(stripAtTheBottom) << c.what << " " << to << ": the strip along the new bottom edge";
            EXPECT_FALSE(visiblePixels(lines[static_cast<size_t>(state)]).empty())
                << c.what << " " << to << ": the globe's cards still in view";
        }
    }
}

}  // namespace
