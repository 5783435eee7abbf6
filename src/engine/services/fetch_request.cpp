// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/url_fetch.h"

#include <cassert>

namespace engine {

// Completes a request once: the result fields are written first and done_ is stored last with
// release order, so a thread that sees it through an acquire load also sees the fields. finished
// takes the same path to build a request that is complete from the start.
void FetchRequest::finish(bool ok, std::string text, std::string error, long status) {
    assert(!done());
    ok_ = ok;
    text_ = std::move(text);
    error_ = std::move(error);
    status_ = status;
    done_.store(true, std::memory_order_release);
}

std::shared_ptr<FetchRequest> FetchRequest::finished(std::string url, bool ok, std::string text,
                                                     std::string error, long status) {
    auto request = std::make_shared<FetchRequest>(std::move(url));
    request->finish(ok, std::move(text), std::move(error), status);
    return request;
}

}  // namespace engine
