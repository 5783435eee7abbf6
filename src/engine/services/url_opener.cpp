// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/url_opener.h"

namespace engine {

// Reports opens that did not succeed and keeps a record of requested pages without starting a
// browser.
OpenResult logOpenResult(Log& log, const std::string& url, OpenResult result) {
    if (!result.opened) log.error("Not opening the web page " + url + ": " + result.why);
    return result;
}

OpenResult RecordingUrlOpener::open(const std::string& url) {
    OpenResult result = logOpenResult(log_, url, checkWebAddress(url));
    // Refused addresses are recorded too, with their reason.
    requests_.push_back({url, result});
    return result;
}

}  // namespace engine
