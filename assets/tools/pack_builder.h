// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the whole asset pack from the two manifests. The pack is written to
// a scratch folder beside the target and moved into place only when every
// file was made, so a failed build never leaves a half pack behind.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace pack {

struct BuildOptions {
    std::filesystem::path animals;         // assets/animals.tsv
    std::filesystem::path sources;         // assets/sources.tsv
    std::filesystem::path pronunciations;  // assets/pronunciations.tsv; empty: none
    std::filesystem::path out;             // the pack folder
    std::filesystem::path emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::filesystem::path iconSets;  // the npm icon sets: <dir>/<set>/icons.json
    std::filesystem::path artDir;    // the project's own drawings (assets/art)
    // Where the contact sheet of every card goes (outside the pack); none when empty.
    std::filesystem::path contactSheet;
    // Where the sheet of the look-alike groups goes (outside the pack); none when empty.
    std::filesystem::path lookAlikeSheet;
    // Real recordings: <dir>/<lang>/NNN.wav, copied instead of synthesised where present.
    std::optional<std::filesystem::path> recordings;
    int jobs = 0;  // worker threads for pictures and calls; 0: one per core
};

// True when the pack was built; progress and problems go to `log`.
bool buildPack(const BuildOptions& options, std::ostream& log);

// Writes dir/checksums.tsv: "path<TAB>crc32" for every file under dir, in
// path order, so that the app can tell a damaged file from a whole one.
bool writeChecksums(const std::filesystem::path& dir, std::ostream& log);

}  // namespace pack
