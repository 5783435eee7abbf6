// SPDX-License-Identifier: GPL-3.0-or-later
// The web build's URL fetch: the browser's fetch(), whose answers arrive on the
// main thread between frames. The same limits as the desktop's hold: http and
// https only (relative addresses resolve against the page), a bounded body.

#include <emscripten.h>

#include <cstdlib>
#include <unordered_map>

#include "engine/services/url_fetch.h"

namespace engine {

// The requests in flight, by the number the page's script answers with.
struct FetchTransfer {
    static std::unordered_map<int, std::shared_ptr<FetchRequest>>& inFlight() {
        static std::unordered_map<int, std::shared_ptr<FetchRequest>> requests;
        return requests;
    }
    static void finish(int id, bool ok, std::string text, std::string error, long status) {
        auto& requests = inFlight();
        const auto it = requests.find(id);
        if (it == requests.end()) return;
        it->second->finish(ok, std::move(text), std::move(error), status);
        requests.erase(it);
    }
};

namespace {

// The body is JavaScript, which clang-format must leave as it stands.
// clang-format off
EM_JS(void, webFetchStart, (int id, const char* address, double maxBytes), {
    const url = UTF8ToString(address);
    const fail = (status, why) => {
        const text = stringToNewUTF8(url + ": " + why);
        Module._globeWebFetchDone(id, 0, status, 0, 0, text);
        _free(text);
    };
    let target;
    try {
        target = new URL(url, document.baseURI);
    } catch (e) {
        fail(0, "not an address");
        return;
    }
    if (target.protocol !== "http:" && target.protocol !== "https:") {
        fail(0, "only http and https addresses are fetched");
        return;
    }
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), 20000);
    fetch(target, {signal: controller.signal, redirect: "follow"})
        .then(async (response) => {
            const body = new Uint8Array(await response.arrayBuffer());
            clearTimeout(timer);
            if (body.length > maxBytes) {
                fail(response.status, "the answer is larger than " + maxBytes + " bytes");
                return;
            }
            if (!response.ok) {
                fail(response.status, "the server answered " + response.status);
                return;
            }
            const p = _malloc(body.length + 1);
            HEAPU8.set(body, p);
            Module._globeWebFetchDone(id, 1, response.status, p, body.length, 0);
            _free(p);
        })
        .catch((e) => {
            clearTimeout(timer);
            fail(0, e.name === "AbortError" ? "timed out" : "no answer (" + e.message + ")");
        });
    // clang-format on
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void globeWebFetchDone(int id, int ok, int status, const char* body,
                                                       int length, const char* error) {
    if (ok) {
        FetchTransfer::finish(id, true, std::string(body, static_cast<std::size_t>(length)), "", status);
    } else {
        FetchTransfer::finish(id, false, "", error ? error : "the fetch failed", status);
    }
}

UrlFetcher::UrlFetcher() = default;

UrlFetcher::~UrlFetcher() {
    auto& requests = FetchTransfer::inFlight();
    for (auto& [id, request] : requests) request->finish(false, "", request->url() + ": cancelled", 0);
    requests.clear();
}

std::shared_ptr<FetchRequest> UrlFetcher::fetch(std::string url) {
    static int nextId = 0;
    auto request = std::make_shared<FetchRequest>(std::move(url));
    const int id = ++nextId;
    FetchTransfer::inFlight()[id] = request;
    webFetchStart(id, request->url().c_str(), static_cast<double>(kMaxBodyBytes));
    return request;
}

}  // namespace engine
