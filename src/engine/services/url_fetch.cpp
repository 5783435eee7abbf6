// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/url_fetch.h"

#include <curl/curl.h>

#include <cassert>
#include <cctype>
#include <string_view>
#include <unordered_map>

#include "engine/services/file_read.h"

namespace engine {

// One transfer in progress on the worker thread.
struct FetchTransfer {
    explicit FetchTransfer(std::shared_ptr<FetchRequest> r) : request(std::move(r)), easy(curl_easy_init()) {}
    ~FetchTransfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
    }
    FetchTransfer(const FetchTransfer&) = delete;
    FetchTransfer& operator=(const FetchTransfer&) = delete;

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<FetchTransfer*>(self);
        const std::size_t bytes = size * count;
        if (transfer->body.size() + bytes > UrlFetcher::kMaxBodyBytes) {
            transfer->tooLarge = true;
            return 0;  // makes curl fail the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    bool configure() {
        if (easy == nullptr) return false;
        errorBuffer[0] = '\0';
        const bool ok =
            curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str()) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
            // A web server must not send us to a local file.
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, UrlFetcher::kConnectTimeoutSeconds) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_TIMEOUT, UrlFetcher::kTimeoutSeconds) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
            // Shutting down must not wait for a name lookup in progress.
            curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(UrlFetcher::kMaxBodyBytes)) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "animal-globe") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &FetchTransfer::write) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_PRIVATE, this) == CURLE_OK;
        return ok;
    }

    void complete(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const std::string prefix = "Fetch of " + request->url() + " failed: ";
        if (result != CURLE_OK) {
            std::string why =
                tooLarge ? "the answer is larger than " + std::to_string(UrlFetcher::kMaxBodyBytes) + " bytes"
                : errorBuffer[0] != '\0' ? std::string(errorBuffer)
                                         : std::string(curl_easy_strerror(result));
            request->finish(false, {}, prefix + why, status);
        } else if (status >= 400) {
            request->finish(false, {}, prefix + "HTTP status " + std::to_string(status), status);
        } else {
            request->finish(true, std::move(body), {}, status);
        }
    }

    std::shared_ptr<FetchRequest> request;
    CURL* easy;
    std::string body;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

std::once_flag curlInitOnce;
bool curlReady = false;

const std::string kCancelled = " failed: cancelled, the fetcher was shut down";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The local path of a file URL (file:///p or file://localhost/p, percent
// escapes decoded); false for another host, a NUL or a broken escape.
bool fileUrlPath(std::string_view url, std::string* path, std::string* why) {
    std::string_view rest = url.substr(7);
    if (startsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest[0] != '/') {
        *why = "only local files are read";
        return false;
    }
    path->clear();
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '?' || rest[i] == '#') break;
        if (rest[i] != '%') {
            *path += rest[i];
            continue;
        }
        const int high = i + 2 < rest.size() ? hexValue(rest[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(rest[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) {
            *why = "a broken percent escape";
            return false;
        }
        *path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

}  // namespace

// A file URL is read here, not by curl: curl would open a FIFO or a device at
// the path and wait on it for ever, and the worker could then never be joined.
void UrlFetcher::fetchFile(FetchRequest& request) {
    const std::string prefix = "Fetch of " + request.url() + " failed: ";
    std::string path, why;
    if (!fileUrlPath(request.url(), &path, &why)) {
        request.finish(false, {}, prefix + why, 0);
        return;
    }
    std::string body;
    if (!readRegularFile(path, UrlFetcher::kMaxBodyBytes, body, &why)) {
        request.finish(false, {}, prefix + why, 0);
        return;
    }
    request.finish(true, std::move(body), {}, 0);
}

UrlFetcher::UrlFetcher() {
    std::call_once(curlInitOnce, [] { curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (!curlReady) return;
    multi_ = curl_multi_init();
    if (multi_ == nullptr) return;
    worker_ = std::thread([this] { run(); });
}

UrlFetcher::~UrlFetcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (multi_ == nullptr) return;
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<FetchRequest> UrlFetcher::fetch(std::string url) {
    auto request = std::make_shared<FetchRequest>(std::move(url));
    if (multi_ == nullptr) {
        request->finish(false, {}, "Fetch of " + request->url() + " failed: libcurl could not start", 0);
        return request;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(request);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return request;
}

void UrlFetcher::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::unordered_map<CURL*, std::unique_ptr<FetchTransfer>> active;
    std::deque<std::shared_ptr<FetchRequest>> incoming;

    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                incoming.swap(queue_);
                break;
            }
            incoming.swap(queue_);
        }
        for (auto& request : incoming) {
            if (startsWithNoCase(request->url(), "file://")) {
                fetchFile(*request);
                continue;
            }
            auto transfer = std::make_unique<FetchTransfer>(std::move(request));
            if (!transfer->configure() || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
                transfer->request->finish(
                    false, {}, "Fetch of " + transfer->request->url() + " failed: could not set up", 0);
                continue;
            }
            CURL* easy = transfer->easy;
            active.emplace(easy, std::move(transfer));
        }
        incoming.clear();

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, easy);
            const auto it = active.find(easy);
            assert(it != active.end());
            it->second->complete(result);
            active.erase(it);
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    for (auto& [easy, transfer] : active) {
        curl_multi_remove_handle(multi, easy);
        transfer->request->finish(false, {}, "Fetch of " + transfer->request->url() + kCancelled, 0);
    }
    for (auto& request : incoming) request->finish(false, {}, "Fetch of " + request->url() + kCancelled, 0);
}

}  // namespace engine
