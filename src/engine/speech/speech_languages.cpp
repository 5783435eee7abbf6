// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/speech/speech_languages.h"

#include <string>

namespace engine {

// Compares the name exactly, case included, with each table entry and copies the match into
// strings the caller owns.
std::optional<SpeechLanguage> speechLanguageByName(std::string_view name) {
    for (const auto& known : kSpeechLanguages) {
        if (known.name == name) return SpeechLanguage{std::string(known.name), std::string(known.code)};
    }
    return std::nullopt;
}

}  // namespace engine
