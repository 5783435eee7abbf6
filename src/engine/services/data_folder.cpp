// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/data_folder.h"

#include <filesystem>
#include <system_error>

namespace engine {

// Handles locations as plain text and asks the file system only about local paths. join trims
// slashes where the parts meet, so "data/" and "/x.txt" give "data/x.txt", and "/" with "x" gives
// "/x".
std::string DataFolder::join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    while (!a.empty() && a.back() == '/') a.remove_suffix(1);
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    std::string out;
    out.reserve(a.size() + 1 + b.size());
    out += a;
    out += '/';
    out += b;
    return out;
}

bool DataFolder::isUrl(std::string_view pathOrUrl) {
    return pathOrUrl.find("://") != std::string_view::npos;
}

bool DataFolder::fileExists(const std::string& path) const {
    if (isUrl(path)) return false;
    std::error_code ec;
    // The error_code overload turns a failed lookup into false instead of an exception.
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace engine
