// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trace.h"

#include <cerrno>
#include <cstring>

namespace app {

// Writes records to a file or standard output as one JSON object per line. The first failure is
// kept as text; after it, writes are dropped and flush and close return false. Records written
// before a successful open are silently discarded. The destructor closes too but cannot report, so
// a caller that needs the outcome calls close itself.
TraceWriter::~TraceWriter() {
    close();
}

void TraceWriter::fail(const char* step, int errorNumber) {
    if (failed()) return;
    error_ = std::string(step) + " the trace " + (path_ == "-" ? "to standard output" : "file " + path_) +
             " failed: " + std::strerror(errorNumber);
}

bool TraceWriter::open(const std::string& path, std::string* error) {
    path_ = path;
    if (path == "-") {
        file_ = stdout;
        return true;
    }
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        *error = "cannot write the trace file " + path + ": " + std::strerror(errno);
        return false;
    }
    ownsFile_ = true;
    return true;
}

void TraceWriter::write(double t, long long frame, std::string_view ev, const engine::Json& fields) {
    if (!file_ || failed()) return;
    line_.clear();
    engine::Json head =
        engine::Json::object({{"t", t}, {"frame", static_cast<std::int64_t>(frame)}, {"ev", ev}});
    head.dumpTo(line_);
    // Splice the record's own fields in after the common ones.
    if (const auto* o = fields.asObject(); o && !o->empty()) {
        std::string rest = fields.dump();
        line_.pop_back();
        line_.push_back(',');
        line_.append(rest, 1, std::string::npos);
    }
    line_.push_back('\n');
    // Each record reaches the file at once: after a crash the trace shows
    // everything up to it.
    if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size() || std::fflush(file_) != 0)
        fail("writing", errno);
}

bool TraceWriter::flush() {
    if (file_ && !failed() && std::fflush(file_) != 0) fail("writing", errno);
    return !failed();
}

bool TraceWriter::close() {
    if (!file_) return !failed();
    flush();
    // Standard output is only flushed, as this writer did not open it.
    if (ownsFile_ && std::fclose(file_) != 0) fail("closing", errno);
    file_ = nullptr;
    return !failed();
}

}  // namespace app
