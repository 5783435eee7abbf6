#pragma once
// The pack's animals.tsv as the app reads it: where each animal lives and its
// picture's credit page. Tab-separated with a header row; other columns are the
// asset tool's and are not read here.

#include <string>
#include <string_view>

#include "app/content.h"

namespace app {

// Fills c.places and c.creditPages from the manifest's text. Every animal must
// have exactly one row with a latitude in -90..90 and a longitude in
// -180..180; otherwise returns false and names the file (`name`) and the row.
bool parsePackManifest(std::string_view text, const std::string& name, SceneContent& c, std::string* error);

}  // namespace app
