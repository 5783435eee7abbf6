// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compiled gettext catalog (.mo, as msgfmt writes it): the translation of each
// English text of one language.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class MessageCatalog {
public:
    // Reads a .mo file of either byte order; nullopt with the reason when the file
    // is missing or malformed. Entries with contexts or plural forms are skipped.
    static std::optional<MessageCatalog> load(const std::string& path, std::string* error);
    // The same from the file's bytes.
    static std::optional<MessageCatalog> parse(std::string_view bytes, std::string* error);

    // The translation, or null when the catalog has none (or an empty one).
    const std::string* find(std::string_view english) const;
    std::size_t size() const { return messages_.size(); }

    // Replaces every translation by what `change` makes of it.
    template <class Fn>
    void transform(Fn&& change) {
        for (auto& [english, translation] : messages_) translation = change(translation);
    }

private:
    std::map<std::string, std::string, std::less<>> messages_;
};

}  // namespace engine
