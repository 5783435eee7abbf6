// SPDX-License-Identifier: GPL-3.0-or-later
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <system_error>

#include "pack_steps.h"
#include "prepared.h"
#include "sound.h"
#include "synth.h"
#include "ui_art.h"

namespace pack {

namespace {

namespace fs = std::filesystem;

// Fonts stay the system's: the pack names each face by its family and style
// (read from the file the manifest gives), and the app finds it through fontconfig.
bool faceReference(const fs::path& file, std::string* line, std::string* error) {
    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) != 0) {
        *error = "cannot start FreeType";
        return false;
    }
    FT_Face face = nullptr;
    const bool ok = FT_New_Face(ft, file.c_str(), 0, &face) == 0 && face->family_name && face->style_name;
    if (ok) {
        *line = std::string(face->family_name) + "\t" + face->style_name;
    } else {
        *error = file.string() + " is not a font";
    }
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(ft);
    return ok;
}

// Pictures and sounds of packages are used as they are: a hard link when the
// pack is on the same file system, a copy otherwise.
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
        const bool font = s.use.rfind("font:", 0) == 0;
        std::string face;
        if (font) {
            ok = faceReference(s.source, &face, &error);
        } else if (s.use == "sound" && s.source.rfind("made:", 0) == 0) {
            Sound sound = makeGameSound(s.source.substr(5));
            if (sound.samples.empty()) {
                error = "unknown made sound " + s.source;
                ok = false;
            } else {
                // Softer than the calls: these go with a call or a name, never over them.
                normaliseLoudness(sound, kGameSoundLoudness);
                ok = writeClip(sound, target, &error);
            }
        } else if (s.source.rfind("made:", 0) == 0) {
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
        if (s.use == "font:regular" || s.use == "font:both") regular.push_back(face);
        if (s.use == "font:bold" || s.use == "font:both") bold.push_back(face);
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
