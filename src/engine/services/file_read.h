// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file that comes from outside the program (the data pack, the
// preferences, a names folder): opened without blocking, so that a FIFO or a
// device at the path cannot hang the app, and read only when it is a regular
// file no larger than the caller allows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Reads the whole regular file at `path` into `out`. False with the reason in
// `error` (which names the path) for a missing, unreadable or non-regular file,
// or one larger than `maxBytes`. Never throws and never waits on the file.
bool readRegularFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                     std::string* error);
bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string* error);

// True when `path` names a regular file (following links), checked without
// opening it and without throwing.
bool isRegularFile(const std::string& path);

}  // namespace engine
