// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// URL fetches run on a worker thread; the main thread polls a request's done()
// once per frame and then reads its result. Only http, https and file URLs are
// fetched: file URLs are read directly, web addresses with libcurl, which is
// opened on the first one.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct CurlLibrary;

class FetchRequest {
public:
    // A request that is already done, for stand-ins of the fetcher in tests.
    static std::shared_ptr<FetchRequest> finished(std::string url, bool ok, std::string text,
                                                  std::string error, long status);

    const std::string& url() const { return url_; }
    bool done() const { return done_.load(std::memory_order_acquire); }

    // The accessors below may be read only once done() is true.
    bool ok() const { return ok_; }
    // The fetched body; empty when the fetch failed.
    const std::string& text() const { return text_; }
    // What went wrong, with the URL; empty when ok().
    const std::string& error() const { return error_; }
    // The HTTP status, or 0 for file URLs and transfers that got no answer.
    long status() const { return status_; }

    explicit FetchRequest(std::string url) : url_(std::move(url)) {}

private:
    friend class UrlFetcher;
    friend struct FetchTransfer;

    void finish(bool ok, std::string text, std::string error, long status);

    const std::string url_;
    bool ok_ = false;
    std::string text_;
    std::string error_;
    long status_ = 0;
    std::atomic<bool> done_{false};
};

class UrlFetcher {
public:
    static constexpr long kConnectTimeoutSeconds = 10;
    // Connect and transfer together.
    static constexpr long kTimeoutSeconds = 20;
    static constexpr std::size_t kMaxBodyBytes = 32u << 20;

    UrlFetcher();
#ifndef __EMSCRIPTEN__
    // Opens `curlLibrary` instead of the system's libcurl (a test names a missing one).
    explicit UrlFetcher(std::string curlLibrary);
#endif
    // Aborts transfers in progress (their requests finish as failed) and joins the worker.
    ~UrlFetcher();
    UrlFetcher(const UrlFetcher&) = delete;
    UrlFetcher& operator=(const UrlFetcher&) = delete;

    // Starts a fetch; the request is done later, on the worker's time.
    std::shared_ptr<FetchRequest> fetch(std::string url);

private:
    void run();
    // Opens libcurl and its transfer set on the first web address (on the worker);
    // false, with *why, when it cannot.
    bool startCurl(std::string* why);

    std::string curlLibrary_;
    const CurlLibrary* curl_ = nullptr;  // set by the worker, then fixed
    void* multi_ = nullptr;              // CURLM*, kept out of this header; under mutex_
    std::mutex mutex_;
    std::condition_variable wake_;  // a request or the end, while no transfer runs
    std::deque<std::shared_ptr<FetchRequest>> queue_;
    bool stopping_ = false;
    std::thread worker_;
    // Reads a file URL without blocking (on the worker).
    static void fetchFile(FetchRequest& request);
};

}  // namespace engine
