// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/url_fetch.h"

#include <cassert>
#include <cctype>
#include <string_view>
#include <unordered_map>

#include "engine/services/curl_library.h"
#include "engine/services/file_read.h"

namespace engine {

// One transfer in progress on the worker thread.
struct FetchTransfer {
    FetchTransfer(const CurlLibrary& c, std::shared_ptr<FetchRequest> r)
        : curl(c), request(std::move(r)), easy(curl.easyInit()) {}
    ~FetchTransfer() {
        if (easy != nullptr) curl.easyCleanup(easy);
    }
    FetchTransfer(const FetchTransfer&) = delete;
    FetchTransfer& operator=(const FetchTransfer&) = delete;

    // Called once for each piece of the body. The bytes counted are those after decompression, so
    // a small compressed answer that unpacks beyond the limit is stopped here as well; a body of
    // exactly kMaxBodyBytes passes.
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
            curl.easySetopt(easy, CURLOPT_URL, request->url().c_str()) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
            // A web server must not send us to a local file.
            curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_MAXREDIRS, 10L) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT, UrlFetcher::kConnectTimeoutSeconds) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_TIMEOUT, UrlFetcher::kTimeoutSeconds) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
            // Shutting down must not wait for a name lookup in progress.
            curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                            static_cast<curl_off_t>(UrlFetcher::kMaxBodyBytes)) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_USERAGENT, "animal-globe") == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_ERRORBUFFER, errorBuffer) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &FetchTransfer::write) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK &&
            curl.easySetopt(easy, CURLOPT_PRIVATE, this) == CURLE_OK;
        return ok;
    }

    void complete(CURLcode result) {
        long status = 0;
        curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const std::string prefix = "Fetch of " + request->url() + " failed: ";
        if (result != CURLE_OK) {
            std::string why =
                tooLarge ? "the answer is larger than " + std::to_string(UrlFetcher::kMaxBodyBytes) + " bytes"
                : errorBuffer[0] != '\0' ? std::string(errorBuffer)
                                         : std::string(curl.easyStrerror(result));
            request->finish(false, {}, prefix + why, status);
        } else if (status >= 400) {
            request->finish(false, {}, prefix + "HTTP status " + std::to_string(status), status);
        } else {
            request->finish(true, std::move(body), {}, status);
        }
    }

    const CurlLibrary& curl;
    std::shared_ptr<FetchRequest> request;
    CURL* easy;
    std::string body;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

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

UrlFetcher::UrlFetcher() : UrlFetcher(CurlLibrary::kDefaultName) {}

UrlFetcher::UrlFetcher(std::string curlLibrary) : curlLibrary_(std::move(curlLibrary)) {
    worker_ = std::thread([this] { run(); });
}

UrlFetcher::~UrlFetcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (multi_ != nullptr) curl_->multiWakeup(static_cast<CURLM*>(multi_));
    }
    wake_.notify_one();
    worker_.join();
    if (multi_ != nullptr) curl_->multiCleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<FetchRequest> UrlFetcher::fetch(std::string url) {
    auto request = std::make_shared<FetchRequest>(std::move(url));
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(request);
        // A worker in the middle of transfers waits in curl, else on wake_.
        if (multi_ != nullptr) curl_->multiWakeup(static_cast<CURLM*>(multi_));
    }
    wake_.notify_one();
    return request;
}

bool UrlFetcher::startCurl(std::string* why) {
    if (multi_ != nullptr) return true;
    const CurlLibrary* curl = CurlLibrary::open(curlLibrary_, why);
    if (curl == nullptr) return false;
    CURLM* multi = curl->multiInit();
    if (multi == nullptr) {
        *why = "libcurl could not start";
        return false;
    }
    std::lock_guard lock(mutex_);
    curl_ = curl;
    multi_ = multi;
    return true;
}

void UrlFetcher::run() {
    std::unordered_map<CURL*, std::unique_ptr<FetchTransfer>> active;
    std::deque<std::shared_ptr<FetchRequest>> incoming;

    while (true) {
        {
            std::unique_lock lock(mutex_);
            if (active.empty()) wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            incoming.swap(queue_);
            if (stopping_) break;
        }
        for (auto& request : incoming) {
            if (startsWithNoCase(request->url(), "file://")) {
                fetchFile(*request);
                continue;
            }
            std::string why;
            if (!startCurl(&why)) {
                request->finish(false, {},
                                "Fetch of " + request->url() + " failed: web addresses need libcurl (" +
                                    curlLibrary_ + ", Debian package libcurl4): " + why,
                                0);
                continue;
            }
            auto transfer = std::make_unique<FetchTransfer>(*curl_, std::move(request));
            if (!transfer->configure() ||
                curl_->multiAddHandle(static_cast<CURLM*>(multi_), transfer->easy) != CURLM_OK) {
                transfer->request->finish(
                    false, {}, "Fetch of " + transfer->request->url() + " failed: could not set up", 0);
                continue;
            }
            CURL* easy = transfer->easy;
            active.emplace(easy, std::move(transfer));
        }
        incoming.clear();
        if (active.empty()) continue;

        CURLM* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_->multiPerform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_->multiInfoRead(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_->multiRemoveHandle(multi, easy);
            const auto it = active.find(easy);
            assert(it != active.end());
            it->second->complete(result);
            active.erase(it);
        }
        if (!active.empty()) curl_->multiPoll(multi, nullptr, 0, 1000, nullptr);
    }

    for (auto& [easy, transfer] : active) {
        curl_->multiRemoveHandle(static_cast<CURLM*>(multi_), easy);
        transfer->request->finish(false, {}, "Fetch of " + transfer->request->url() + kCancelled, 0);
    }
    for (auto& request : incoming) request->finish(false, {}, "Fetch of " + request->url() + kCancelled, 0);
}

}  // namespace engine
