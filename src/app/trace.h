// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace of a run: JSON Lines, one record per line, in the order things
// happened; every record carries the engine clock, the frame number and its kind.

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace app {

class TraceWriter {
public:
    TraceWriter() = default;
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // "-" writes standard output. Returns false with a message when it cannot open.
    bool open(const std::string& path, std::string* error);
    bool isOpen() const { return file_ != nullptr; }

    // A failed write is remembered (see failed()); later writes are dropped.
    void write(double t, long long frame, std::string_view ev, const engine::Json& fields);
    // Both return false when this or any earlier write has failed.
    bool flush();
    bool close();

    // True once a write, flush or close has failed; error() says what and why.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void fail(const char* step, int errorNumber);

    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    std::string path_;
    std::string line_;
    std::string error_;
};

}  // namespace app
