// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <map>

#include "support/temp_dir.h"

namespace {

using engine::CapturedLog;
using engine::Log;
using engine::LogLevel;
using engine::PreferenceStore;
using testutil::readFile;
using testutil::TempDir;
using testutil::writeFile;

// Joins the captured lines for failure messages, so an unexpected log line shows its text and not
// just a count.
std::string allLines(const CapturedLog& captured) {
    std::string text;
    for (const auto& line : captured.lines) text += line.text + "\n";
    return text;
}

// Looks only at the top level of the folder, which has to exist because directory_iterator throws
// otherwise.
std::vector<std::filesystem::path> strayNewFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("preferences.new-")) found.push_back(entry.path());
    }
    return found;
}

// Tests open several stores on temp one after another to stand for restarts of the app. The log is
// captured from the start, so a test can also demand that nothing was logged.
struct PreferencesTest : ::testing::Test {
    PreferencesTest() { captured.attach(log); }
    TempDir temp;
    Log log;
    CapturedLog captured;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFileIntoASecondStore) {
    const std::map<std::string, int> ints = {
        {"localeNumber", 5}, {"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}};
    // These texts contain what a format of lines and tabs would trip over: line feeds, tabs and
    // backslashes, in keys as well as values. A literal "\\x41" must come back as those four
    // characters, not as "A". In "controls" the length of 8 takes in the literal's own closing
    // zero byte, so the value has one zero byte inside and one at its end.
    const std::map<std::string, std::string> texts = {
        {"locale", "it/"},
        {"empty", ""},
        {"lines", "first\nsecond\r\nthird\n"},
        {"tabs", "a\tb\t"},
        {"unicode", "Eisbär 中國傳統 תירבע ไทย"},
        {"escapes", "back\\slash \\n not a line feed \\x41"},
        {"controls", std::string("\x01\x1f\x7f\0end", 8)},
        {"key with\ttab and\nline feed", "value"},
        {"", "empty key"},
    };
    {
        // The inner scope destroys the writing store before the second one opens, so the values
        // below can only have come from the file.
        PreferenceStore store(temp.path() / "prefs", log);
        for (const auto& [key, value] : ints) store.setInt(key, value);
        for (const auto& [key, value] : texts) store.setString(key, value);
    }
    EXPECT_EQ(captured.lines.size(), 0u) << allLines(captured);

    const PreferenceStore reread(temp.path() / "prefs", log);
    for (const auto& [key, value] : ints) {
        EXPECT_TRUE(reread.hasKey(key)) << key;
        EXPECT_TRUE(reread.hasInt(key) && !reread.hasString(key)) << key;
        // The fallback -7 is none of the stored numbers, so a lost key can't pass for a good one.
        EXPECT_EQ(reread.getInt(key, -7), value) << key;
    }
    for (const auto& [key, value] : texts) {
        EXPECT_TRUE(reread.hasKey(key)) << key;
        EXPECT_TRUE(reread.hasString(key) && !reread.hasInt(key)) << key;
        EXPECT_EQ(reread.getString(key, "fallback"), value) << key;
    }
    EXPECT_FALSE(reread.hasKey("absent"));
    EXPECT_EQ(reread.getInt("absent", 42), 42);
    EXPECT_EQ(reread.getString("absent", "none"), "none");
    EXPECT_EQ(captured.lines.size(), 0u) << allLines(captured);

    // The first line carries the format's name and version; a file with another version is treated
    // as damaged in a later test.
    const std::string file = readFile(temp.path() / "prefs" / "preferences");
    EXPECT_TRUE(file.starts_with("animal-globe-preferences 1\n")) << file;
}

// A key holds one value of one type, and the last write decides both. "key" goes from text to 3,
// after which reading it as text gives the fallback; the reopened store must agree.
TEST_F(PreferencesTest, IntAndTextShareOneNamespaceAndAWrongTypeGivesTheFallback) {
    {
        PreferenceStore store(temp.path(), log);
        store.setString("key", "text");
        EXPECT_EQ(store.getInt("key", -1), -1);
        store.setInt("key", 3);
        EXPECT_EQ(store.getString("key", "fallback"), "fallback");
        store.setString("other", "x");
        store.setInt("other", 9);
    }
    const PreferenceStore reread(temp.path(), log);
    EXPECT_EQ(reread.getInt("key"), 3);
    EXPECT_EQ(reread.getInt("other"), 9);
    EXPECT_EQ(reread.getString("other", "fallback"), "fallback");
}

// The observer gets the operation, the key and the value as text, so -12 arrives as "-12". Writing
// an empty string is reported too, and a second write to the same key is a separate event.
TEST_F(PreferencesTest, ObserverSeesEveryWriteWithItsValueAsText) {
    PreferenceStore store(temp.path(), log);
    std::vector<std::string> seen;
    store.setWriteObserver([&](std::string_view op, std::string_view key, const std::string& value) {
        seen.push_back(std::string(op) + " " + std::string(key) + "=" + value);
    });
    store.setInt("localeNumber", -12);
    store.setString("locale", "zh-TW/");
    store.setString("locale", "");
    EXPECT_EQ(seen, (std::vector<std::string>{"set-int localeNumber=-12", "set-string locale=zh-TW/",
                                              "set-string locale="}));
}

TEST_F(PreferencesTest, SeveralKeysReachTheFileInOneReplacement) {
    PreferenceStore store(temp.path(), log);
    int renames = 0;
    // The hook runs just before the new file replaces the old one, so counting its calls counts
    // replacements of the file.
    store.setBeforeRenameHook([&] { ++renames; });
    std::vector<std::string> seen;
    store.setWriteObserver([&](std::string_view op, std::string_view key, const std::string& value) {
        seen.push_back(std::string(op) + " " + std::string(key) + "=" + value);
    });
    // One call changes two keys: a single rename, yet one observer event per key, in the order
    // given. Two separate saves could leave a number that doesn't belong to the locale if the app
    // stopped between them.
    store.setValues({{"localeNumber", 9}, {"locale", std::string("cz/")}});
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"set-int localeNumber=9", "set-string locale=cz/"}));
    const PreferenceStore reread(temp.path(), log);
    EXPECT_EQ(reread.getInt("localeNumber"), 9);
    EXPECT_EQ(reread.getString("locale"), "cz/");
}

TEST_F(PreferencesTest, AWriterKilledBeforeItsRenameLeavesTheOldPairAndTheNextOpenRemovesItsFile) {
    {
        PreferenceStore store(temp.path(), log);
        store.setValues({{"localeNumber", 5}, {"locale", std::string("it/")}});
    }
    // The statement runs in a child process, so the signal ends only that child. SIGKILL can't be
    // caught, so no destructor or handler gets to tidy up, and the hook places the death between
    // writing the new file and renaming it.
    EXPECT_EXIT(
        {
            PreferenceStore store(temp.path(), log);
            store.setBeforeRenameHook([] { ::raise(SIGKILL); });
            store.setValues({{"localeNumber", 9}, {"locale", std::string("cz/")}});
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // The dead writer got as far as a complete new file that never replaced the old one.
    EXPECT_EQ(strayNewFiles(temp.path()).size(), 1u);
    // This name has the same prefix but not the full form of the store's own temporary names. It
    // must survive, which shows that the cleanup doesn't delete by prefix alone.
    writeFile(temp.path() / "preferences.new-keep", "not one of ours: the name is too short");
    PreferenceStore reread(temp.path(), log);
    EXPECT_EQ(reread.getInt("localeNumber"), 5);
    EXPECT_EQ(reread.getString("locale"), "it/");
    // Opening reread has removed the dead writer's file, so of the two strays only the hand-made
    // one is left.
    EXPECT_EQ(strayNewFiles(temp.path()),
              std::vector<std::filesystem::path>{temp.path() / "preferences.new-keep"});
    EXPECT_EQ(captured.lines.size(), 0u) << allLines(captured);

    // A save after the cleanup must still reach the file, so a second store is opened to read it
    // back.
    reread.setInt("localeNumber", 10);
    EXPECT_EQ(PreferenceStore(temp.path(), log).getInt("localeNumber"), 10);
}

// Two copies of the app choose languages on one store at once, each opening
// the store anew for every choice as a copy that starts does (the opening
// sweeps unfinished saves): no save fails and neither copy's last choice is lost.
TEST_F(PreferencesTest, TwoCopiesChoosingAtOnceLoseNoChoice) {
    constexpr int kChoices = 300;
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log copyLog;
            CapturedLog lines;
            lines.attach(copyLog);
            for (int i = 0; i < kChoices; ++i) {
                PreferenceStore store(temp.path(), copyLog);
                store.setValues({{"localeNumber", i % 32}, {"locale", std::string(i % 2 ? "de/" : "fr/")}});
                store.setInt("chosen-by-" + std::to_string(copy), i);
            }
            ::_exit(lines.lines.empty() ? 0 : 1);
        }
        copies.push_back(pid);
    }
    for (const pid_t pid : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "a copy logged an error (a failed save)";
    }
    PreferenceStore store(temp.path(), log);
    EXPECT_EQ(store.getInt("chosen-by-0", -1), kChoices - 1);
    EXPECT_EQ(store.getInt("chosen-by-1", -1), kChoices - 1);
    EXPECT_TRUE(strayNewFiles(temp.path()).empty());
}

TEST_F(PreferencesTest, AFifoAtTheStoresPathIsReportedNotWaitedOn) {
    ASSERT_EQ(::mkfifo((temp.path() / "preferences").c_str(), 0600), 0);
    PreferenceStore store(temp.path(), log);  // returns: the open does not wait for a writer
    ASSERT_EQ(captured.lines.size(), 1u) << allLines(captured);
    EXPECT_NE(captured.lines[0].text.find("not a regular file"), std::string::npos) << captured.lines[0].text;
    store.setString("locale", "it/");
    EXPECT_EQ(PreferenceStore(temp.path(), log).getString("locale"), "it/");
}

TEST_F(PreferencesTest, AFileLargerThanTheLimitIsDamagedAndASaveThatWouldPassItIsRefused) {
    const auto file = temp.path() / "preferences";
    // The filler value alone is as long as the limit, so the header, key and line feed push the
    // file over it.
    std::string big =
        "animal-globe-preferences 1\ns\tfiller\t" + std::string(PreferenceStore::kMaxFileBytes, 'x') + "\n";
    writeFile(file, big);
    {
        PreferenceStore store(temp.path(), log);
        EXPECT_FALSE(store.hasKey("filler"));
        ASSERT_EQ(captured.lines.size(), 1u) << allLines(captured);
        EXPECT_NE(captured.lines[0].text.find("is damaged (larger than 16 KiB)"), std::string::npos)
            << captured.lines[0].text;
        // The line about the damaged file is removed here, so that the next count covers the two
        // saves only.
        captured.lines.clear();

        store.setInt("localeNumber", 3);
        // The small save before this one fits and replaces the oversized file. This one would pass
        // the limit, so it logs one line and leaves the file as it was.
        store.setString("filler", std::string(PreferenceStore::kMaxFileBytes, 'y'));
        ASSERT_EQ(captured.lines.size(), 1u) << allLines(captured);
        EXPECT_NE(captured.lines[0].text.find("size limit"), std::string::npos) << captured.lines[0].text;
    }
    // The file holds the last save that fitted.
    const PreferenceStore reread(temp.path(), log);
    EXPECT_EQ(reread.getInt("localeNumber"), 3);
    EXPECT_FALSE(reread.hasKey("filler"));
}

// One bad line rejects the whole file, even if the lines before it are good: in "last line cut
// short" the number 5 is complete, yet localeNumber must be absent. 2147483648 is INT_MAX + 1, the
// first integer too large. A repeated key counts as damage even when its two types differ.
TEST_F(PreferencesTest, ADamagedFileReadsAsEmptyWithOneErrorLineAndIsKeptAsACopy) {
    const std::string header = "animal-globe-preferences 1\n";
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"unknown header", "something else\ni\tlocaleNumber\t5\n"},
        {"newer format version", "animal-globe-preferences 2\ni\tlocaleNumber\t5\n"},
        {"integer out of range", header + "i\tlocaleNumber\t2147483648\n"},
        {"not an integer", header + "i\tlocaleNumber\t5x\n"},
        {"bad escape", header + "s\tlocale\tde\\q/\n"},
        {"cut-short escape", header + "s\tlocale\tde\\x4\n"},
        {"unknown type", header + "f\tlocaleNumber\t5\n"},
        {"missing field", header + "i\tlocaleNumber\n"},
        {"raw control byte", header + "s\tlocale\tde\x01/\n"},
        {"repeated key", header + "i\tlocaleNumber\t5\ns\tlocaleNumber\tx\n"},
        {"last line cut short", header + "i\tlocaleNumber\t5\ns\tlocale\tit/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder and log, so neither a copy nor a log line from an earlier
        // case can satisfy the checks.
        const TempDir folder;
        const auto file = folder.path() / "preferences";
        writeFile(file, c.content);
        CapturedLog lines;
        Log caseLog;
        lines.attach(caseLog);

        PreferenceStore store(folder.path(), caseLog);
        EXPECT_FALSE(store.hasKey("localeNumber"));
        EXPECT_FALSE(store.hasKey("locale"));
        ASSERT_EQ(lines.lines.size(), 1u) << allLines(lines);
        EXPECT_EQ(lines.lines[0].level, LogLevel::Error);
        EXPECT_NE(lines.lines[0].text.find(file.string()), std::string::npos) << lines.lines[0].text;
        // Opening only copies a damaged file; the original stays byte for byte until something is
        // saved.
        EXPECT_EQ(readFile(file), c.content) << "the damaged file must stay until the next save";
        EXPECT_EQ(readFile(folder.path() / "preferences.damaged"), c.content);

        // The save writes a good file in place of the damaged one. The copy must outlast it, and
        // opening the store again must add no second error line.
        store.setInt("localeNumber", 1);
        EXPECT_EQ(PreferenceStore(folder.path(), caseLog).getInt("localeNumber"), 1);
        EXPECT_EQ(readFile(folder.path() / "preferences.damaged"), c.content);
        EXPECT_EQ(lines.lines.size(), 1u) << allLines(lines);
    }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndKeepsTheValueInMemory) {
    // Root may write anywhere, so the failures are made by the file system's shape.
    writeFile(temp.path() / "a-file", "x");
    // In the first case a parent of the folder is a plain file, so no folder can be made below it.
    // In the second a folder already has the name "preferences", and a file can't be renamed over
    // a folder.
    const struct {
        const char* what;
        std::filesystem::path folder;
    } cases[] = {
        {"folder cannot be created", temp.path() / "a-file" / "prefs"},
        {"the store's name is taken by a folder", temp.path() / "taken"},
    };
    std::filesystem::create_directories(temp.path() / "taken" / "preferences");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CapturedLog lines;
        Log caseLog;
        lines.attach(caseLog);
        PreferenceStore store(c.folder, caseLog);
        // Opening a store on such a folder may log lines of its own; clearing them leaves only
        // what the save reports.
        lines.lines.clear();

        store.setString("locale", "fr/");
        ASSERT_EQ(lines.lines.size(), 1u) << allLines(lines);
        EXPECT_EQ(lines.lines[0].level, LogLevel::Error);
        EXPECT_NE(lines.lines[0].text.find("Could not save the preference store"), std::string::npos)
            << lines.lines[0].text;
        // The value stays readable for the rest of the session although it never reached the disk.
        EXPECT_EQ(store.getString("locale"), "fr/");
        std::error_code ec;
        // In the first case the folder doesn't exist, and strayNewFiles would throw. The overload
        // with an error code returns false there instead of throwing. In the second case the
        // failed rename must not leave its temporary file behind.
        if (std::filesystem::is_directory(c.folder, ec)) {
            EXPECT_TRUE(strayNewFiles(c.folder).empty());
        }
    }
}

// Only an absolute XDG_CONFIG_HOME is used. When it is empty, unset or relative, the folder is
// .config under HOME, so "relative/cfg" leads to "/home/kid/.config/animal-globe".
TEST(PreferenceFolder, FollowsXdgConfigHomeThenHome) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/cfg", "/home/kid", "/cfg/animal-globe"},
        {"", "/home/kid", "/home/kid/.config/animal-globe"},
        {nullptr, "/home/kid", "/home/kid/.config/animal-globe"},
        {"relative/cfg", "/home/kid", "/home/kid/.config/animal-globe"},
    };
    for (const auto& c : cases) {
        const auto folder = PreferenceStore::defaultFolder([&](const char* name) -> const char* {
            // Wrapping the name in a string_view compares the characters; comparing two char
            // pointers would compare addresses.
            if (std::string_view(name) == "XDG_CONFIG_HOME") return c.xdg;
            if (std::string_view(name) == "HOME") return c.home;
            return nullptr;
        });
        EXPECT_EQ(folder, std::filesystem::path(c.expected))
            << "XDG_CONFIG_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
