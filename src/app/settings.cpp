// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings.h"

#include "engine/services/file_read.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// The result is a view into `s` and lives no longer than its text. Removing '\r' lets files with
// CRLF line ends read the same, and a text of blanks alone gives "".
std::string_view trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

// settings.ini holds a few lines; a larger file is not one.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

SceneSettings loadSettings(const std::string& path, engine::Log& log) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        log.error("The settings file " + path + " is a folder: no privacy page and no ad identifiers");
        return {};
    }
    std::string text, why;
    if (!engine::readRegularFile(path, kMaxSettingsBytes, text, &why)) {
        log.error("No settings file " + path + " (" + why + "): no privacy page and no ad identifiers");
        return {};
    }
    return parseSettings(text, path, log);
}

SceneSettings parseSettings(std::string_view text, const std::string& path, engine::Log& log) {
    SceneSettings s;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        const std::string_view line = trim(text.substr(0, eol));
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        ++lineNo;
        // '#' marks a comment only at the start of a line; later in a line it belongs to the
        // value.
        if (line.empty() || line[0] == '#') continue;
        // The first '=' splits the line, so a value may contain more of them: "privacy_policy_url
        // = x?a=b" gives "x?a=b". When a key is repeated, the last line wins.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            log.error(path + " line " + std::to_string(lineNo) + ": not a \"key = value\" line");
            continue;
        }
        const std::string_view key = trim(line.substr(0, eq));
        // The value is copied into a string because the views end with the caller's text.
        const std::string value(trim(line.substr(eq + 1)));
        if (key == "privacy_policy_url")
            s.privacyPolicyUrl = value;
        else if (key == "ad_game_id")
            s.adGameId = value;
        else if (key == "ad_unit_id")
            s.adUnitId = value;
        else if (key == "ad_unit_id_d")
            s.adUnitIdD = value;
        else
            log.error(path + " line " + std::to_string(lineNo) + ": unknown setting \"" + std::string(key) +
                      "\"");
    }
    return s;
}

}  // namespace app
