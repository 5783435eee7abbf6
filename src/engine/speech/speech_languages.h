// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven languages a speech service knows, in the order it lists them.

#include <array>
#include <optional>
#include <string_view>

#include "engine/speech.h"

namespace engine {

struct KnownSpeechLanguage {
    std::string_view name;
    std::string_view code;
};

inline constexpr std::array<KnownSpeechLanguage, 7> kSpeechLanguages{{
    {"Chinese", "zh"},
    {"English", "en"},
    {"French", "fr"},
    {"German", "de"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
}};

// The language of that English display name ("Korean"), or nothing.
std::optional<SpeechLanguage> speechLanguageByName(std::string_view name);

}  // namespace engine
