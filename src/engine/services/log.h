// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The debug and error logs. Lines go to standard error unless a sink is set
// (tests capture them; the scripted run writes them into its trace).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void debug(std::string_view text) { write(LogLevel::Debug, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // Adds a sink; lines still go to standard error unless echo is turned off.
    void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
    void setEchoToStderr(bool echo) { echo_ = echo; }

private:
    std::vector<Sink> sinks_;
    bool echo_ = true;
};

// A sink that keeps every line, for tests.
struct CapturedLog {
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    void attach(Log& log) {
        log.setEchoToStderr(false);
        log.addSink([this](LogLevel l, std::string_view t) { lines.push_back({l, std::string(t)}); });
    }
    int count(LogLevel level) const {
        int n = 0;
        for (const auto& l : lines) n += l.level == level;
        return n;
    }
};

}  // namespace engine
