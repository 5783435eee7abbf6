#pragma once
// Opening a web page in the desktop's browser. Only addresses that
// checkWebAddress accepts are handed on; the others are refused and logged.

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/services/web_address.h"

namespace engine {

class UrlOpener {
  public:
    using Observer = std::function<void(const std::string& url, const OpenResult& result)>;

    // program is the desktop's opener, looked up on PATH unless it holds a '/'.
    explicit UrlOpener(Log& log, std::string program = "xdg-open");
    virtual ~UrlOpener() = default;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Checks the address and starts the opener on it as one argument (no shell),
    // without waiting for the browser. Fails when the opener cannot be started.
    virtual OpenResult open(const std::string& url);

    // Told about every request and its result, for the trace.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

  protected:
    // Checks the address and logs a refusal.
    OpenResult check(const std::string& url);
    // Logs a failure and tells the observer.
    OpenResult report(const std::string& url, OpenResult result);

    Log& log_;

  private:
    OpenResult launch(const std::string& url);

    std::string program_;
    Observer observer_;
};

// Checks and records every request and never starts a browser: for tests and
// headless runs.
class RecordingUrlOpener : public UrlOpener {
  public:
    struct Request {
        std::string url;
        OpenResult result;
    };

    explicit RecordingUrlOpener(Log& log) : UrlOpener(log) {}

    OpenResult open(const std::string& url) override;
    const std::vector<Request>& requests() const { return requests_; }

  private:
    std::vector<Request> requests_;
};

}  // namespace engine
