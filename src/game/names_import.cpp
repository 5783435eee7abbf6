// SPDX-License-Identifier: GPL-3.0-or-later
// Checking and reading a names file: UTF-8, well-formed XML, at most one item
// per animal, and every item a name a card can show.

#include "game/names_import.h"

#include <algorithm>
#include <cstdint>

#include "data/names_table.h"
#include "engine/services/utf8.h"
#include "engine/services/xml.h"
#include "game/names_format.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using engine::utf8::decodeAt;
using Decoded = engine::utf8::Decoded;

// C0 and C1 controls and DEL; line breaks and tabs count too, since a name is one line.
bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

std::string codePointText(char32_t cp) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "U+";
    for (int shift = cp > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        text += kHex[(cp >> static_cast<unsigned>(shift)) & 0xFU];
    return text;
}

int lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

NamesFileParse faulty(int line, int item, std::string what) {
    NamesFileParse result;
    result.fault = NamesFileFault{line, item, std::move(what)};
    return result;
}

// XML's line ends: CR LF and a lone CR both become LF, so that the parser moves
// no text and element offsets count lines as an editor does.
std::string normalizeLineEnds(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            text.push_back(bytes[i]);
        } else if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') {
            text.push_back('\n');
        }
    }
    return text;
}

// The first byte that does not begin a well-formed code point, or a control
// character that XML does not allow anywhere (only tab, LF and CR are).
std::optional<NamesFileFault> encodingFault(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decodeAt(text, at);
        if (d.length == 0)
            return NamesFileFault{lineAt(text, at), 0, "invalid UTF-8 at byte " + std::to_string(at + 1)};
        if (d.codePoint < 0x20 && d.codePoint != '\t' && d.codePoint != '\n')
            return NamesFileFault{lineAt(text, at), 0, "control character " + codePointText(d.codePoint)};
        at += d.length;
    }
    return std::nullopt;
}

// The parser ends a text at a reference to U+0000 ("&#0;", "&#x00;"), which
// would silently shorten the name: XML does not allow it, so neither do we.
std::optional<NamesFileFault> nulReferenceFault(std::string_view text) {
    for (std::size_t at = text.find("&#"); at != std::string_view::npos; at = text.find("&#", at + 2)) {
        std::size_t i = at + 2;
        const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        if (hex) ++i;
        const std::size_t digits = i;
        while (i < text.size() && text[i] == '0') ++i;
        if (i > digits && i < text.size() && text[i] == ';')
            return NamesFileFault{lineAt(text, at), 0, "a character reference to U+0000"};
    }
    return std::nullopt;
}

// What is wrong with one item's name, or nothing.
std::optional<std::string> nameFault(std::string_view name) {
    if (name.find_first_not_of(" \t\n") == std::string_view::npos) return "the name is empty";
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const Decoded d = decodeAt(name, at);
        if (d.length == 0) return "invalid UTF-8 in the name";
        if (d.codePoint == '\n') return "a line break in the name (write each name on one line)";
        if (isControl(d.codePoint)) return "control character " + codePointText(d.codePoint) + " in the name";
        at += d.length;
    }
    if (characters > kMaxNameCharacters)
        return "the name is " + std::to_string(characters) + " characters long, more than " +
               std::to_string(kMaxNameCharacters);
    return std::nullopt;
}

}  // namespace

std::string NamesFileFault::describe() const {
    std::string text;
    if (line > 0) text = "line " + std::to_string(line);
    if (item > 0) {
        if (!text.empty()) text += ", ";
        text += "item " + std::to_string(item);
        if (item <= data::kAnimalCount)
            text += " (animal " + std::to_string(item - 1) + ", " +
                    std::string(data::readingOrderName(0, item - 1)) + ")";
    }
    return text.empty() ? what : text + ": " + what;
}

NamesFileParse parseNamesFile(std::string_view bytes) {
    if (bytes.size() > kMaxNamesFileBytes)
        return faulty(0, 0, "the file is larger than " + std::to_string(kMaxNamesFileBytes / 1024) + " KiB");
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    const std::string text = normalizeLineEnds(bytes);
    if (auto fault = encodingFault(text)) return {{}, std::move(fault)};
    if (auto fault = nulReferenceFault(text)) return {{}, std::move(fault)};
    // A names file needs no document type; refusing it keeps entity definitions out.
    if (const std::size_t at = text.find("<!DOCTYPE"); at != std::string::npos)
        return faulty(lineAt(text, at), 0, "a <!DOCTYPE> is not allowed in a names file");

    std::optional<engine::XmlDocument> document;
    try {
        document = engine::XmlDocument::parse(text);
    } catch (const engine::XmlError& e) {
        const std::string what = e.what();
        // The reader's message starts with its source ("XML text: "); the file is named by the caller.
        const std::size_t colon = what.find(": ");
        const std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
        return faulty(e.offset() >= 0 ? lineAt(text, static_cast<std::size_t>(e.offset())) : 0, 0,
                      "not well-formed XML: " + reason);
    }

    const auto items = document->elementsByName("item");
    if (items.empty()) return faulty(0, 0, "no <item> element; each name goes in its own <item>");
    NamesFileParse result;
    result.names.reserve(std::min<std::size_t>(items.size(), data::kAnimalCount));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const int line =
            lineAt(text, static_cast<std::size_t>(std::max<std::ptrdiff_t>(items[i].offset(), 0)));
        if (i >= data::kAnimalCount)
            return faulty(line, number, "more than " + std::to_string(data::kAnimalCount) + " items");
        std::optional<std::string> name = formatNoArguments(items[i].innerText());
        if (!name)
            return faulty(
                line, number,
                "a lone brace (placeholders such as {0} are not allowed; write {{ and }} for braces)");
        if (auto fault = nameFault(*name)) return faulty(line, number, std::move(*fault));
        result.names.push_back(std::move(*name));
    }
    return result;
}
