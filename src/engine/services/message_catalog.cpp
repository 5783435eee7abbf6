// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/message_catalog.h"

#include "engine/services/file_read.h"
#include "engine/services/utf8.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

struct Reader {
    std::string_view bytes;
    bool swapped = false;

    bool word(std::size_t offset, std::uint32_t* out) const {
        if (offset > bytes.size() || bytes.size() - offset < 4) return false;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b =
                static_cast<std::uint8_t>(bytes[offset + static_cast<std::size_t>(swapped ? i : 3 - i)]);
            v = (v << 8) | b;
        }
        *out = v;
        return true;
    }
    // The string of table entry `index` of the table at `table`.
    bool entry(std::uint32_t table, std::uint32_t index, std::string_view* out) const {
        std::uint32_t length = 0, offset = 0;
        const std::size_t at = static_cast<std::size_t>(table) + static_cast<std::size_t>(index) * 8;
        if (!word(at, &length) || !word(at + 4, &offset)) return false;
        if (offset > bytes.size() || bytes.size() - offset < length) return false;
        *out = bytes.substr(offset, length);
        return true;
    }
};

bool failWith(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::load(const std::string& path, std::string* error) {
    std::string data, why;
    if (!readRegularFile(path, kMaxFileSize, data, &why)) {
        failWith(error, why);
        return std::nullopt;
    }
    auto catalog = parse(data, &why);
    if (!catalog) failWith(error, path + ": " + why);
    return catalog;
}

std::optional<MessageCatalog> MessageCatalog::parse(std::string_view bytes, std::string* error) {
    Reader r{bytes};
    std::uint32_t magic = 0;
    if (!r.word(0, &magic) || (magic != kMagic && magic != kMagicSwapped)) {
        failWith(error, "not a compiled message catalog");
        return std::nullopt;
    }
    r.swapped = magic == kMagicSwapped;
    std::uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!r.word(4, &revision) || !r.word(8, &count) || !r.word(12, &originals) ||
        !r.word(16, &translations)) {
        failWith(error, "the catalog's header is cut short");
        return std::nullopt;
    }
    if ((revision >> 16) != 0) {
        failWith(error, "unknown catalog revision " + std::to_string(revision));
        return std::nullopt;
    }
    MessageCatalog catalog;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view english, translation;
        if (!r.entry(originals, i, &english) || !r.entry(translations, i, &translation)) {
            failWith(error, "entry " + std::to_string(i) + " lies outside the file");
            return std::nullopt;
        }
        // The header (empty id), contexts (id with \4) and plural forms (id with \0) are not used.
        if (english.empty() || english.find('\4') != std::string_view::npos ||
            english.find('\0') != std::string_view::npos || translation.empty())
            continue;
        // A translation that is not UTF-8 was damaged: the English words stand in.
        if (translation.find('\0') != std::string_view::npos || !utf8::decode(translation)) continue;
        catalog.messages_.emplace(std::string(english), std::string(translation));
    }
    return catalog;
}

const std::string* MessageCatalog::find(std::string_view english) const {
    const auto it = messages_.find(english);
    return it == messages_.end() ? nullptr : &it->second;
}

}  // namespace engine
