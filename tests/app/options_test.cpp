// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/ad_services.h"
#include "app/options.h"

// Runs the command line parser on argument lists without a program name and reads back the options
// and an error text, which stays empty on success. A refusal is recognised by the option's name
// inside the message. The last two tests walk the table from optionHelp(), so an entry added there
// is checked against the parser, the usage text and the man page without a new test.
TEST(Options, ParsesTheScriptedRunOptions) {
    const auto r = app::parseOptions({"--headless", "--size", "540x1170", "--fps", "30", "--seconds", "2.5",
                                      "--set-pref", "locale=text:", "--set-pref", "localeNumber=int:-3",
                                      "--system-language", "ChineseSimplified", "--speech", "none"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.size, engine::Vec2(540, 1170));
    EXPECT_EQ(r.options.fps, 30);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    // Stops the test here if the count is wrong, because the lines below index both entries. They
    // also rely on preferences keeping their command line order.
    ASSERT_EQ(r.options.presetPreferences.size(), 2u);
    EXPECT_FALSE(r.options.presetPreferences[0].isInt);
    // "locale=text:" has nothing after the type, which is a valid empty text and not a missing
    // value.
    EXPECT_EQ(r.options.presetPreferences[0].textValue, "");
    EXPECT_EQ(r.options.presetPreferences[1].intValue, -3);
    EXPECT_EQ(*r.options.systemLanguage, engine::SystemLanguage::ChineseSimplified);
}

TEST(Options, RefusesMalformedValuesWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {{"--size", "1280"},
                                                       {"--size", "0x0"},
                                                       {"--fps"},
                                                       {"--ads", "maybe"},
                                                       {"--set-pref", "key=float:1"},
                                                       {"--set-pref", "=int:1"},
                                                       {"--bogus"},
                                                       {"--clip-seconds", "-1"},
                                                       {"--seconds", "nan"},
                                                       {"--seconds", "inf"},
                                                       {"--seconds", "-inf"},
                                                       {"--seconds", "1e999"},
                                                       {"--clip-seconds", "nan"},
                                                       {"--clip-seconds", "infinity"}};
    for (const auto& args : bad) {
        const auto r = app::parseOptions(args);
        // Looks only for the option's name, so the rest of the wording can change freely.
        EXPECT_NE(r.error.find(args[0]), std::string::npos) << args[0] << ": " << r.error;
    }
}

TEST(Options, EveryOptionOfTheHelpIsAcceptedAndHasItsOwnLine) {
    const std::string help = app::usageText();
    for (const app::OptionHelp& o : app::optionHelp()) {
        std::vector<std::string> args = {o.name};
        // An empty value string marks a plain flag. The sample is passed only to options that take
        // a value, since a flag would leave it as a stray argument.
        if (*o.value) args.push_back(o.sample);
        const auto r = app::parseOptions(args);
        EXPECT_EQ(r.error, "") << o.name;
        // The line break and two spaces before the name, and the space after it, tie the match to
        // the start of a help line. A mention inside another option's description does not count.
        EXPECT_NE(help.find("\n  " + std::string(o.name) + " "), std::string::npos) << o.name;
    }
    EXPECT_TRUE(app::parseOptions({"--no-quit"}).options.noQuit);
    EXPECT_TRUE(app::parseOptions({"--version"}).options.showVersion);
    EXPECT_EQ(app::versionText(), std::string("animal-globe ") + GLOBE_VERSION + "\n");
}

namespace {

// roff writes each hyphen of an option as "\-".
std::string roff(const std::string& option) {
    std::string out;
    for (const char c : option) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

}  // namespace

TEST(Options, TheHelpListsTheUsersOptionsBeforeThoseOfScriptedRuns) {
    const std::string help = app::usageText();
    const size_t testing = help.find("\nScripted runs and tests");
    ASSERT_NE(testing, std::string::npos);
    for (const app::OptionHelp& o : app::optionHelp()) {
        const size_t at = help.find("\n  " + std::string(o.name) + " ");
        EXPECT_EQ(at > testing, o.testing) << o.name;
    }
    // --ads selects the ad stand-ins: a build without them does not offer it.
    EXPECT_EQ(help.find("--ads") != std::string::npos, app::adsBuiltIn());
}

// The man page as this build installs it: the user's options under OPTIONS,
// those of scripted runs under TESTING, and no option --help does not list.
TEST(Options, TheManPageDescribesEveryOptionOfTheHelpInItsSection) {
    std::ifstream in(GLOBE_MAN_PAGE);
    ASSERT_TRUE(in) << GLOBE_MAN_PAGE;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string page = text.str();
    const size_t options = page.find("\n.SH OPTIONS\n");
    const size_t testing = page.find("\n.SH TESTING\n");
    const size_t files = page.find("\n.SH FILES\n");
    ASSERT_TRUE(options < testing && testing < files);
    const std::string userPart = page.substr(options, testing - options);
    const std::string testingPart = page.substr(testing, files - testing);
    std::set<std::string> helped;
    for (const app::OptionHelp& o : app::optionHelp()) {
        helped.insert(o.name);
        const std::string& part = o.testing ? testingPart : userPart;
        EXPECT_NE(part.find(roff(o.name)), std::string::npos)
            << o.name << " is missing from the man page's " << (o.testing ? "TESTING" : "OPTIONS")
            << " section";
    }
    const std::regex option(R"(\\-\\-[a-z]+(\\-[a-z]+)*)");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), option); it != std::sregex_iterator();
         ++it) {
        std::string name = std::regex_replace(it->str(), std::regex(R"(\\-)"), "-");
        EXPECT_TRUE(helped.count(name)) << name << " is in the man page but not in --help";
    }
}
