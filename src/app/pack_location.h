// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the asset pack is: the folder given on the command line, else next to
// the program (an installed prefix, or the build tree), else the XDG data folders.

#include <string>
#include <vector>

namespace app {

inline constexpr const char* kPackFolderName = "animal-globe";

struct PackSearch {
    std::string found;                  // "" when no candidate holds a pack
    std::vector<std::string> lookedIn;  // every candidate, in the order tried
};

// The candidates for a program at programPath, with the XDG variables' values
// ("" when unset): <prefix>/share/animal-globe, the build tree's pack, then
// $XDG_DATA_HOME (or ~/.local/share) and each of $XDG_DATA_DIRS (or
// /usr/local/share:/usr/share), each with animal-globe appended.
std::vector<std::string> packCandidates(const std::string& programPath, const std::string& dataHome,
                                        const std::string& home, const std::string& dataDirs);

// The first candidate that holds a pack (its animals.tsv).
PackSearch findPack(const std::vector<std::string>& candidates);

// The running program's own path (/proc/self/exe), "" when it cannot be read.
std::string programPath();

// findPack over the running program's candidates and the environment.
PackSearch findInstalledPack();

// The folder of the app's translations (<code>/LC_MESSAGES/<domain>.mo): the
// pack's sibling "locale" (share/locale when installed, <build>/locale in the
// build tree), else the one beside the program; "" when none holds a catalog.
std::string findLocaleFolder(const std::string& packDir, const std::string& programPath,
                             const std::string& domain);

}  // namespace app
