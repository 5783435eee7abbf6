// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/url_fetch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "support/temp_dir.h"
#include "test_http_server.h"

namespace {

using engine::FetchRequest;
using engine::UrlFetcher;
using services_test::HttpRoute;
using services_test::TestHttpServer;

// Polls as the main thread does once per frame. The limit only keeps a broken
// fetch from hanging the suite; it is far above the fetcher's own time-out.
bool waitDone(const FetchRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!request.done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

const std::string kNames = "<list><item>Aardvark</item><item>Eisbär</item></list>";

struct UrlFetchTest : ::testing::Test {
    TestHttpServer server{{
        {"/animals_list.xml", HttpRoute{200, kNames, "Content-Type: application/xml\r\n", false}},
        {"/gone", HttpRoute{404, "<html>not here</html>", "", false}},
        {"/broken", HttpRoute{500, "<list/>", "", false}},
        {"/moved", HttpRoute{302, "", "Location: /animals_list.xml\r\n", false}},
        {"/to-local-file", HttpRoute{302, "", "Location: file:///etc/hostname\r\n", false}},
        {"/stall", HttpRoute{200, "", "", true}},
    }};
    UrlFetcher fetcher;
};

TEST_F(UrlFetchTest, FetchesAFileUrl) {
    const testutil::TempDir temp;
    const auto path = temp.path() / "animals_list.xml";
    testutil::writeFile(path, kNames);
    const auto request = fetcher.fetch("file://" + path.string());
    ASSERT_TRUE(waitDone(*request));
    EXPECT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->text(), kNames);
    EXPECT_EQ(request->error(), "");

    const auto missing = fetcher.fetch("file://" + (temp.path() / "missing.xml").string());
    ASSERT_TRUE(waitDone(*missing));
    EXPECT_FALSE(missing->ok());
    EXPECT_EQ(missing->text(), "");
    EXPECT_NE(missing->error().find("missing.xml"), std::string::npos) << missing->error();
}

// A FIFO, a folder or another host at a file URL fails the fetch at once, and
// the fetcher still shuts down (its worker never waits on the file).
TEST_F(UrlFetchTest, AFileUrlThatIsNotARegularLocalFileFailsWithoutWaiting) {
    const testutil::TempDir temp;
    const auto fifo = temp.path() / "animals_list.xml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    testutil::writeFile(temp.path() / "a b.xml", kNames);
    const struct {
        std::string url;
        const char* reason;
    } cases[] = {
        {"file://" + fifo.string(), "not a regular file"},
        {"file://" + temp.path().string(), "not a regular file"},
        {"file://elsewhere" + fifo.string(), "only local files"},
        {"file://" + temp.path().string() + "/a%2", "escape"},
    };
    UrlFetcher local;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto request = local.fetch(c.url);
        ASSERT_TRUE(waitDone(*request));
        EXPECT_FALSE(request->ok());
        EXPECT_NE(request->error().find(c.reason), std::string::npos) << request->error();
    }
    const auto escaped = local.fetch("FILE://localhost" + temp.path().string() + "/a%20b.xml");
    ASSERT_TRUE(waitDone(*escaped));
    EXPECT_EQ(escaped->text(), kNames) << escaped->error();
}

TEST_F(UrlFetchTest, FetchesFromAnHttpServerAndFollowsRedirects) {
    for (const char* path : {"/animals_list.xml", "/moved"}) {
        const auto request = fetcher.fetch(server.url(path));
        ASSERT_TRUE(waitDone(*request)) << path;
        EXPECT_TRUE(request->ok()) << path << ": " << request->error();
        EXPECT_EQ(request->status(), 200) << path;
        EXPECT_EQ(request->text(), kNames) << path;
    }
}

TEST_F(UrlFetchTest, AnHttpErrorStatusIsAFailureThatNamesTheStatus) {
    for (const auto& [path, status] : {std::pair{"/gone", 404L}, std::pair{"/broken", 500L}}) {
        const auto request = fetcher.fetch(server.url(path));
        ASSERT_TRUE(waitDone(*request)) << path;
        EXPECT_FALSE(request->ok()) << path;
        EXPECT_EQ(request->status(), status) << path;
        EXPECT_EQ(request->text(), "") << "a failed fetch gives no body";
        EXPECT_NE(request->error().find(std::to_string(status)), std::string::npos) << request->error();
    }
}

TEST_F(UrlFetchTest, RefusesConnectionFailuresOtherSchemesAndRedirectsToLocalFiles) {
    const services_test::RefusingPort refusing;
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(refusing.port()) + "/animals_list.xml",
        "ftp://127.0.0.1:" + std::to_string(server.port()) + "/animals_list.xml",
        "gopher://127.0.0.1:" + std::to_string(server.port()) + "/",
        "dict://127.0.0.1:" + std::to_string(server.port()) + "/",
        "not a url at all",
        server.url("/to-local-file"),
    };
    for (const std::string& url : urls) {
        const auto request = fetcher.fetch(url);
        ASSERT_TRUE(waitDone(*request)) << url;
        EXPECT_FALSE(request->ok()) << url;
        EXPECT_EQ(request->text(), "") << url;
        EXPECT_NE(request->error().find(url), std::string::npos)
            << "the error should name the URL; got: " << request->error();
    }
}

TEST_F(UrlFetchTest, ASlowServerDoesNotHoldUpOtherFetches) {
    const auto stalled = fetcher.fetch(server.url("/stall"));
    const auto quick = fetcher.fetch(server.url("/animals_list.xml"));
    ASSERT_TRUE(waitDone(*quick));
    EXPECT_TRUE(quick->ok()) << quick->error();
    EXPECT_FALSE(stalled->done());
}

TEST(UrlFetcher, ShuttingDownCancelsTransfersInProgress) {
    TestHttpServer server({{"/stall", HttpRoute{200, "", "", true}}});
    std::shared_ptr<FetchRequest> stalled;
    {
        UrlFetcher fetcher;
        stalled = fetcher.fetch(server.url("/stall"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let the transfer begin
    }
    ASSERT_TRUE(stalled->done()) << "the fetcher's end must finish every request";
    EXPECT_FALSE(stalled->ok());
    EXPECT_NE(stalled->error().find("cancelled"), std::string::npos)
        << "expected a cancellation, not a time-out; got: " << stalled->error();
}

// Without libcurl a web address fails with a message that says what to install,
// and local files are still read.
TEST(UrlFetcher, AMissingLibcurlFailsWebAddressesClearlyAndStillReadsFiles) {
    const testutil::TempDir temp;
    testutil::writeFile(temp.path() / "animals_list.xml", kNames);
    UrlFetcher fetcher("libcurl-not-installed.so.4");
    const auto web = fetcher.fetch("http://127.0.0.1:9/animals_list.xml");
    const auto file = fetcher.fetch("file://" + (temp.path() / "animals_list.xml").string());
    ASSERT_TRUE(waitDone(*web));
    ASSERT_TRUE(waitDone(*file));
    EXPECT_FALSE(web->ok());
    EXPECT_NE(web->error().find("libcurl4"), std::string::npos) << web->error();
    EXPECT_NE(web->error().find("libcurl-not-installed.so.4"), std::string::npos) << web->error();
    EXPECT_TRUE(file->ok()) << file->error();
    EXPECT_EQ(file->text(), kNames);
}

TEST(FetchRequest, AFinishedStandInIsDoneAtOnce) {
    const auto request = FetchRequest::finished("file:///x", true, "<list/>", "", 0);
    EXPECT_TRUE(request->done());
    EXPECT_TRUE(request->ok());
    EXPECT_EQ(request->text(), "<list/>");
}

}  // namespace
