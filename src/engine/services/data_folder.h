// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-only data folder shipped with the app: a local folder or a URL.

#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    explicit DataFolder(std::string pathOrUrl) : path_(std::move(pathOrUrl)) {}

    const std::string& path() const { return path_; }

    // Exactly one '/' between the parts whatever slashes they bring; an empty
    // part gives the other one unchanged.
    static std::string join(std::string_view a, std::string_view b);
    // True for anything that contains "://".
    static bool isUrl(std::string_view pathOrUrl);

    // A regular file at a local path; always false for a URL.
    bool fileExists(const std::string& path) const;

private:
    std::string path_;
};

}  // namespace engine
