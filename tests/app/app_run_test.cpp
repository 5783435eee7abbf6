// SPDX-License-Identifier: GPL-3.0-or-later
// Whole scripted runs of the app on the headless backend, read back from their traces.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_run.h"
#include "app/trace.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// What one run leaves behind. The status starts at -1, a value that none of the tests expect.
struct RunResult {
    int status = -1;
    std::vector<std::string> lines;  // the trace
    std::string err;                 // standard error
};

// Gives each test its own temporary folder. Several runs within one test share it, and with it the
// stored preferences, which the tests of a restored language depend on.
class AppRun : public ::testing::Test {
protected:
    void SetUp() override { dir_ = temp_.path(); }

    // Runs the app headless with a fresh preference folder and no asset pack.
    RunResult run(std::vector<std::string> args, const std::string& script = "") {
        std::vector<std::string> all = {"--headless",
                                        "--prefs",
                                        (dir_ / "prefs").string(),
                                        "--data",
                                        (dir_ / "no-pack").string(),
                                        "--trace",
                                        (dir_ / "trace.jsonl").string()};
        if (!script.empty()) {
            // The temporary stream closes at the end of this statement, so the script is
            // completely on disk before the app opens it.
            std::ofstream(dir_ / "input.txt") << script;
            all.push_back("--input");
            all.push_back((dir_ / "input.txt").string());
        }
        // The test's own arguments come after the defaults, so that a repeated option such as
        // --trace can replace the one given above.
        all.insert(all.end(), args.begin(), args.end());
        RunResult r;
        ::testing::internal::CaptureStderr();
        // The app runs inside the test process, so its standard error has to be captured around
        // this call and collected straight afterwards.
        r.status = app::runApp(all);
        r.err = ::testing::internal::GetCapturedStderr();
        // Reads the default trace path even when a test redirects the trace. If there is no such
        // file, the lines just stay empty.
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) r.lines.push_back(line);
        return r;
    }
    // Picks the records of one event kind, in trace order. It compares text and doesn't parse
    // JSON, so it relies on the trace having no space after the colon.
    static std::vector<std::string> withEv(const RunResult& r, const std::string& ev) {
        std::vector<std::string> out;
        for (const auto& l : r.lines)
            if (l.find("\"ev\":\"" + ev + "\"") != std::string::npos) out.push_back(l);
        return out;
    }
    testutil::TempDir temp_;
    fs::path dir_;
};

TEST_F(AppRun, TenFramesWriteOneRecordPerLineFromStartToQuit) {
    const RunResult r = run({"--frames", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.lines.size(), 3u);
    // rfind with position 0 can match only at the very start, so this is a prefix test and the
    // record may carry further fields.
    EXPECT_EQ(r.lines.front().rfind(
                  R"({"t":0,"frame":0,"ev":"start","width":1280,"height":800,"headless":true})", 0),
              0u)
        << r.lines.front();
    EXPECT_NE(r.lines.back().find(R"("ev":"quit","reason":"frames")"), std::string::npos) << r.lines.back();
    long long lastFrame = 0;
    for (const auto& l : r.lines) {
        ASSERT_EQ(l.front(), '{') << l;
        ASSERT_EQ(l.back(), '}') << l;
        const auto at = l.find("\"frame\":");
        ASSERT_NE(at, std::string::npos) << l;
        // The searched key, with its quotes and colon, is eight characters long, so the number
        // begins right after it.
        const long long frame = std::stoll(l.substr(at + 8));
        // Several records may share a frame, but the numbers never go backwards.
        EXPECT_GE(frame, lastFrame);
        lastFrame = frame;
    }
    // Frames count from 0, so ten of them end at 9.
    EXPECT_EQ(lastFrame, 9);
    // Without a snapshot in the script a run still writes one state record of its own.
    EXPECT_EQ(withEv(r, "state").size(), 1u);
}

TEST_F(AppRun, ABadScriptLineExitsWithStatusTwoAndNamesTheLine) {
    const RunResult r = run({"--frames", "10"}, "# a comment\n\nat 0.5 tap 10 10\nat 1 jump 3 4\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 4"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("jump"), std::string::npos) << r.err;
}

TEST_F(AppRun, ABadCommandLineExitsWithStatusTwo) {
    // Three kinds of bad argument: a value that isn't a number, two run lengths that exclude each
    // other, and an unknown language.
    EXPECT_EQ(run({"--fps", "zero"}).status, 2);
    EXPECT_EQ(run({"--frames", "3", "--seconds", "1"}).status, 2);
    EXPECT_EQ(run({"--system-language", "Klingon"}).status, 2);
    // The test's own folder exists but isn't a file, so the message must say more than that the
    // input is missing.
    const RunResult folder = run({"--frames", "1", "--input", dir_.string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("is a folder"), std::string::npos) << folder.err;
    // Comparisons with NaN are false, so a time limit of nan might never be reached; it has to be
    // refused as an argument.
    const RunResult endless = run({"--seconds", "nan"});
    EXPECT_EQ(endless.status, 2);
    EXPECT_NE(endless.err.find("--seconds"), std::string::npos) << endless.err;
    // The first line is valid, so the error must name the second, where a coordinate is NaN.
    const RunResult poisoned = run({"--frames", "3"}, "at 0 tap 5 5\nat 0.1 touch-down 1 nan 4\n");
    EXPECT_EQ(poisoned.status, 2);
    EXPECT_NE(poisoned.err.find("line 2"), std::string::npos) << poisoned.err;
}

TEST_F(AppRun, ATraceThatCannotBeWrittenEndsTheRunWithStatusOne) {
    // On Linux /dev/full can be opened, but writing to it fails as on a full disk. The failure
    // therefore shows up while writing and not when the file is opened.
    const RunResult r = run({"--trace", "/dev/full", "--frames", "600"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("writing the trace file /dev/full failed: No space left on device"),
              std::string::npos)
        << r.err;
}

// A --data folder that cannot be a pack is reported and the headless run goes
// on with generated clips; no file system error escapes as an exception.
TEST_F(AppRun, ADataPathThatCannotBeAPackIsReportedNotThrown) {
    fs::create_symlink(dir_ / "loop", dir_ / "loop");
    const std::string cases[] = {(dir_ / "loop").string(), (dir_ / "loop" / "pack").string(),
                                 (dir_ / std::string(100000, 'a')).string()};
    for (const std::string& data : cases) {
        SCOPED_TRACE(data.substr(0, 80));
        const RunResult r = run({"--frames", "2", "--data", data});
        EXPECT_EQ(r.status, 0) << r.err.substr(0, 400);
        EXPECT_NE(r.err.find("does not exist"), std::string::npos) << r.err.substr(0, 400);
    }
}

// A window that cannot open is what a run without a display reports, also
// when the pack is missing too (the pack is read while the window opens).
TEST_F(AppRun, AWindowThatCannotOpenIsReportedBeforeAMissingPack) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : names)
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    for (const char* name : names) ::unsetenv(name);
    ::testing::internal::CaptureStderr();
    const int status = app::runApp(
        {"--prefs", (dir_ / "prefs").string(), "--data", (dir_ / "no-pack").string(), "--frames", "1"});
    const std::string err = ::testing::internal::GetCapturedStderr();
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(status, 1) << err;
    EXPECT_EQ(err.find("does not exist"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// A crash leaves the trace up to it: each record is in the file as soon as it is written.
TEST(TraceFile, EachRecordReachesTheFileAtOnce) {
    testutil::TempDir dir;
    const std::string path = dir.file("trace.jsonl");
    app::TraceWriter trace;
    std::string error;
    ASSERT_TRUE(trace.open(path, &error)) << error;
    trace.write(0.5, 30, "start", engine::Json::object({}));
    EXPECT_EQ(testutil::readFile(path), "{\"t\":0.5,\"frame\":30,\"ev\":\"start\"}\n");
}

TEST_F(AppRun, ALogTextWithBytesThatAreNotUtf8StaysOneValidLine) {
    // The byte ff never occurs in UTF-8, and c3 needs a continuation byte, which the slash after
    // it is not. Each of the two must become one replacement character, EF BF BD, while the slash
    // survives.
    const RunResult r =
        run({"--frames", "2", "--set-pref", "localeNumber=int:5", "--set-pref", "locale=text:\xffit\xc3/"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string logs;
    for (const auto& l : withEv(r, "log")) logs += l + "\n";
    // The raw string keeps the backslash because the quote inside the message is itself escaped in
    // the JSON record.
    EXPECT_NE(logs.find(R"(Stored locale \")"
                        "\xEF\xBF\xBDit\xEF\xBF\xBD/"),
              std::string::npos)
        << logs;
}

// One start of the app on a device set to German, with the preferences stored beforehand and the
// number of error records expected in the log.
struct LanguageCase {
    const char* name;
    std::vector<std::string> args;
    const char* controller;  // expected start of the controller's state
    int errors;
};

class StartLanguage : public AppRun, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartLanguage, ComesFromTheDeviceThenFromTheStoredChoice) {
    const LanguageCase& c = GetParam();
    std::vector<std::string> args = {"--system-language", "German", "--frames", "2"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto states = withEv(r, "state");
    ASSERT_FALSE(states.empty());
    EXPECT_NE(states.back().find(c.controller), std::string::npos) << c.name << ": " << states.back();
    int errors = 0;
    // The comparison counts as 1 for each record of level error and as 0 for the others.
    for (const auto& l : withEv(r, "log")) errors += l.find(R"("level":"error")") != std::string::npos;
    EXPECT_EQ(errors, c.errors) << c.name;
    EXPECT_TRUE(withEv(r, "prefs").empty()) << "preset preferences are not traced";
}

// With nothing stored the device's German is used, and a stored Italian wins over it. The stored
// number 99 fits no language, so the start falls back to German and logs one error.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartLanguage,
    ::testing::Values(LanguageCase{"device", {}, R"("controller":{"localeNumber":1,"locale":"de/")", 0},
                      LanguageCase{"stored",
                                   {"--set-pref", "localeNumber=int:5", "--set-pref", "locale=text:it/"},
                                   R"("controller":{"localeNumber":5,"locale":"it/")",
                                   0},
                      LanguageCase{"damaged",
                                   {"--set-pref", "localeNumber=int:99"},
                                   R"("controller":{"localeNumber":1,"locale":"de/")",
                                   1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AppRun, ExportNamesWritesOneFileForEveryLanguageFolder) {
    // No run length is given: the export has to end by itself.
    const RunResult r = run({"--export-names", (dir_ / "names").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir_ / "names")) {
        if (!e.is_regular_file()) continue;
        ++files;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        int items = 0;
        // Searching on from one past the last hit finds each tag exactly once.
        for (size_t at = s.find("<item>"); at != std::string::npos; at = s.find("<item>", at + 1)) ++items;
        EXPECT_EQ(items, 101) << e.path();
    }
    EXPECT_EQ(files, 32);
    // One language has its file directly in the export folder, while others, such as zh-TW, have a
    // folder of their own.
    EXPECT_TRUE(fs::exists(dir_ / "names" / "animals_list.xml"));
    EXPECT_TRUE(fs::exists(dir_ / "names" / "zh-TW" / "animals_list.xml"));
}

TEST_F(AppRun, TheSameScriptedSessionGivesTheSameTrace) {
    const std::string script =
        "at 0.5 touch-down 0 600 400\nat 0.6 touch-move 0 650 400\nat 0.7 touch-up 0\n"
        "at 1 click 300 300\nat 1.2 key right\nat 1.5 snapshot\nat 2 mouse-down right 10 10\n";
    // Both runs use the same preference folder, so equal traces also show that the first session
    // stored nothing that changes the second.
    const RunResult a = run({"--seed", "3", "--seconds", "3"}, script);
    const RunResult b = run({"--seed", "3", "--seconds", "3"}, script);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.lines, b.lines);
    // One record comes from the snapshot at 1.5 seconds, the other from the run itself.
    EXPECT_EQ(withEv(a, "state").size(), 2u);
}

// The animal numbers of the cards named in `text` ("object":"Animal N").
std::set<int> cardsIn(const std::string& text) {
    std::set<int> cards;
    const std::regex card(R"re("object":"Animal (\d+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), card); it != std::sregex_iterator(); ++it)
        cards.insert(std::stoi((*it)[1]));
    return cards;
}

TEST_F(AppRun, TraceDrawShowsWhatFramesDrawWheneverItChanges) {
    const RunResult plain = run({"--no-spin", "--seconds", "3"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_TRUE(withEv(plain, "draw").empty());

    const RunResult r = run({"--no-spin", "--seconds", "3", "--trace-draw"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto draws = withEv(r, "draw");
    ASSERT_FALSE(draws.empty());
    EXPECT_NE(draws.front().find(R"("frame":0,"ev":"draw")"), std::string::npos) << draws.front();
    // The intro zoom moves every frame; after it the still globe draws the same.
    EXPECT_LT(draws.size(), 180u);
    const std::string& last = draws.back();
    const auto leftOutAt = last.find(R"("leftOut":)");
    ASSERT_NE(leftOutAt, std::string::npos);
    const std::set<int> drawn = cardsIn(last.substr(0, leftOutAt));
    const std::set<int> leftOut = cardsIn(last.substr(leftOutAt));
    EXPECT_EQ(drawn.size() + leftOut.size(), 101u);
    EXPECT_FALSE(drawn.empty());
    EXPECT_NE(last.find(R"("why":"behind-globe")"), std::string::npos);
    // Every card a user could tap is one the frame drew.
    const std::string state = withEv(r, "state").back();
    const std::regex seen(R"re("(\d+)":\[)re");
    const std::string visible = state.substr(state.find(R"("visible":)"));
    int tappable = 0;
    for (auto it = std::sregex_iterator(visible.begin(), visible.end(), seen); it != std::sregex_iterator();
         ++it, ++tappable)
        EXPECT_TRUE(drawn.count(std::stoi((*it)[1]))) << "card " << (*it)[1] << " is seen but not drawn";
    EXPECT_GT(tappable, 10);
}

}  // namespace

namespace {

TEST_F(AppRun, EscapeEndsTheRunUnlessItRunsInClassroomMode) {
    const std::string script = "at 0.5 key escape\n";
    const RunResult plain = run({"--seconds", "2"}, script);
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The reason tells an end by the key at 0.5 seconds from an end by the two-second limit.
    EXPECT_NE(plain.lines.back().find(R"("reason":"escape")"), std::string::npos) << plain.lines.back();

    // The quit comes after the ignored Escape but before the time limit, so each of the three ways
    // to end would leave a different reason.
    const RunResult kiosk = run({"--seconds", "2", "--no-quit"}, script + "at 1.5 quit\n");
    ASSERT_EQ(kiosk.status, 0) << kiosk.err;
    // Escape is ignored; the input script's own quit still ends the run.
    EXPECT_NE(kiosk.lines.back().find(R"("reason":"closed")"), std::string::npos) << kiosk.lines.back();
}

// A language chosen in the box comes back at the next start, Thai and Hindi like any other.
struct ChoiceCase {
    const char* name;
    const char* click;  // the entry's centre at 1280x800 (three columns of eleven rows from y 120 to 720)
    const char* state;
};

// GoogleTest uses this to print a parameter in its messages; without it the struct would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
    return out << c.name;
}

class ChosenLanguage : public AppRun, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChosenLanguage, IsStoredAndRestoredAtTheNextStart) {
    const ChoiceCase& c = GetParam();
    // At 1280x800 the language button spans x 1024 to 1280 and y 776 to 800, so the first click
    // hits its centre and opens the box. The second click picks the entry half a second later.
    const RunResult chosen =
        run({"--seconds", "1.5"}, std::string("at 0.5 click 1152 788\nat 1 click ") + c.click + "\n");
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    ASSERT_NE(withEv(chosen, "state").back().find(c.state), std::string::npos)
        << withEv(chosen, "state").back();

    // The device's German matches none of the cases and no preference is preset, so the expected
    // state can come only from what the first run stored in the shared folder.
    const RunResult next = run({"--frames", "3", "--system-language", "German"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_NE(withEv(next, "state").back().find(c.state), std::string::npos) << withEv(next, "state").back();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ChosenLanguage,
    ::testing::Values(ChoiceCase{"Thai", "981 365", R"("controller":{"localeNumber":27,"locale":"tl/")"},
                      ChoiceCase{"Hindi", "640 365", R"("controller":{"localeNumber":16,"locale":"hi/")"},
                      ChoiceCase{"Finnish", "299 693", R"("controller":{"localeNumber":28,"locale":"fi/")"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& test) { return std::string(test.param.name); });

// The controls of a `gui` record that carry text: kind, text, rect, lines and textBox.
struct TracedText {
    std::string kind, text;
    double rect[4], box[4];
    int lines;
};

// Collects the controls whose record ends in a line count and a text box; others don't match and
// are skipped silently, so callers should check how many come back.
std::vector<TracedText> tracedTexts(const std::string& record) {
    // The groups are kind, rect, text, lines and textBox. The text part steps over escaped quotes,
    // and the stretch before "lines" excludes braces so that a match can't run on into the next
    // control.
    static const std::regex control(
        R"re(\{"kind":"([a-z-]+)","rect":\[([^\]]*)\],"text":"((?:[^"\\]|\\.)*)"[^{}]*?"lines":(\d+),"textBox":\[([^\]]*)\]\})re");
    const auto numbers = [](const std::string& list, double* out) {
        std::istringstream in(list);
        // Expects four numbers, each followed by one separator; ignore skips the comma, and after
        // the last number it merely reaches the end.
        for (int i = 0; i < 4; ++i) {
            in >> out[i];
            in.ignore(1);
        }
    };
    std::vector<TracedText> out;
    for (std::sregex_iterator it(record.begin(), record.end(), control), end; it != end; ++it) {
        TracedText t;
        t.kind = (*it)[1];
        // The text keeps its JSON escapes, which is good enough for the failure messages it is
        // used in.
        t.text = (*it)[3];
        t.lines = std::stoi((*it)[4]);
        numbers((*it)[2], t.rect);
        numbers((*it)[5], t.box);
        out.push_back(t);
    }
    return out;
}

// One screen size and device language, with the script that brings up the box to be measured.
struct TraceCase {
    const char* name;
    int width, height;
    const char* language;  // the device's
    const char* script;    // opens what the case looks at
    std::size_t texts;     // controls with text in the last gui record
};

std::ostream& operator<<(std::ostream& out, const TraceCase& c) {
    return out << c.name;
}

class TracedTextFits : public AppRun, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(TracedTextFits, EveryTextLiesInsideItsControl) {
    const TraceCase& c = GetParam();
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    const RunResult r =
        run({"--size", size, "--trace-gui", "--seconds", "1.5", "--system-language", c.language}, c.script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto records = withEv(r, "gui");
    ASSERT_FALSE(records.empty());
    // The last record is used because it shows the screen after the script's click has taken
    // effect.
    const auto texts = tracedTexts(records.back());
    // Guards against controls the pattern missed. The language box gives 35: 32 entries, its
    // header and the two strip buttons. The credits box gives 3: its text, the privacy link and
    // the "Credits" button, as the language button is hidden then.
    EXPECT_EQ(texts.size(), c.texts) << records.back().substr(0, 400);
    for (const TracedText& t : texts) {
        SCOPED_TRACE(t.kind + " \"" + t.text + "\"");
        // Rectangles are x, y, width and height; an overhang of up to a twentieth of a pixel is
        // accepted.
        constexpr double kSlack = 0.05;
        EXPECT_GE(t.box[0], t.rect[0] - kSlack);
        EXPECT_GE(t.box[1], t.rect[1] - kSlack);
        EXPECT_LE(t.box[0] + t.box[2], t.rect[0] + t.rect[2] + kSlack);
        EXPECT_LE(t.box[1] + t.box[3], t.rect[1] + t.rect[3] + kSlack);
        // A text box without width would lie inside any control and pass the checks above
        // unnoticed.
        EXPECT_GT(t.box[2], 0);
        // Labels may wrap, but a button's text has to shrink until it fits on one line.
        if (t.kind == "button") {
            EXPECT_EQ(t.lines, 1);
        }
    }
}

// The language button lies along the bottom-right edge, the "Credits" button along the bottom-left.
INSTANTIATE_TEST_SUITE_P(
    Screens, TracedTextFits,
    ::testing::Values(TraceCase{"LanguageBox800x600", 800, 600, "English", "at 0.5 click 720 591\n", 35},
                      TraceCase{"LanguageBox1280x800", 1280, 800, "German", "at 0.5 click 1152 788\n", 35},
                      TraceCase{"LanguageBox540x1170", 540, 1170, "Vietnamese", "at 0.5 click 486 1152\n",
                                35},
                      TraceCase{"LanguageBox1920x1080", 1920, 1080, "Thai", "at 0.5 click 1728 1064\n", 35},
                      TraceCase{"CreditsBox540x1170", 540, 1170, "English", "at 0.5 click 54 1152\n", 3},
                      TraceCase{"CreditsBox800x600", 800, 600, "Japanese", "at 0.5 click 80 591\n", 3},
                      TraceCase{"BottomStrip1280x800", 1280, 800, "Vietnamese", "", 2}),
    [](const ::testing::TestParamInfo<TraceCase>& test) { return std::string(test.param.name); });

}  // namespace

namespace {

TEST_F(AppRun, AScriptedTapOnThePrivacyLinkOpensOnlyTheGateAndAHoldOpensTheStatement) {
    // 1280 x 800: "Credits" at the bottom left, the privacy link beside it, the
    // gate's ring in the middle of the screen.
    const std::string script =
        "at 0.5 tap 128 788\nat 1 tap 300 785\nat 1.5 snapshot\n"
        "at 2 mouse-down left 640 400\nat 5.2 mouse-up left 640 400\nat 5.5 snapshot\n";
    // The tap at x 300 is right of the "Credits" button, which ends at 256, and inside the link,
    // which reaches at least 384. The ring spans x 480 to 800 and y 240 to 560, and the hold from
    // 2 to 5.2 seconds exceeds the three needed.
    const RunResult r = run({"--seconds", "6"}, script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto states = withEv(r, "state");
    // Two records come from the snapshots, before and after the hold, and the third from the run
    // itself.
    ASSERT_EQ(states.size(), 3u);
    EXPECT_NE(states[0].find(R"("parentGateOpen":true,"privacyBoxAppear":false)"), std::string::npos)
        << states[0];
    EXPECT_NE(states[1].find(R"("parentGateOpen":false,"privacyBoxAppear":true)"), std::string::npos)
        << states[1];
    // No privacy page is configured here, so passing the gate shows the app's own statement and
    // opens no address.
    EXPECT_TRUE(withEv(r, "url").empty());
}

}  // namespace

namespace {

// A control of a `gui` record: kind, rectangle, text and whether a press reaches it.
struct TracedControl {
    std::string kind, text;
    double x, y, w, h;
    bool takesInput = false;
};

std::vector<TracedControl> tracedControls(const std::string& record) {
    static const std::regex head(
        R"re(\{"kind":"([a-z-]+)","rect":\[([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\],"text":"((?:[^"\\]|\\.)*)")re");
    std::vector<TracedControl> out;
    for (std::sregex_iterator it(record.begin(), record.end(), head), end; it != end; ++it) {
        TracedControl c;
        c.kind = (*it)[1];
        c.x = std::stod((*it)[2]);
        c.y = std::stod((*it)[3]);
        c.w = std::stod((*it)[4]);
        c.h = std::stod((*it)[5]);
        c.text = (*it)[6];
        const size_t from = static_cast<size_t>(it->position());
        const size_t next = record.find("{\"kind\":", from + 1);
        const std::string rest =
            record.substr(from, next == std::string::npos ? std::string::npos : next - from);
        c.takesInput = rest.find("\"takesInput\":true") != std::string::npos;
        out.push_back(c);
    }
    return out;
}

struct TargetScreen {
    int width, height;
};

std::ostream& operator<<(std::ostream& out, const TargetScreen& s) {
    return out << s.width << "x" << s.height;
}

class Targets : public AppRun, public ::testing::WithParamInterface<TargetScreen> {
protected:
    std::string size() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    // Window pixels of the bottom strip's buttons: the Credits button at the
    // bottom left, the language button at the bottom right.
    std::string credits() const {
        return std::to_string(GetParam().width / 10) + " " + std::to_string(GetParam().height - 12);
    }
    std::string language() const {
        return std::to_string(GetParam().width * 9 / 10) + " " + std::to_string(GetParam().height - 12);
    }
    // The last gui record of a run of `seconds` on `script`.
    std::string lastGui(const std::string& script, const char* seconds) {
        const RunResult r = run({"--size", size(), "--trace-gui", "--seconds", seconds}, script);
        EXPECT_EQ(r.status, 0) << r.err;
        const auto records = withEv(r, "gui");
        return records.empty() ? std::string() : records.back();
    }
    // Every control a press reaches is at least 48 pixels each way, a box's exit
    // button (the button in its bottom-right corner) 64; nothing drawn before a
    // box over the whole screen takes a press.
    void expectFingerSized(const std::string& record, const std::string& what) {
        SCOPED_TRACE(what);
        const TargetScreen s = GetParam();
        const auto controls = tracedControls(record);
        ASSERT_FALSE(controls.empty());
        size_t lastBox = 0;
        bool boxOpen = false;
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i].kind == "box" && controls[i].w >= s.width && controls[i].h >= s.height) {
                lastBox = i;
                boxOpen = true;
            }
        for (size_t i = 0; i < controls.size(); ++i) {
            const TracedControl& c = controls[i];
            const bool button = c.kind == "button" || c.kind == "picture-button";
            if (!button) continue;
            SCOPED_TRACE(c.kind + " \"" + c.text + "\" at " + std::to_string(c.x) + "," +
                         std::to_string(c.y));
            if (boxOpen && i < lastBox) {
                EXPECT_FALSE(c.takesInput) << "a control under the open box takes presses";
                continue;
            }
            if (!c.takesInput) continue;
            EXPECT_GE(c.w, 48);
            EXPECT_GE(c.h, 48);
            const bool corner = std::abs(c.x + c.w - s.width) < 1 && std::abs(c.y + c.h - s.height) < 1;
            if (boxOpen && corner) {
                EXPECT_GE(c.w, 64) << "the exit button";
                EXPECT_GE(c.h, 64) << "the exit button";
            }
        }
        // The privacy link is a label a finger taps.
        for (const TracedControl& c : controls) {
            if (c.text == "Tap to see our Privacy Policy") {
                EXPECT_GE(c.h, 48 - 0.01 * s.height - 1);
            }
        }
    }
};

TEST_P(Targets, EveryControlAFingerPressesIsLargeEnoughAndNoneUnderABoxTakesAPress) {
    expectFingerSized(lastGui("", "0.8"), "the bottom strip");
    expectFingerSized(lastGui("at 0.7 tap " + credits() + "\n", "1.0"), "the credits box");
    expectFingerSized(lastGui("at 0.7 tap " + language() + "\n", "1.0"), "the language box");

    // The Credits button under the language box takes no tap: the box stays,
    // and nothing opens under it.
    const RunResult r = run({"--size", size(), "--seconds", "1.6"},
                            "at 0.7 tap " + language() + "\nat 1.1 tap " + credits() + "\nat 1.5 snapshot\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string state = withEv(r, "state").front();
    EXPECT_NE(state.find(R"("creditsBoxAppear":false,"languageBoxAppear":true)"), std::string::npos) << state;

    // A tap on the privacy link where the Credits button lies under it opens the gate.
    const RunResult link =
        run({"--size", size(), "--seconds", "1.6"},
            "at 0.7 tap " + credits() + "\nat 1.1 tap " + credits() + "\nat 1.5 snapshot\n");
    ASSERT_EQ(link.status, 0) << link.err;
    const std::string gate = withEv(link, "state").front();
    EXPECT_NE(gate.find(R"("creditsBoxAppear":true)"), std::string::npos) << gate;
    EXPECT_NE(gate.find(R"("parentGateOpen":true)"), std::string::npos) << gate;
}

INSTANTIATE_TEST_SUITE_P(Screens, Targets,
                         ::testing::Values(TargetScreen{1920, 1080}, TargetScreen{1000, 1000},
                                           TargetScreen{800, 600}, TargetScreen{480, 800},
                                           TargetScreen{540, 1170}, TargetScreen{720, 1280},
                                           TargetScreen{1080, 1920}, TargetScreen{1081, 1920}),
                         [](const ::testing::TestParamInfo<TargetScreen>& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

}  // namespace
