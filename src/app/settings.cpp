#include "app/settings.h"

#include <fstream>

namespace app {

namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

SceneSettings loadSettings(const std::string& path, engine::Log& log) {
    SceneSettings s;
    std::ifstream in(path);
    if (!in) {
        log.error("No settings file " + path + ": no privacy page and no ad identifiers");
        return s;
    }
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            log.error(path + " line " + std::to_string(lineNo) + ": not a \"key = value\" line");
            continue;
        }
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        if (key == "privacy_policy_url") s.privacyPolicyUrl = value;
        else if (key == "ad_game_id") s.adGameId = value;
        else if (key == "ad_unit_id") s.adUnitId = value;
        else if (key == "ad_unit_id_d") s.adUnitIdD = value;
        else log.error(path + " line " + std::to_string(lineNo) + ": unknown setting \"" + key + "\"");
    }
    return s;
}

}  // namespace app
