// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file that comes from outside the program (the data pack, the
// preferences, a names folder): opened without blocking, so that a FIFO or a
// device at the path cannot hang the app, and read only when it is a regular
// file no larger than the caller allows.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads the whole regular file at `path` into `out`. False with the reason in
// `error` (which names the path) for a missing, unreadable or non-regular file,
// or one larger than `maxBytes`. Never throws and never waits on the file.
bool readRegularFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                     std::string* error);
bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string* error);

// CRC-32 (the IEEE polynomial, as zlib and PNG compute it).
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

// The checksums that listed files must match from now on, by path (a pack's
// checksums.tsv): readRegularFile and checkListedFile refuse a listed file
// whose bytes differ, as damaged. Files not listed are read unchecked.
// Replaces the list given before; set before other threads read files.
void setExpectedChecksums(std::map<std::string, std::uint32_t> byPath);

// For a file that is read by another library (pictures): true when it is not
// listed or matches its checksum, checked once; false with the reason.
bool checkListedFile(const std::string& path, std::string* error);

// The checksum list of a pack: "path<TAB>crc32 in 8 hex digits" rows, paths
// relative to `folder` (one plain relative path each). Bad rows go to `problems`.
std::map<std::string, std::uint32_t> parseChecksumList(std::string_view text, const std::string& folder,
                                                       std::vector<std::string>* problems);

// True when `path` names a regular file (following links), checked without
// opening it and without throwing.
bool isRegularFile(const std::string& path);

}  // namespace engine
