// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) that the fetch tests start
// themselves. Each route answers with a fixed status, headers and body; a
// route marked `stall` accepts and never answers until the server stops.

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

struct HttpRoute {
    int status = 200;
    std::string body;
    std::string extraHeaders;  // each line ending in "\r\n"
    bool stall = false;
};

class TestHttpServer {
public:
    explicit TestHttpServer(std::map<std::string, HttpRoute> routes);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;

private:
    void serve();
    void answer(int client);

    std::map<std::string, HttpRoute> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::vector<int> stalled_;
    std::thread thread_;
};

// A TCP port on 127.0.0.1 that is bound but not listening: connecting to it is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace services_test
