// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a web page in the device's browser: what Engine::openUrl calls. The
// desktop's opener and a recording one are in engine/services/url_opener.h.

#include <string>

namespace engine {

struct OpenResult {
    bool opened = false;
    std::string why;  // the reason when not opened
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens an http or https page; refuses any other address, logs the refusal
    // and says why.
    virtual OpenResult open(const std::string& url) = 0;
};

}  // namespace engine
