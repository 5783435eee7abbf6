#include <fstream>
#include <system_error>

#include "pack_steps.h"
#include "prepared.h"
#include "ui_art.h"

namespace pack {

namespace {

namespace fs = std::filesystem;

// Fonts are large and used as they are: a hard link when the pack is on the
// same file system, a copy otherwise.
bool linkOrCopy(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    fs::remove(to, ec);
    fs::create_hard_link(from, to, ec);
    if (!ec) return true;
    if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return true;
    *error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
    return false;
}

}  // namespace

bool makeSourceFiles(const std::vector<SourceRow>& sources, const fs::path& dir, std::ostream& log) {
    // The buttons' letters use the first bold face of the chain.
    fs::path letterFont;
    for (const SourceRow& s : sources) {
        if (letterFont.empty() && (s.use == "font:bold" || s.use == "font:both")) letterFont = s.source;
    }
    std::vector<std::string> regular, bold;
    for (const SourceRow& s : sources) {
        if (s.use == "names") continue;  // made by makeNames
        const fs::path target = dir / s.file;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        std::string error;
        bool ok = true;
        if (s.source.rfind("made:", 0) == 0) {
            const Image picture = makeUiPicture(s.source.substr(5), letterFont);
            if (picture.empty()) {
                error = "unknown made picture " + s.source;
                ok = false;
            } else {
                ok = savePng(picture, target, &error);
            }
        } else {
            ok = linkOrCopy(s.source, target, &error);
        }
        // The globe's and the sky's levels, ready for upload.
        if (ok && s.use == "texture") ok = writePreparedLevels(target, preparedPath(target), 0, 0, &error);
        if (!ok) {
            log << "error: " << s.file << ": " << error << "\n";
            return false;
        }
        const std::string name = fs::path(s.file).filename().string();
        if (s.use == "font:regular" || s.use == "font:both") regular.push_back(name);
        if (s.use == "font:bold" || s.use == "font:both") bold.push_back(name);
    }
    if (regular.empty()) {
        log << "error: the sources name no regular font\n";
        return false;
    }
    for (const auto& [list, names] : {std::pair{"chain.txt", regular}, std::pair{"chain-bold.txt", bold}}) {
        if (names.empty()) continue;
        std::ofstream out(dir / "fonts" / list);
        for (const std::string& n : names) out << n << "\n";
        if (!out) {
            log << "error: cannot write fonts/" << list << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace pack
