// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a pack build, each writing one part of the pack into `dir`.
// Every step returns false after writing its reason to `log`.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "image.h"
#include "manifest.h"
#include "picture_source.h"
#include "pronunciations.h"
#include "sound.h"

namespace pack {

// The picture of one animal as its card, written to pictures/NNN.png and
// kept in *card (for the contact sheet) when card is not null.
bool makeAnimalPicture(const AnimalRow& animal, const PictureSources& pictures,
                       const std::filesystem::path& dir, Image* card, std::string* error);
// The call of one animal, cleaned up and evened out, written to calls/NNN.ogg.
// A source that cannot be read or is silent is replaced by a made sound (logged).
bool makeAnimalCall(const AnimalRow& animal, const std::filesystem::path& dir, std::string* warning,
                    std::string* error);
// Every animal's call made ready for the pack (shared by makeAnimalCall and tests).
Sound finishCall(const Sound& source);

// The spoken names of every language that sources.tsv gives a voice (read as
// `readings` says where it has a row), the recordings of `recordings` where
// present, and names/index.tsv listing the languages written.
bool makeNames(const std::vector<SourceRow>& sources, const ReadingTable& readings,
               const std::optional<std::filesystem::path>& recordings, const std::filesystem::path& dir,
               std::ostream& log);
// The locale number of a names folder: "en" for English, else a locale's folder prefix
// without its slash ("es", "cz", "zh-CN").
std::optional<int> localeOfNamesFolder(const std::string& folder);

// Textures, buttons and boxes; chain.txt and chain-bold.txt naming the fonts by family and style.
bool makeSourceFiles(const std::vector<SourceRow>& sources, const std::filesystem::path& dir,
                     std::ostream& log);

// "007" for 7.
std::string threeDigits(int index);

}  // namespace pack
