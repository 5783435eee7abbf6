#include "app/trace.h"

#include <cerrno>
#include <cstring>

namespace app {

TraceWriter::~TraceWriter() {
    flush();
    if (ownsFile_ && file_) std::fclose(file_);
}

bool TraceWriter::open(const std::string& path, std::string* error) {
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
    if (!file_) return;
    line_.clear();
    engine::Json head = engine::Json::object({{"t", t}, {"frame", static_cast<std::int64_t>(frame)}, {"ev", ev}});
    head.dumpTo(line_);
    // Splice the record's own fields in after the common ones.
    if (const auto* o = fields.asObject(); o && !o->empty()) {
        std::string rest = fields.dump();
        line_.pop_back();
        line_.push_back(',');
        line_.append(rest, 1, std::string::npos);
    }
    line_.push_back('\n');
    std::fwrite(line_.data(), 1, line_.size(), file_);
}

void TraceWriter::flush() {
    if (file_) std::fflush(file_);
}

}  // namespace app
