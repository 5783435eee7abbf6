// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text form of the preference store: a header line with the format version,
// then one line per key. Keys and text values are escaped so that any bytes
// (line feeds, tabs, backslashes, non-ASCII) round-trip.
//
//   animal-globe-preferences 1
//   i<TAB>localeNumber<TAB>5
//   s<TAB>locale<TAB>it/

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// Backslash escapes: \\ \t \n \r, and \xHH for the other control bytes.
std::string escapePreferenceText(std::string_view text);

std::string formatPreferenceFile(const PreferenceMap& values);

struct PreferenceParseResult {
    bool ok = false;
    PreferenceMap values;  // empty unless ok
    std::string problem;   // what is wrong and on which line, when !ok
};

// Strict: an unknown header, a malformed line, a bad escape, an integer out of
// range, a repeated key or a missing final line feed make the whole file damaged.
PreferenceParseResult parsePreferenceFile(std::string_view text);

}  // namespace engine
