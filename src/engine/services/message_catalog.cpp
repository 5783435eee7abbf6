// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/message_catalog.h"

#include "engine/services/file_read.h"
#include "engine/services/utf8.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Turns the bytes of a compiled gettext catalog into a map from English text to translation. load
// reads the file, checks its size and passes the bytes to parse, which takes the byte order from
// the magic number, reads the header and walks two parallel string tables through Reader. Reader
// checks each position against the end of the data, so a wrong offset becomes a failure. Any
// failure discards the entries read so far and gives the reason instead.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

// Holds only a view, so the bytes must outlive both the reader and the strings that entry returns.
struct Reader {
    std::string_view bytes;
    bool swapped = false;

    bool word(std::size_t offset, std::uint32_t* out) const {
        // The first test keeps the subtraction in the second from wrapping below zero.
        if (offset > bytes.size() || bytes.size() - offset < 4) return false;
        std::uint32_t v = 0;
        // Builds the value from its most significant byte down, independent of the host's byte
        // order. The bytes de 12 04 95 read as 0x950412de while swapped is false; the reverse
        // order reads as 0xde120495, which is kMagicSwapped.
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
        // An entry is eight bytes, the length and then the offset: for a table at 28, entry 2 has
        // its length at 44 and its offset at 48.
        const std::size_t at = static_cast<std::size_t>(table) + static_cast<std::size_t>(index) * 8;
        if (!word(at, &length) || !word(at + 4, &offset)) return false;
        if (offset > bytes.size() || bytes.size() - offset < length) return false;
        *out = bytes.substr(offset, length);
        return true;
    }
};

// Evaluates a Plural-Forms expression of C operators over n (?:, ||, &&, ==,
// !=, <, >, <=, >=, +, -, *, /, %, !, parentheses, decimal numbers). A
// malformed expression sets `ok` to false.
class PluralExpression {
public:
    PluralExpression(std::string_view text, unsigned long n) : text_(text), n_(n) {}

    unsigned long evaluate(bool* ok) {
        const unsigned long v = ternary();
        skipSpaces();
        *ok = ok_ && at_ == text_.size();
        return v;
    }

private:
    void skipSpaces() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n')) ++at_;
    }
    bool take(std::string_view token) {
        skipSpaces();
        if (text_.substr(at_, token.size()) != token) return false;
        // "<" must not take the start of "<=", nor "!" that of "!=".
        if (token.size() == 1 && at_ + 1 < text_.size() && text_[at_ + 1] == '=' &&
            (token == "<" || token == ">" || token == "!" || token == "="))
            return false;
        at_ += token.size();
        return true;
    }
    unsigned long ternary() {
        const unsigned long condition = logicalOr();
        if (!take("?")) return condition;
        const unsigned long yes = ternary();
        if (!take(":")) ok_ = false;
        const unsigned long no = ternary();
        return condition != 0 ? yes : no;
    }
    unsigned long logicalOr() {
        unsigned long v = logicalAnd();
        while (take("||")) {
            const unsigned long r = logicalAnd();
            v = (v != 0 || r != 0) ? 1 : 0;
        }
        return v;
    }
    unsigned long logicalAnd() {
        unsigned long v = equality();
        while (take("&&")) {
            const unsigned long r = equality();
            v = (v != 0 && r != 0) ? 1 : 0;
        }
        return v;
    }
    unsigned long equality() {
        unsigned long v = relation();
        for (;;) {
            if (take("==")) {
                v = v == relation() ? 1 : 0;
            } else if (take("!=")) {
                v = v != relation() ? 1 : 0;
            } else {
                return v;
            }
        }
    }
    unsigned long relation() {
        unsigned long v = sum();
        for (;;) {
            if (take("<=")) {
                v = v <= sum() ? 1 : 0;
            } else if (take(">=")) {
                v = v >= sum() ? 1 : 0;
            } else if (take("<")) {
                v = v < sum() ? 1 : 0;
            } else if (take(">")) {
                v = v > sum() ? 1 : 0;
            } else {
                return v;
            }
        }
    }
    unsigned long sum() {
        unsigned long v = product();
        for (;;) {
            if (take("+")) {
                v += product();
            } else if (take("-")) {
                v -= product();
            } else {
                return v;
            }
        }
    }
    unsigned long product() {
        unsigned long v = unary();
        for (;;) {
            if (take("*")) {
                v *= unary();
            } else if (take("/")) {
                const unsigned long d = unary();
                v = d == 0 ? 0 : v / d;
            } else if (take("%")) {
                const unsigned long d = unary();
                v = d == 0 ? 0 : v % d;
            } else {
                return v;
            }
        }
    }
    unsigned long unary() {
        if (take("!")) return unary() == 0 ? 1 : 0;
        skipSpaces();
        if (take("(")) {
            const unsigned long v = ternary();
            if (!take(")")) ok_ = false;
            return v;
        }
        if (at_ < text_.size() && text_[at_] == 'n') {
            ++at_;
            return n_;
        }
        if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            unsigned long v = 0;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
                v = v * 10 + static_cast<unsigned long>(text_[at_++] - '0');
            return v;
        }
        ok_ = false;
        return 0;
    }

    std::string_view text_;
    unsigned long n_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The value after "name=" in a Plural-Forms header, up to its ';'.
std::string_view headerField(std::string_view pluralForms, std::string_view name) {
    const std::size_t at = pluralForms.find(name);
    if (at == std::string_view::npos) return {};
    const std::size_t begin = at + name.size();
    const std::size_t end = pluralForms.find(';', begin);
    return pluralForms.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// `error` may be null; the reason is then dropped.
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
        if (english.empty()) {
            // The header: its Plural-Forms line gives the rule of the plural forms.
            const std::size_t line = translation.find("Plural-Forms:");
            if (line == std::string_view::npos) continue;
            std::string_view forms = translation.substr(line);
            forms = forms.substr(0, forms.find('\n'));
            const std::string_view countText = headerField(forms, "nplurals=");
            const std::string_view rule = headerField(forms, "plural=");
            unsigned long parsedCount = 0;
            for (const char c : countText)
                if (c >= '0' && c <= '9')
                    parsedCount = parsedCount * 10 + static_cast<unsigned long>(c - '0');
            bool ok = false;
            PluralExpression(rule, 1).evaluate(&ok);
            if (ok && parsedCount > 0 && parsedCount < 10) {
                catalog.pluralRule_ = std::string(rule);
                catalog.pluralCount_ = parsedCount;
            }
            continue;
        }
        // Contexts (an id with \4) are not used; an empty translation is none.
        if (english.find('\4') != std::string_view::npos || translation.empty()) continue;
        const std::size_t split = english.find('\0');
        if (split != std::string_view::npos) {
            std::vector<std::string> forms;
            bool damaged = false;
            for (std::size_t start = 0; start <= translation.size();) {
                const std::size_t end = std::min(translation.find('\0', start), translation.size());
                const std::string_view form = translation.substr(start, end - start);
                damaged = damaged || !utf8::decode(form);
                forms.emplace_back(form);
                start = end + 1;
            }
            // A translation that is not UTF-8 was damaged: the English words stand in.
            if (!damaged) catalog.plurals_.emplace(std::string(english.substr(0, split)), std::move(forms));
            continue;
        }
        if (translation.find('\0') != std::string_view::npos || !utf8::decode(translation)) continue;
        catalog.messages_.emplace(std::string(english), std::string(translation));
    }
    return catalog;
}

unsigned long MessageCatalog::pluralIndex(unsigned long n) const {
    bool ok = false;
    const unsigned long index = PluralExpression(pluralRule_, n).evaluate(&ok);
    if (!ok) return n == 1 ? 0 : 1;
    return index < pluralCount_ ? index : pluralCount_ - 1;
}

const std::string* MessageCatalog::findPlural(std::string_view singular, unsigned long n) const {
    const auto it = plurals_.find(singular);
    if (it == plurals_.end() || it->second.empty()) return nullptr;
    const unsigned long index = pluralIndex(n);
    const std::string& form = it->second[std::min<std::size_t>(index, it->second.size() - 1)];
    return form.empty() ? nullptr : &form;
}

// The pointer leads into the map, so a later transform changes the text it points to.
const std::string* MessageCatalog::find(std::string_view english) const {
    const auto it = messages_.find(english);
    return it == messages_.end() ? nullptr : &it->second;
}

}  // namespace engine
