// SPDX-License-Identifier: GPL-3.0-or-later
// Checking and reading a names file: UTF-8, well-formed XML, at most one item
// per animal, and every item a name a card can show.

#include "names/names_import.h"

#include <algorithm>
#include <cstdint>

#include "data/names_table.h"
#include "engine/services/utf8.h"
#include "engine/services/xml.h"
#include "names/names_format.h"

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

// Every reference in the text, outside comments and CDATA sections, checked
// before the parser sees it: the parser keeps an entity it does not know
// ("&nbsp;") as its letters, takes "&#x;" literally, wraps a value past 32 bits
// ("&#x100000041;" would become "A") and ends a text at U+0000. XML defines
// five named entities and no others (a names file has no document type), and a
// character reference names a code point from U+0001 to U+10FFFF.
std::optional<NamesFileFault> referenceFault(std::string_view text) {
    static constexpr std::string_view kNamed[] = {"amp", "lt", "gt", "quot", "apos"};
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 4, "<!--") == 0 || text.compare(at, 9, "<![CDATA[") == 0) {
            const std::size_t close = text.find(text[at + 2] == '-' ? "-->" : "]]>", at);
            if (close == std::string_view::npos) return std::nullopt;  // the parser refuses it
            at = close;
            continue;
        }
        if (text[at] != '&') continue;
        const std::size_t semicolon = text.find(';', at);
        const std::string_view body =
            text.substr(at + 1, semicolon == std::string_view::npos ? 0 : semicolon - at - 1);
        const auto fault = [&](std::string what) {
            return NamesFileFault{lineAt(text, at), 0, std::move(what)};
        };
        if (body.empty() || body.size() > 32) continue;  // a lone "&": the parser's own rules
        if (body[0] != '#') {
            if (std::find(std::begin(kNamed), std::end(kNamed), body) != std::end(kNamed)) continue;
            const bool word = std::all_of(body.begin(), body.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            });
            if (!word) continue;
            return fault(
                "an entity &" + std::string(body) +
                "; that XML does not define (write the character itself, or &#160; for a no-break space)");
        }
        const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty()) return fault("a character reference &" + std::string(body) + "; without digits");
        std::uint64_t value = 0;
        for (const char c : digits) {
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0)
                return fault("a character reference &" + std::string(body) + "; with a stray character");
            value =
                std::min<std::uint64_t>(value * (hex ? 16 : 10) + static_cast<std::uint64_t>(d), 0x110000);
        }
        if (value == 0) return fault("a character reference to U+0000");
        if (value > 0x10FFFF) return fault("a character reference &" + std::string(body) + "; past U+10FFFF");
        if (value >= 0xD800 && value <= 0xDFFF)
            return fault("a character reference to the surrogate " +
                         codePointText(static_cast<char32_t>(value)));
    }
    return std::nullopt;
}

// Characters that a card draws as nothing: spaces, joiners and other format
// characters, fillers and the blank braille pattern. A name of only these
// would show a blank card.
bool isInvisible(char32_t cp) {
    return cp == ' ' || cp == 0x00A0 || cp == 0x00AD || cp == 0x034F || cp == 0x061C || cp == 0x115F ||
           cp == 0x1160 || cp == 0x1680 || cp == 0x180E || (cp >= 0x2000 && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202F) || (cp >= 0x205F && cp <= 0x206F) || cp == 0x2800 || cp == 0x3000 ||
           cp == 0x3164 || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || cp == 0xFFA0 ||
           (cp >= 0xFFF9 && cp <= 0xFFFB) || (cp >= 0xE0000 && cp <= 0xE0FFF);
}

// Private-use characters (no font of the app draws them: a box) and
// noncharacters (never to be shown).
std::optional<std::string> unshowable(char32_t cp) {
    if ((cp >= 0xE000 && cp <= 0xF8FF) || cp >= 0xF0000)
        return "the private-use character " + codePointText(cp);
    if ((cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE)
        return "the noncharacter " + codePointText(cp);
    return std::nullopt;
}

// What is wrong with one item's name, or nothing.
std::optional<std::string> nameFault(std::string_view name) {
    if (name.find_first_not_of(" \t\n") == std::string_view::npos) return "the name is empty";
    std::size_t characters = 0;
    bool visible = false;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const Decoded d = decodeAt(name, at);
        if (d.length == 0) return "invalid UTF-8 in the name";
        if (d.codePoint == '\n') return "a line break in the name (write each name on one line)";
        if (isControl(d.codePoint)) return "control character " + codePointText(d.codePoint) + " in the name";
        if (auto why = unshowable(d.codePoint)) return *why + " in the name (a card cannot show it)";
        visible = visible || !isInvisible(d.codePoint);
        at += d.length;
    }
    if (!visible) return "the name has only invisible characters (a card would show nothing)";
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
    // A names file needs no document type; refusing it keeps entity definitions out.
    if (const std::size_t at = text.find("<!DOCTYPE"); at != std::string::npos)
        return faulty(lineAt(text, at), 0, "a <!DOCTYPE> is not allowed in a names file");
    if (auto fault = referenceFault(text)) return {{}, std::move(fault)};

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
