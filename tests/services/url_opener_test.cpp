// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "support/temp_dir.h"

namespace {

using engine::CapturedLog;
using engine::checkWebAddress;
using engine::Log;
using engine::LogLevel;

TEST(WebAddress, AcceptsWellFormedHttpAndHttpsAddresses) {
    const char* accepted[] = {
        "http://example.com",
        "https://example.com/",
        "https://example.com/privacy-policy.html",
        "HTTPS://Example.COM/Path",
        "https://commons.example.org/wiki/File:Polar_bear_%28Ursus_maritimus%29.jpg?lang=de#top",
        "http://127.0.0.1:8080/page",
        "http://[::1]:8080/",
        "https://sub.domain-with-dash.example/a/b;c=d,e!f*g+h'i~j$k&l",
    };
    for (const char* url : accepted) {
        const auto result = checkWebAddress(url);
        EXPECT_TRUE(result.opened) << url << " was refused: " << result.why;
        EXPECT_EQ(result.why, "") << url;
    }
}

TEST(WebAddress, RefusesEverythingElseWithAReason) {
    const struct {
        std::string url;
        const char* reason;  // part of the expected reason
    } cases[] = {
        {"file:///etc/passwd", "only http and https"},
        {"javascript:alert(1)", "only http and https"},
        {"ftp://example.com/", "only http and https"},
        {"mailto:someone@example.com", "only http and https"},
        {"-x", "only http and https"},
        {"--help", "only http and https"},
        {"example.com", "only http and https"},
        {"", "empty"},
        {"http://", "no host"},
        {"https://", "no host"},
        {"http:///etc/passwd", "no host"},
        {"http:example.com", "no host"},
        {"http://:80/", "no host"},
        {"http://exa mple.com/", "blank"},
        {"https://example.com/a b", "blank"},
        {"https://example.com/\n--x", "control"},
        {"https://example.com/\t", "control"},
        {std::string("https://example.com/\0x", 21), "control"},
        {"https://exämple.com/", "ASCII"},
        {"http://user:secret@example.com/", "user name"},
        {"http://trusted.example@evil.example/", "user name"},
        {"http://example.com:99999/", "port"},
        {"http://example.com:/", "port"},
        {"http://example.com:8o/", "port"},
        {"http://-bad.example/", "host name"},
        {"http://bad..example/", "host name"},
        {"http://bad_host.example/", "host name"},
        {"http://[::1/", "host name"},
        {"https://example.com/%zz", "percent"},
        {"https://example.com/100%", "percent"},
        {"https://example.com/<script>", "percent-encoded"},
        {"https://example.com/\"quoted\"", "percent-encoded"},
        {"https://example.com/a|b", "percent-encoded"},
        {"https://example.com/" + std::string(engine::kMaxWebAddressLength, 'a'), "longer"},
    };
    for (const auto& c : cases) {
        const auto result = checkWebAddress(c.url);
        EXPECT_FALSE(result.opened) << "accepted: " << c.url;
        EXPECT_NE(result.why.find(c.reason), std::string::npos)
            << c.url << ": expected a reason with \"" << c.reason << "\", got \"" << result.why << "\"";
    }
}

TEST(RecordingUrlOpener, RecordsEveryRequestAndLogsOnlyRefusals) {
    Log log;
    CapturedLog captured;
    captured.attach(log);
    engine::RecordingUrlOpener opener(log);

    EXPECT_TRUE(opener.open("https://example.com/credits").opened);
    const auto refused = opener.open("javascript:alert(1)");
    EXPECT_FALSE(refused.opened);

    ASSERT_EQ(opener.requests().size(), 2u);
    EXPECT_EQ(opener.requests()[0].url, "https://example.com/credits");
    EXPECT_TRUE(opener.requests()[0].result.opened);
    EXPECT_EQ(opener.requests()[1].result.why, refused.why);
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_EQ(captured.lines[0].level, LogLevel::Error);
    EXPECT_NE(captured.lines[0].text.find("javascript:alert(1)"), std::string::npos)
        << captured.lines[0].text;
}

// The real opener, pointed at a stand-in for xdg-open that writes down its
// arguments: no browser is ever started.
TEST(DesktopUrlOpener, HandsTheAddressToTheOpenerAsOneArgumentWithoutAShell) {
    const testutil::TempDir temp;
    const auto record = temp.path() / "arguments";
    const auto fakeOpener = temp.path() / "fake-xdg-open";
    testutil::writeFile(fakeOpener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.string() +
                                        ".part'\n" + "mv '" + record.string() + ".part' '" + record.string() +
                                        "'\n");
    ASSERT_EQ(::chmod(fakeOpener.c_str(), 0755), 0);

    Log log;
    CapturedLog captured;
    captured.attach(log);
    engine::DesktopUrlOpener opener(log, fakeOpener.string());
    // Characters that a shell would act on, all legal in an address.
    const std::string url =
        "https://example.com/$(touch%20" + (temp.path() / "pwned").string() + ");x&y='z'*";
    ASSERT_TRUE(checkWebAddress(url).opened) << checkWebAddress(url).why;

    const auto result = opener.open(url);
    EXPECT_TRUE(result.opened) << result.why;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(testutil::readFile(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "pwned"));
    EXPECT_EQ(captured.lines.size(), 0u);
}

TEST(DesktopUrlOpener, RefusesBeforeStartingAnythingAndReportsAnOpenerThatCannotStart) {
    Log log;
    CapturedLog captured;
    captured.attach(log);
    engine::DesktopUrlOpener opener(log, "/nonexistent/xdg-open");

    const auto refused = opener.open("file:///etc/passwd");
    EXPECT_FALSE(refused.opened);
    EXPECT_NE(refused.why.find("only http and https"), std::string::npos) << refused.why;

    const auto failed = opener.open("https://example.com/");
    EXPECT_FALSE(failed.opened);
    EXPECT_NE(failed.why.find("could not start /nonexistent/xdg-open"), std::string::npos) << failed.why;
    EXPECT_EQ(captured.count(LogLevel::Error), 2);
}

}  // namespace
