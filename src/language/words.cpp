// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/words.h"

#include <utility>

#include "data/languages.h"

namespace game {

Words::Words(std::shared_ptr<const Translations> translations) : translations_(std::move(translations)) {}

std::string Words::tr(data::LanguageId language, const std::string& english) const {
    return translations_ ? translations_->translate(language.number, english) : english;
}

std::string Words::languageName(data::LanguageId language) const {
    // TRANSLATORS: the name of the language of this translation, as its speakers write it (German: "Deutsch")
    const std::string english = N_("English");
    if (translations_ && translations_->covers(language.number, english))
        return translations_->translate(language.number, english);
    return std::string(data::localeTable().at(static_cast<size_t>(language.number)).languageText);
}

std::string Words::languageHeader(data::LanguageId language) const {
    // TRANSLATORS: the heading of the box where a child chooses the language
    const std::string english = N_("Select language");
    if (translations_ && translations_->covers(language.number, english)) return tr(language, english);
    return std::string(data::localeTable().at(static_cast<size_t>(language.number)).languageSelectText);
}

}  // namespace game
