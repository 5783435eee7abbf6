// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current language: from the device, then from the stored choice (or the
// play settings' language); stored when the user chooses one. The store keeps
// it as the pair localeNumber (the number) and locale (its folder prefix).

#include <string>

#include "data/ids.h"

namespace engine {
class Engine;
}

namespace game {

class LanguageState {
public:
    data::LanguageId current() const { return {localeNumber_}; }
    int number() const { return localeNumber_; }
    // The current language's folder prefix ("de/"), "" for English and before a choice.
    const std::string& locale() const { return locale_; }

    // At scene start: the device's language (when the table knows it), then the
    // play settings' or the stored choice over it.
    void takeSystemLanguage(engine::Engine& engine);
    void loadStored(engine::Engine& engine);
    // The child chose a language in the box: it becomes current and is stored.
    void choose(engine::Engine& engine, data::LanguageId language);

private:
    void save(engine::Engine& engine) const;

    std::string locale_;
    int localeNumber_ = 0;
};

}  // namespace game
