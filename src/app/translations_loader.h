// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the app's translations: <locale folder>/<code>/LC_MESSAGES/animal-globe.mo
// for each language, as po/ compiles and installs them.

#include <memory>
#include <string>
#include <string_view>

#include "engine/services/log.h"
#include "language/translations.h"

namespace app {

inline constexpr const char* kMessageDomain = "animal-globe";

// The gettext language code of a locale number ("de", "he", "zh_CN", ...); ""
// for English, whose texts are the message ids.
std::string_view gettextCode(int localeNumber);

// The catalogs found in the folder, every text in logical order as the .po files
// hold it. A missing catalog leaves that language English.
std::shared_ptr<const Translations> loadTranslations(const std::string& localeFolder, engine::Log& log);

}  // namespace app
