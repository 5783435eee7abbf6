// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/device.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <map>

namespace {

using engine::SystemLanguage;
using engine::systemLanguageName;

// The tests tell nullptr, a variable that is unset, from "", one that is set but empty. The rows
// below fill the fields by position, so their order matters.
struct LocaleCase {
    const char* language;  // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SystemLanguage expected;
};

// Quotes appear only around real values, so a failure message shows an empty variable as "" and a
// null one as unset.
std::string describe(const LocaleCase& c) {
    auto show = [](const char* v) { return v ? "\"" + std::string(v) + "\"" : std::string("unset"); };
    return "LANGUAGE=" + show(c.language) + " LC_ALL=" + show(c.lcAll) +
           " LC_MESSAGES=" + show(c.lcMessages) + " LANG=" + show(c.lang);
}

TEST(SystemLanguageFromLocale, MapsThePosixLocaleToThePlatformsLanguage) {
    using L = SystemLanguage;
    const char* n = nullptr;
    // For Chinese, the territory picks the script: CN and SG give simplified, TW, HK and MO
    // traditional, and a bare "zh" plain Chinese. A script that is named outright beats the
    // territory, so "zh_CN@Hant" is traditional. Letter case doesn't matter in "EN_us", and
    // "fil_PH" must not be cut to its first two letters and taken for "fi". Old codes count too:
    // "iw" gives the same result as "he".
    const LocaleCase cases[] = {
        {n, n, n, "de_DE.UTF-8", L::German},
        {n, n, n, "zh_CN.UTF-8", L::ChineseSimplified},
        {n, n, n, "zh_SG", L::ChineseSimplified},
        {n, n, n, "zh_TW.UTF-8", L::ChineseTraditional},
        {n, n, n, "zh_HK.Big5", L::ChineseTraditional},
        {n, n, n, "zh_MO", L::ChineseTraditional},
        {n, n, n, "zh", L::Chinese},
        {n, n, n, "zh.UTF-8", L::Chinese},
        {n, n, n, "zh_Hant_TW", L::ChineseTraditional},
        {n, n, n, "zh-Hans", L::ChineseSimplified},
        {n, n, n, "zh@Hant", L::ChineseTraditional},
        {n, n, n, "zh_CN@Hant", L::ChineseTraditional},
        {n, n, n, "C", L::Unknown},
        {n, n, n, "POSIX", L::Unknown},
        {n, n, n, "C.UTF-8", L::Unknown},
        {n, n, n, n, L::Unknown},
        {n, n, n, "xx_YY.UTF-8", L::Unknown},
        {n, n, n, "fil_PH", L::Unknown},
        {n, n, n, "/usr/lib/locale/custom", L::Unknown},
        {n, n, n, "en_US.UTF-8", L::English},
        {n, n, n, "EN_us", L::English},
        {n, n, n, "pt_BR.UTF-8", L::Portuguese},
        {n, n, n, "pt-PT", L::Portuguese},
        {n, n, n, "sr_RS@latin", L::SerboCroatian},
        {n, n, n, "hr_HR", L::SerboCroatian},
        {n, n, n, "bs_BA", L::SerboCroatian},
        {n, n, n, "nb_NO.UTF-8", L::Norwegian},
        {n, n, n, "nn_NO", L::Norwegian},
        {n, n, n, "iw_IL", L::Hebrew},
        {n, n, n, "he_IL.UTF-8", L::Hebrew},
        {n, n, n, "in_ID", L::Indonesian},
        {n, n, n, "hi_IN", L::Hindi},
        {n, n, n, "th_TH.UTF-8", L::Thai},
        {n, n, n, "eu_ES", L::Basque},
        {n, n, n, "fo_FO", L::Faroese},
        // LANGUAGE's first entry wins over the locale...
        {"fr:de", n, n, "en_US.UTF-8", L::French},
        {":it:de", n, n, "en_US.UTF-8", L::Italian},
        {"zh_TW", n, n, "de_DE.UTF-8", L::ChineseTraditional},
        {"", n, n, "de_DE.UTF-8", L::German},
        // ...but, as in glibc, not when the effective locale is C or POSIX.
        {"fr", n, n, "C", L::Unknown},
        {"fr", n, n, n, L::Unknown},
        {"fr", "C.UTF-8", n, "de_DE.UTF-8", L::Unknown},
        {"fr", "POSIX", n, n, L::Unknown},
        // LC_ALL, then LC_MESSAGES, then LANG; an empty one counts as unset.
        {n, "ja_JP.UTF-8", "ko_KR", "de_DE", L::Japanese},
        {n, n, "ko_KR.UTF-8", "de_DE", L::Korean},
        {n, "", "", "ru_RU.UTF-8", L::Russian},
        {n, "C", n, "de_DE", L::Unknown},
    };
    for (const LocaleCase& c : cases) {
        // Unset variables stay in the map with a null value, so the lookup below returns nullptr
        // for them just as for a name that isn't there.
        const std::map<std::string, const char*> environment = {
            {"LANGUAGE", c.language}, {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
        // The lookup is passed in, so the cases neither read nor change the environment of the
        // test process.
        const SystemLanguage got = engine::systemLanguageFromLocale([&](const char* name) -> const char* {
            const auto it = environment.find(name);
            return it != environment.end() ? it->second : nullptr;
        });
        // Comparing names instead of enum values makes a failure print words rather than numbers.
        EXPECT_EQ(systemLanguageName(got), systemLanguageName(c.expected)) << describe(c);
    }
}

// The loop relies on the enumerators running from 0 without gaps and on Unknown being the last; a
// language added after Unknown would go untested.
TEST(SystemLanguageNames, RoundTripForEveryLanguageAndAreExact) {
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        const std::string_view name = systemLanguageName(language);
        // Names are single words, so a space or hyphen in any of them fails.
        EXPECT_EQ(name.find_first_of(" -"), std::string_view::npos) << name;
        EXPECT_EQ(engine::systemLanguageFromName(name), language) << name;
    }
    EXPECT_EQ(systemLanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(systemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    // Lookup is exact: wrong case, an added hyphen or an empty name gives nullopt, which differs
    // from the valid value Unknown.
    EXPECT_EQ(engine::systemLanguageFromName("german"), std::nullopt);
    EXPECT_EQ(engine::systemLanguageFromName("Serbo-Croatian"), std::nullopt);
    EXPECT_EQ(engine::systemLanguageFromName(""), std::nullopt);
}

TEST(OperatingSystem, PrettyNameIsReadFromOsRelease) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Single quoted'\n", "Single quoted"},
        {"PRETTY_NAME=Unquoted\r\n", "Unquoted"},
        {"PRETTY_NAME=\"Say \\\"hi\\\" \\\\ $\"", "Say \"hi\" \\ $"},
        {"#PRETTY_NAME=\"comment\"\nNAME=x\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::prettyNameFromOsRelease(c.text), c.expected) << c.text;
}

// The expected text comes from uname at run time, so the test holds on any kernel. The space at
// the end makes the release match in full: a description with "6.1.0-18" would fail against a
// release of "6.1.0".
TEST(OperatingSystem, DescriptionStartsWithTheKernelsNameAndRelease) {
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    const std::string description = engine::operatingSystemDescription();
    const std::string expectedStart = std::string(names.sysname) + " " + names.release + " ";
    EXPECT_TRUE(description.starts_with(expectedStart))
        << "expected to start with \"" << expectedStart << "\", got \"" << description << "\"";
}

}  // namespace
