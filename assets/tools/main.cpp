// SPDX-License-Identifier: GPL-3.0-or-later
// asset_pack_tool: builds the asset pack from the manifests.
//   asset_pack_tool --animals FILE --sources FILE --out DIR [--pronunciations FILE] [--recordings DIR]
//                   [--emoji-font FILE] [--icon-sets DIR] [--art DIR]
//                   [--contact-sheet FILE] [--lookalike-sheet FILE] [--jobs N]
//   asset_pack_tool --checksums DIR   writes DIR/checksums.tsv, the CRC-32 of every file of the pack
#include <cstdlib>
#include <iostream>
#include <string>

#include "pack_builder.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--checksums")
        return pack::writeChecksums(argv[2], std::cerr) ? 0 : 1;
    pack::BuildOptions options;
    const std::string usage =
        "usage: asset_pack_tool --animals FILE --sources FILE --out DIR [--pronunciations FILE]\n"
        "                       [--recordings DIR] [--emoji-font FILE] [--icon-sets DIR] [--art DIR]\n"
        "                       [--contact-sheet FILE] [--lookalike-sheet FILE] [--jobs N]\n"
        "       asset_pack_tool --checksums DIR\n";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "asset_pack_tool: " << arg << " needs a value\n" << usage;
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--animals") {
            options.animals = value;
        } else if (arg == "--sources") {
            options.sources = value;
        } else if (arg == "--out") {
            options.out = value;
        } else if (arg == "--pronunciations") {
            options.pronunciations = value;
        } else if (arg == "--recordings") {
            if (!value.empty()) options.recordings = value;
        } else if (arg == "--emoji-font") {
            options.emojiFont = value;
        } else if (arg == "--icon-sets") {
            options.iconSets = value;
        } else if (arg == "--art") {
            options.artDir = value;
        } else if (arg == "--contact-sheet") {
            options.contactSheet = value;
        } else if (arg == "--lookalike-sheet") {
            options.lookAlikeSheet = value;
        } else if (arg == "--jobs") {
            options.jobs = std::atoi(value.c_str());
        } else {
            std::cerr << "asset_pack_tool: unknown option " << arg << "\n" << usage;
            return 2;
        }
    }
    if (options.animals.empty() || options.sources.empty() || options.out.empty()) {
        std::cerr << usage;
        return 2;
    }
    return pack::buildPack(options, std::cerr) ? 0 : 1;
}
