// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compiled gettext catalog (.mo, as msgfmt writes it): the translation of each
// English text of one language.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MessageCatalog {
public:
    // Reads a .mo file of either byte order; nullopt with the reason when the file
    // is missing or malformed. Entries with contexts are skipped; plural
    // entries are kept with the header's Plural-Forms rule.
    static std::optional<MessageCatalog> load(const std::string& path, std::string* error);
    // The same from the file's bytes.
    static std::optional<MessageCatalog> parse(std::string_view bytes, std::string* error);

    // The translation, or null when the catalog has none (or an empty one).
    const std::string* find(std::string_view english) const;
    // The form of a plural message for the count `n`, chosen by the catalog's
    // Plural-Forms rule (English's rule when the header has none), or null
    // when the catalog has no translation of `singular`.
    const std::string* findPlural(std::string_view singular, unsigned long n) const;
    // The index of the plural form for `n` by the catalog's rule.
    unsigned long pluralIndex(unsigned long n) const;
    std::size_t size() const { return messages_.size() + plurals_.size(); }

    // Replaces every translation by what `change` makes of it.
    template <class Fn>
    void transform(Fn&& change) {
        for (auto& [english, translation] : messages_) translation = change(translation);
        for (auto& [english, forms] : plurals_)
            for (auto& form : forms) form = change(form);
    }

private:
    std::map<std::string, std::string, std::less<>> messages_;
    std::map<std::string, std::vector<std::string>, std::less<>> plurals_;
    std::string pluralRule_ = "n != 1";  // a C expression of n, as Plural-Forms writes it
    unsigned long pluralCount_ = 2;
};

}  // namespace engine
