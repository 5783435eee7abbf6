// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for fetch tests: it answers GET requests
// from a fixed table of paths (404 for the rest) and can hold its answers back
// until the test lets them go.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace gametest {

// Clients are served one at a time on a background thread, which the constructor starts once the
// socket listens. Each request is read to the blank line that ends its header, counted, held back
// while hold() is in force, then answered from the table and closed. The test and the server
// thread share the held flag under the mutex and the stop flag and request count as atomics.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<std::string, std::string> files) : files_(std::move(files)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers running side by side do not clash;
        // getsockname then tells which one it was.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        // On a failure port_ stays 0 and no thread is started, which running() reports as false.
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        // Must come before the join: a thread still waiting in answer() for its release would
        // never end.
        release();
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);  // wakes the accept
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool running() const { return port_ != 0; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Counts a request before the hold, so a test can see that it has arrived while its answer is
    // still held back.
    int requests() const { return requests_; }

    // Answers wait until release().
    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }

private:
    void serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            answer(client);
            ::close(client);
        }
    }
    void answer(int client) {
        std::string request;
        char buffer[1024];
        // TCP may deliver the header in pieces, so reading goes on until the blank line is in.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        ++requests_;
        {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return !held_; });
        }
        // For "GET /a.xml HTTP/1.0" start is 4 and the next space is at 10, so the path is the 6
        // characters "/a.xml".
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        const auto it = files_.find(path);
        const std::string body = it == files_.end() ? "not here" : it->second;
        const std::string head =
            std::string(it == files_.end() ? "HTTP/1.0 404 Not Found" : "HTTP/1.0 200 OK") +
            "\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n";
        const std::string reply = head + body;
        // send may take only part of the reply. MSG_NOSIGNAL turns a client that has gone into an
        // error return instead of a signal that would end the test program.
        for (size_t sent = 0; sent < reply.size();) {
            const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    std::map<std::string, std::string> files_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::thread thread_;
};

}  // namespace gametest
