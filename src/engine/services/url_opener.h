// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web-page openers: the desktop's browser opener, and one that only records.
// Both hand on only addresses that checkWebAddress accepts; the others are
// refused and logged.

#include <string>
#include <vector>

#include "engine/services/log.h"
#include "engine/services/web_address.h"
#include "engine/url_opener.h"

namespace engine {

// Logs a refusal or a failure to open `url`; returns the result unchanged.
OpenResult logOpenResult(Log& log, const std::string& url, OpenResult result);

// Hands pages to the desktop's browser opener (not in the web build).
class DesktopUrlOpener final : public UrlOpener {
public:
    // program is the desktop's opener, looked up on PATH unless it holds a '/'.
    explicit DesktopUrlOpener(Log& log, std::string program = "xdg-open");

    // Checks the address and starts the opener on it as one argument (no shell),
    // without waiting for the browser. Fails when the opener cannot be started.
    OpenResult open(const std::string& url) override;

private:
    OpenResult launch(const std::string& url);

    Log& log_;
    std::string program_;
};

// Checks and records every request and never starts a browser: for tests and
// headless runs.
class RecordingUrlOpener final : public UrlOpener {
public:
    struct Request {
        std::string url;
        OpenResult result;
    };

    explicit RecordingUrlOpener(Log& log) : log_(log) {}

    OpenResult open(const std::string& url) override;
    const std::vector<Request>& requests() const { return requests_; }

private:
    Log& log_;
    std::vector<Request> requests_;
};

}  // namespace engine
