// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/log.h"

#include <cstdio>

namespace engine {

// Hands the line to the sinks in the order they were added, then prints it to standard error if
// echo is on.
void Log::write(LogLevel level, std::string_view text) {
    for (const auto& sink : sinks_) sink(level, text);
    if (echo_) {
        // The length is passed because a string_view need not end in a null byte.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     static_cast<int>(text.size()), text.data());
    }
}

}  // namespace engine
