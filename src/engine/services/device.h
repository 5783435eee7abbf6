// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Device services: the system language from the POSIX locale and the
// operating system's description.

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/system_language.h"

namespace engine {

using GetEnvFunction = std::function<const char*(const char*)>;

// LANGUAGE (its first entry), then LC_ALL, LC_MESSAGES, LANG; as in glibc,
// LANGUAGE counts only when the effective locale is not C or POSIX.
SystemLanguage systemLanguageFromLocale(const GetEnvFunction& getenv);
// The same, from this process's environment.
SystemLanguage systemLanguageFromEnvironment();

// One locale name such as "zh_TW.UTF-8", "sr@latin", "pt-BR" or "de".
SystemLanguage systemLanguageFromLocaleName(std::string_view localeName);

// uname's system name, release, version and machine, then the distribution's
// PRETTY_NAME in parentheses when /etc/os-release says it.
std::string operatingSystemDescription();

// The PRETTY_NAME value of an os-release text, unquoted; empty when absent.
std::string prettyNameFromOsRelease(std::string_view osRelease);

}  // namespace engine
