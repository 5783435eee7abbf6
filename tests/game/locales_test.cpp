// SPDX-License-Identifier: GPL-3.0-or-later
// The language at start: the device's language, then the stored choice.

#include <gtest/gtest.h>

#include <string>

#include "game_world.h"

namespace {

using engine::SystemLanguage;
using gametest::GameWorld;
using gametest::WorldOptions;

// These tests check which language the controller starts with: the device's when the store is
// empty, or a stored choice. The first suite varies the device language; the second keeps a German
// device and writes "localeNumber" and "locale" into the store before start(), since they are read
// at start-up. Both compare the resulting number and prefix and check that start-up itself writes
// no preference.
struct DeviceCase {
    SystemLanguage language;
    int localeNumber;
    const char* locale;
};

class DeviceLanguage : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceLanguage, SelectsItsLocaleWithAnEmptyStore) {
    const DeviceCase c = GetParam();
    WorldOptions o;
    o.language = c.language;
    GameWorld w(o);
    w.start();
    EXPECT_EQ(w.view().localeNumber, c.localeNumber) << engine::systemLanguageName(c.language);
    EXPECT_EQ(w.view().locale, c.locale) << engine::systemLanguageName(c.language);
    EXPECT_EQ(w.controller().getLocaleNumber(), c.localeNumber);
    EXPECT_TRUE(w.withEv("prefs").empty()) << "a language taken from the device must not be stored";
}

// Afrikaans and Unknown fall back to English, which is number 0 with an empty prefix. Chinese and
// ChineseSimplified share 15, while ChineseTraditional has its own entry, 31.
INSTANTIATE_TEST_SUITE_P(Table, DeviceLanguage,
                         ::testing::Values(DeviceCase{SystemLanguage::German, 1, "de/"},
                                           DeviceCase{SystemLanguage::English, 0, ""},
                                           DeviceCase{SystemLanguage::Chinese, 15, "zh-CN/"},
                                           DeviceCase{SystemLanguage::ChineseSimplified, 15, "zh-CN/"},
                                           DeviceCase{SystemLanguage::ChineseTraditional, 31, "zh-TW/"},
                                           DeviceCase{SystemLanguage::Hindi, 16, "hi/"},
                                           DeviceCase{SystemLanguage::Thai, 27, "tl/"},
                                           DeviceCase{SystemLanguage::Czech, 9, "cz/"},
                                           DeviceCase{SystemLanguage::SerboCroatian, 22, "sr/"},
                                           DeviceCase{SystemLanguage::Afrikaans, 0, ""},
                                           DeviceCase{SystemLanguage::Unknown, 0, ""}));

// A value in the store under one key: absent, an integer or a text.
struct Stored {
    enum class Type { Absent, Int, Text } type = Type::Absent;
    int number = 0;
    std::string text;
    // Absent writes nothing, so the key stays missing. That differs from a stored 0 or empty text,
    // which is how a choice of English is stored.
    void writeTo(engine::PreferenceStore& store, const char* key) const {
        if (type == Type::Int) store.setInt(key, number);
        if (type == Type::Text) store.setString(key, text);
    }
};
const Stored kAbsent{};
Stored number(int n) {
    return {Stored::Type::Int, n, {}};
}
Stored text(std::string t) {
    return {Stored::Type::Text, 0, std::move(t)};
}

struct StoredCase {
    const char* what;
    Stored localeNumber;
    Stored locale;
    int expectNumber;
    const char* expectLocale;
    // The number of error lines expected in the log: 1 when a stored value is refused or
    // overruled, 0 when the values are accepted or a key is simply missing.
    int errorLines;
};

class StoredChoice : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredChoice, ReplacesTheDeviceLanguageOfAGermanDevice) {
    const StoredCase c = GetParam();
    GameWorld w;  // German device
    // Written before start(), which is where the reporting of preference writes is switched on, so
    // these writes do not show up in the "prefs" records checked below.
    c.localeNumber.writeTo(*w.store, "localeNumber");
    c.locale.writeTo(*w.store, "locale");
    w.start();
    EXPECT_EQ(w.view().localeNumber, c.expectNumber) << c.what;
    EXPECT_EQ(w.view().locale, c.expectLocale) << c.what;
    const auto errors = w.logLines(engine::LogLevel::Error);
    // The count can also be wrong because no line was logged, so the message tests for an empty
    // list before it takes the first line.
    EXPECT_EQ(static_cast<int>(errors.size()), c.errorLines)
        << c.what << (errors.empty() ? "" : ": " + errors[0]);
    EXPECT_TRUE(w.withEv("prefs").empty()) << c.what << ": reading the store must not write it";
    // Every later GUI pass indexes the language texts by the locale number.
    w.frames(2);
    EXPECT_TRUE(w.withEv("error").empty()) << c.what << ": " << w.withEv("error")[0].fields.dump();
}

// Valid numbers run from 0 to 31. With 32, 99, -1 or a text, the German 1 and "de/" stay, even if
// a valid prefix is stored beside it. A valid number alone changes only the number, so 5 is paired
// with the device's "de/"; a prefix alone changes nothing. Once a number is accepted, a bad prefix
// is replaced by the number's own: 5 with "it" gives "it/".
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredChoice,
    ::testing::Values(StoredCase{"both keys", number(5), text("it/"), 5, "it/", 0},
                      StoredCase{"only localeNumber", number(5), kAbsent, 5, "de/", 0},
                      StoredCase{"only locale", kAbsent, text("it/"), 1, "de/", 0},
                      StoredCase{"English stored", number(0), text(""), 0, "", 0},
                      StoredCase{"Hindi stored", number(16), text("hi/"), 16, "hi/", 0},
                      StoredCase{"localeNumber 99", number(99), kAbsent, 1, "de/", 1},
                      StoredCase{"localeNumber 32", number(32), text("it/"), 1, "de/", 1},
                      StoredCase{"localeNumber -1 with a locale", number(-1), text("it/"), 1, "de/", 1},
                      StoredCase{"localeNumber stored as text", text("abc"), text("it/"), 1, "de/", 1},
                      // A prefix that is not the number's: the number wins with its own prefix.
                      StoredCase{"a torn pair", number(9), text("it/"), 9, "cz/", 1},
                      StoredCase{"English with another prefix", number(0), text("de/"), 0, "", 1},
                      StoredCase{"locale outside the table", number(5), text("../x/"), 5, "it/", 1},
                      StoredCase{"locale without its slash", number(5), text("it"), 5, "it/", 1},
                      StoredCase{"locale stored as a number", number(5), number(3), 5, "it/", 1}));

}  // namespace
