// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_sets.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace pack {

namespace {

// Loads icon sets into memory up front and then answers requests for single icons as SVG text. The
// constructor fills one entry of sets_ per distinct name; a file that cannot be opened or has no
// icons object leaves an error text in its entry, and loading goes on with the next set.
// parseIconName turns manifest text into the set and name that svg() takes. svg() changes no
// state: it looks up the set, then an alias, then the icon, and stops at the first miss.
bool isIconWord(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// Default stream formatting keeps six significant digits and drops trailing zeros, so 16.0 becomes
// "16" in the viewBox.
std::string number(double v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

}  // namespace

std::optional<IconName> parseIconName(const std::string& picture) {
    const std::string prefix = "iconify:";
    if (picture.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string rest = picture.substr(prefix.size());
    // The split is at the first slash. In "iconify:a/b/c" the name would be "b/c", which
    // isIconWord then rejects because of its slash.
    const size_t slash = rest.find('/');
    if (slash == std::string::npos) return std::nullopt;
    IconName icon{rest.substr(0, slash), rest.substr(slash + 1)};
    if (!isIconWord(icon.set) || !isIconWord(icon.name)) return std::nullopt;
    return icon;
}

IconSets::IconSets(const std::filesystem::path& dir, const std::vector<std::string>& sets) {
    for (const std::string& name : sets) {
        // A set named twice is read once; the first entry stands, even if it holds an error.
        if (sets_.count(name) != 0) continue;
        Set& set = sets_[name];
        const std::filesystem::path file = dir / name / "icons.json";
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            set.error = "cannot read " + file.string() + " (scripts/install-deps installs the icon sets)";
            continue;
        }
        // With exceptions turned off, bad JSON comes back as a discarded value, which the next
        // test turns into this set's error text.
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("icons") ||
            !json["icons"].is_object()) {
            set.error = file.string() + " is not an icon set";
            continue;
        }
        // Sizes given for the whole set stand for every icon that gives none.
        Icon defaults;
        defaults.left = json.value("left", 0.0);
        defaults.top = json.value("top", 0.0);
        defaults.width = json.value("width", 16.0);
        defaults.height = json.value("height", 16.0);
        for (const auto& [key, value] : json["icons"].items()) {
            if (!value.is_object() || !value.contains("body") || !value["body"].is_string()) continue;
            Icon icon = defaults;
            icon.body = value["body"].get<std::string>();
            icon.left = value.value("left", defaults.left);
            icon.top = value.value("top", defaults.top);
            icon.width = value.value("width", defaults.width);
            icon.height = value.value("height", defaults.height);
            set.icons.emplace(key, std::move(icon));
        }
        if (json.contains("aliases") && json["aliases"].is_object()) {
            // An alias entry with further fields beside its parent is dropped, so asking svg() for
            // it ends in the "has no icon" message rather than a picture drawn the wrong way.
            for (const auto& [key, value] : json["aliases"].items()) {
                // Aliases that only name another icon; transformed ones are not used here.
                if (value.is_object() && value.contains("parent") && value["parent"].is_string() &&
                    value.size() == 1)
                    set.aliases.emplace(key, value["parent"].get<std::string>());
            }
        }
    }
}

std::optional<std::string> IconSets::svg(const IconName& icon, std::string* error) const {
    auto fail = [&](const std::string& message) -> std::optional<std::string> {
        if (error != nullptr) *error = message;
        return std::nullopt;
    };
    const auto set = sets_.find(icon.set);
    if (set == sets_.end()) return fail("the icon set " + icon.set + " was not loaded");
    if (!set->second.error.empty()) return fail(set->second.error);
    std::string name = icon.name;
    // Aliases are tried before icons and followed one step: if a points to b and b is itself an
    // alias, the lookup of b among the icons fails. The message below still gives the name the
    // caller asked for.
    if (const auto alias = set->second.aliases.find(name); alias != set->second.aliases.end())
        name = alias->second;
    const auto found = set->second.icons.find(name);
    if (found == set->second.icons.end())
        return fail("the icon set " + icon.set + " has no icon " + icon.name);
    const Icon& i = found->second;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + number(i.left) + " " + number(i.top) +
           " " + number(i.width) + " " + number(i.height) + "\">" + i.body + "</svg>";
}

}  // namespace pack
