// SPDX-License-Identifier: GPL-3.0-or-later
// The vector icon sets installed from npm (assets/package.json): each set is
// a folder <dir>/<set>/ whose icons.json holds every icon's SVG body. An icon
// is named in the manifest as iconify:<set>/<name>.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pack {

// "iconify:fluent-emoji-flat/camel" -> {"fluent-emoji-flat", "camel"}; nullopt
// unless both parts are non-empty and made of a-z, 0-9 and '-'.
struct IconName {
    std::string set, name;
};
std::optional<IconName> parseIconName(const std::string& picture);

class IconSets {
public:
    // Reads the named sets from `dir`; a set that cannot be read is reported
    // by svg() for each icon asked of it.
    IconSets(const std::filesystem::path& dir, const std::vector<std::string>& sets);

    // The icon as a whole SVG document; nullopt and *error set when the set or
    // the icon (or the icon an alias points to) is not there.
    std::optional<std::string> svg(const IconName& icon, std::string* error) const;

private:
    struct Icon {
        std::string body;
        double left = 0, top = 0, width = 16, height = 16;
    };
    struct Set {
        std::string error;  // why the set could not be read; empty when it was
        std::map<std::string, Icon> icons;
        std::map<std::string, std::string> aliases;  // alias -> icon
    };
    std::map<std::string, Set> sets_;
};

}  // namespace pack
