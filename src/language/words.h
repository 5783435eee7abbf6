// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's own words as the menu and the cards show them: a text in the
// current language (English when untranslated), a language's own name and the
// language box's header, each from the translations when they cover it, else
// from the built-in language table.

#include <memory>
#include <string>

#include "data/ids.h"
#include "language/translations.h"

namespace game {

class Words {
public:
    explicit Words(std::shared_ptr<const Translations> translations = nullptr);

    void setTranslations(std::shared_ptr<const Translations> translations) {
        translations_ = std::move(translations);
    }
    const Translations* translations() const { return translations_.get(); }

    // `english` in the language (as it is without translations).
    std::string tr(data::LanguageId language, const std::string& english) const;
    // The language's own name, from its own catalog, else the built-in one.
    std::string languageName(data::LanguageId language) const;
    // The language box's header in the language.
    std::string languageHeader(data::LanguageId language) const;

private:
    std::shared_ptr<const Translations> translations_;
};

}  // namespace game
