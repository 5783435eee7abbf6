// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pack's animals.tsv as the app reads it: where each animal lives and its
// picture's credit page. Tab-separated with a header row; other columns are the
// asset tool's and are not read here.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/content.h"

namespace app {

// Fills c.places and c.creditPages from the manifest's text. Every animal must
// have exactly one row with a latitude in -90..90 and a longitude in
// -180..180, and a credit page that is not a malformed drawing reference (see
// drawingCreditFile); otherwise returns false and names the file (`name`) and
// the row.
bool parsePackManifest(std::string_view text, const std::string& name, SceneContent& c, std::string* error);

// Where the pack keeps the credit text of a picture drawn for the app: for the
// credit page "art:<file>.svg" (a plain file name of letters, digits, '-' and
// '_'), "art/<file>.txt" inside the pack. "" for any other page.
std::string drawingCreditFile(std::string_view page);

// The recorded-name languages of the pack's names/index.tsv (columns locale and
// folder, others ignored), by locale number. A row whose locale is not 0..31 or
// whose folder is not one plain folder name is left out and described in
// `problems`, as is a header without the two columns (then nothing is read).
std::map<int, RecordedNames> parseNameIndex(std::string_view text, const std::string& name,
                                            std::vector<std::string>* problems);

}  // namespace app
