// A child's story through the whole app, as a scripted run: tap a figure, hear
// its name and then its call, choose German in the language box and hear the
// name again, close the card with Escape, and find the choice kept next time.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/app_run.h"

namespace {

namespace fs = std::filesystem;

class TapStory : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("globe-story-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> run(const std::vector<std::string>& extra, const std::string& script,
                                 const std::string& language = "English") {
        std::ofstream(dir_ / "input.txt") << script;
        std::vector<std::string> args = {"--headless", "--size", "1280x800", "--seed", "5", "--prefs",
                                         (dir_ / "prefs").string(), "--data", (dir_ / "no-pack").string(),
                                         "--system-language", language, "--clip-seconds", "1", "--input",
                                         (dir_ / "input.txt").string(), "--trace", (dir_ / "trace.jsonl").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        ::testing::internal::CaptureStderr();
        status_ = app::runApp(args);
        err_ = ::testing::internal::GetCapturedStderr();
        std::vector<std::string> lines;
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The visible card nearest the screen's centre in a state record: number and pixel.
    static std::pair<int, std::pair<int, int>> centralCard(const std::string& state) {
        const std::regex entry(R"re("(\d+)":\[([-0-9.e]+),([-0-9.e]+)\])re");
        const auto at = state.find("\"visible\":");
        std::pair<int, std::pair<int, int>> best{-1, {0, 0}};
        double bestDistance = 1e9;
        for (std::sregex_iterator it(state.begin() + static_cast<long>(at), state.end(), entry), end; it != end; ++it) {
            const double x = std::stod((*it)[2]), y = std::stod((*it)[3]);
            const double d = std::hypot(x - 640, y - 400);
            if (d < bestDistance) {
                bestDistance = d;
                best = {std::stoi((*it)[1]), {static_cast<int>(x), static_cast<int>(y)}};
            }
        }
        return best;
    }

    static int indexOf(const std::vector<std::string>& lines, const std::string& needle, int from = 0) {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<size_t>(i)].find(needle) != std::string::npos) return i;
        return -1;
    }

    fs::path dir_;
    int status_ = -1;
    std::string err_;
};

TEST_F(TapStory, TapHearChooseGermanEscapeAndTheChoiceIsKept) {
    // Where the figures stand one second in, as a user would see them.
    auto first = run({"--seconds", "1"}, "");
    ASSERT_EQ(status_, 0) << err_;
    const auto [n, pixel] = centralCard(first[static_cast<size_t>(indexOf(first, "\"ev\":\"state\""))]);
    ASSERT_GE(n, 0) << "no card is visible";
    const std::string N = std::to_string(n);

    const std::string script =
        "at 1 tap " + std::to_string(pixel.first) + " " + std::to_string(pixel.second) + "\n"
        "at 4 snapshot\n"
        "at 4.5 click 1200 788\n"   // the language button, bottom right
        "at 5 click 384 180\n"      // German: left column, second row
        "at 8 key escape\n"
        "at 11 snapshot\n";
    auto lines = run({"--seconds", "12"}, script);
    ASSERT_EQ(status_, 0) << err_;

    const int name = indexOf(lines, R"("ev":"audio","op":"play","clip":"name/en/)" + N + "\"");
    ASSERT_GE(name, 0) << "the English name is said";
    const int call = indexOf(lines, R"("ev":"audio","op":"play","clip":"call/)" + N + "\"", name);
    ASSERT_GT(call, name) << "then the call plays";
    const int open = indexOf(lines, "\"ev\":\"state\"", call);
    ASSERT_GT(open, 0);
    EXPECT_NE(lines[static_cast<size_t>(open)].find("\"n\":" + N + ","), std::string::npos) << "the card is open";
    EXPECT_NE(lines[static_cast<size_t>(open)].find(R"("zoomed":true,"showAnimalName":true)"), std::string::npos);

    const int storedNumber = indexOf(lines, R"("ev":"prefs","op":"set-int","key":"localeNumber","value":"1")");
    const int storedLocale = indexOf(lines, R"("ev":"prefs","op":"set-string","key":"locale","value":"de/")");
    ASSERT_GE(storedNumber, 0) << "the choice is stored";
    EXPECT_GT(storedLocale, storedNumber) << "localeNumber before locale";
    EXPECT_GT(indexOf(lines, R"("clip":"name/de/)" + N + "\"", storedLocale), storedLocale)
        << "the name is said again in German";

    const int closed = indexOf(lines, "\"ev\":\"state\"", open + 1);
    ASSERT_GT(closed, open);
    const std::string& s = lines[static_cast<size_t>(closed)];
    EXPECT_NE(s.find(R"("cards":[])"), std::string::npos) << "the card is back on the globe: " << s;
    EXPECT_NE(s.find(R"("localeNumber":1,"locale":"de/")"), std::string::npos);
    EXPECT_NE(s.find(R"("stopTheEarth":false,"animalCardOpen":false)"), std::string::npos);
    EXPECT_EQ(indexOf(lines, R"("ev":"quit","reason":"escape")"), -1) << "Escape closed the card, not the app";

    // The next start keeps the choice over the device's English.
    auto next = run({"--frames", "2"}, "");
    ASSERT_EQ(status_, 0) << err_;
    EXPECT_GE(indexOf(next, R"("localeNumber":1,"locale":"de/")"), 0);
}

TEST_F(TapStory, InItalianTheNameIsSpokenByTheSpeechService) {
    auto first = run({"--seconds", "1"}, "", "Italian");
    ASSERT_EQ(status_, 0) << err_;
    const auto [n, pixel] = centralCard(first[static_cast<size_t>(indexOf(first, "\"ev\":\"state\""))]);
    ASSERT_GE(n, 0);
    auto lines = run({"--seconds", "3"},
                     "at 1 tap " + std::to_string(pixel.first) + " " + std::to_string(pixel.second) + "\n", "Italian");
    ASSERT_EQ(status_, 0) << err_;
    const int init = indexOf(lines, R"("ev":"speech","op":"init")");
    const int language = indexOf(lines, R"("ev":"speech","op":"set-language","name":"Italian")");
    const int speak = indexOf(lines, R"("ev":"speech","op":"speak","text":")");
    ASSERT_GE(init, 0);
    ASSERT_GT(language, init);
    ASSERT_GT(speak, language);
    EXPECT_NE(lines[static_cast<size_t>(speak)].find(
                  R"("id":"speech_1","stream":3,"volume":2,"pan":0,"queue":false)"),
              std::string::npos)
        << lines[static_cast<size_t>(speak)];
    EXPECT_GT(indexOf(lines, R"("ev":"audio","op":"play","clip":"call/)" + std::to_string(n) + "\"", speak), speak)
        << "the call plays once the card has arrived";
}

}  // namespace
