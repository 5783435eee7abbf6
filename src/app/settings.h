// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's settings: the privacy-policy page and the ad identifiers, read from
// settings.ini in the data folder ("key = value" lines, # comments).

#include <string>
#include <string_view>

#include "engine/services/log.h"

namespace app {

struct SceneSettings {
    std::string privacyPolicyUrl;
    std::string adGameId;
    std::string adUnitId;
    std::string adUnitIdD;
};

// Reads the file; a missing file (or a folder in its place) or key leaves that
// setting empty and logs it.
SceneSettings loadSettings(const std::string& path, engine::Log& log);

// The same for text already in memory; `path` names it in the log lines.
SceneSettings parseSettings(std::string_view text, const std::string& path, engine::Log& log);

}  // namespace app
