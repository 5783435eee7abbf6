// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pack_location.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

// Finds the asset pack and the folder of translations by trying a list of likely places in order.
// The places come from the program's own path and the XDG variables; packCandidates only composes
// paths, and findPack then tests them on disk until one fits. findInstalledPack joins the two with
// the real environment. Failures to read a folder count as "not here" and raise no exception.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// XDG says relative entries are to be ignored.
void addDataFolder(std::vector<std::string>& out, const std::string& folder) {
    // The emptiness test must come first, as front() on an empty string is undefined.
    if (folder.empty() || folder.front() != '/') return;
    out.push_back((fs::path(folder) / kPackFolderName).lexically_normal().string());
}

}  // namespace

// The order of the result is the order of preference, since findPack stops at the first match:
// beside the program, then the user's folder, then the system's.
std::vector<std::string> packCandidates(const std::string& program, const std::string& dataHome,
                                        const std::string& home, const std::string& dataDirs) {
    std::vector<std::string> out;
    if (!program.empty()) {
        const fs::path bin = fs::path(program).parent_path();
        // An installed prefix: <prefix>/bin/animal-globe and <prefix>/share/animal-globe.
        out.push_back((bin / ".." / "share" / kPackFolderName).lexically_normal().string());
        // The build tree: <build>/src/app/animal-globe and <build>/pack.
        out.push_back((bin / ".." / ".." / "pack").lexically_normal().string());
    }
    if (!dataHome.empty()) {
        addDataFolder(out, dataHome);
    } else if (!home.empty()) {
        addDataFolder(out, (fs::path(home) / ".local" / "share").string());
    }
    const std::string dirs = dataDirs.empty() ? "/usr/local/share:/usr/share" : dataDirs;
    size_t start = 0;
    // For "/a:/b" start is 0, then 3, then 6, which is past the size of 5 and ends the loop. Empty
    // pieces, as from "::", are dropped by addDataFolder.
    while (start <= dirs.size()) {
        const size_t colon = dirs.find(':', start);
        const size_t end = colon == std::string::npos ? dirs.size() : colon;
        addDataFolder(out, dirs.substr(start, end - start));
        start = end + 1;
    }
    // /usr/share appears both as the prefix's and as an XDG folder: try it once.
    std::vector<std::string> unique;
    // Keeps the first of equal paths, so the preference order survives. Plain text comparison
    // works because the paths were normalized above.
    for (const std::string& c : out)
        if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
    return unique;
}

PackSearch findPack(const std::vector<std::string>& candidates) {
    PackSearch search;
    for (const std::string& c : candidates) {
        // Recorded before the test, so the list also holds the place where the pack was found.
        search.lookedIn.push_back(c);
        std::error_code ec;
        // A folder counts as a pack when it holds animals.tsv. The ec overload returns false for
        // an unreadable path where the other one would throw.
        if (fs::is_regular_file(fs::path(c) / "animals.tsv", ec)) {
            search.found = c;
            break;
        }
    }
    return search;
}

std::string findLocaleFolder(const std::string& packDir, const std::string& program,
                             const std::string& domain) {
    std::vector<fs::path> candidates;
    if (!packDir.empty()) candidates.push_back(fs::path(packDir) / ".." / "locale");
    if (!program.empty()) {
        const fs::path bin = fs::path(program).parent_path();
        candidates.push_back(bin / ".." / "share" / "locale");
        candidates.push_back(bin / ".." / ".." / "locale");
    }
    for (const fs::path& candidate : candidates) {
        const fs::path c = candidate.lexically_normal();
        std::error_code ec;
        // A missing folder sets ec and skips the loop. The file test may set it as well, but
        // increment(ec) sets it afresh before the condition is read, so a language without this
        // domain does not end the search.
        for (fs::directory_iterator it(c, ec), end; !ec && it != end; it.increment(ec)) {
            if (fs::is_regular_file(it->path() / "LC_MESSAGES" / (domain + ".mo"), ec)) return c.string();
        }
    }
    return "";
}

std::string programPath() {
    std::error_code ec;
    // Linux's link to the running executable. Where it cannot be read the path is "", and the
    // places derived from the program are left out.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? "" : self.string();
}

PackSearch findInstalledPack() {
    return findPack(packCandidates(programPath(), environment("XDG_DATA_HOME"), environment("HOME"),
                                   environment("XDG_DATA_DIRS")));
}

}  // namespace app
