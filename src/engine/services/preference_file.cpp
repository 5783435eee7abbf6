// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/preference_file.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

// Converts a preference map to its text form and back. formatPreferenceFile writes the header and
// then one line per key in map order, so equal maps give identical text. parsePreferenceFile
// splits each line at its first two tabs and stops at the first problem, with the values cleared.
// The split relies on escapePreferenceText: a tab or line feed inside a key or text value is never
// written raw, so a raw one is a separator.
constexpr std::string_view kHeader = "animal-globe-preferences 1";
// Lets the parser tell another format version from a file of a different kind.
constexpr std::string_view kHeaderPrefix = "animal-globe-preferences ";
constexpr char kHexDigits[] = "0123456789abcdef";

// Gives -1 for anything that is not a hex digit. Capitals are accepted although the writer uses
// only small letters.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes escapePreferenceText, and gives nullopt for a raw control byte or an unknown or
// unfinished escape. It accepts slightly more than is written: \x41 is read as "A".
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return std::nullopt;  // raw control bytes are never written
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the letter after the backslash; a backslash at the very end has none and is
        // refused.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // i stands on the "x", so three characters must remain. In \x1f that is 4 - 1 = 3,
                // which passes; \x1 leaves 2 and fails.
                if (text.size() - i < 3) return std::nullopt;
                const int hi = hexValue(text[i + 1]);
                const int lo = hexValue(text[i + 2]);
                if (hi < 0 || lo < 0) return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                // Skips one digit short of the next character's position plus the loop's own step,
                // so both hex digits are consumed.
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// The number must fill the whole text: "-7" is read, while "12a", "+5", " 5" and values outside
// int give nullopt.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string escapePreferenceText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that bytes of non-ASCII text do not turn negative, pass for control bytes
        // and get escaped.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Two digits are always written, as unescape expects: byte 0x1b becomes \x1b
                    // and byte 0x01 becomes \x01.
                    out += "\\x";
                    out += kHexDigits[byte >> 4];
                    out += kHexDigits[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string formatPreferenceFile(const PreferenceMap& values) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : values) {
        // The type letter is needed to read the value back: without it the text "5" and the number
        // 5 would look the same.
        const bool isInt = std::holds_alternative<int>(value);
        out += isInt ? 'i' : 's';
        out += '\t';
        out += escapePreferenceText(key);
        out += '\t';
        out +=
            isInt ? std::to_string(std::get<int>(value)) : escapePreferenceText(std::get<std::string>(value));
        out += '\n';
    }
    return out;
}

PreferenceParseResult parsePreferenceFile(std::string_view text) {
    PreferenceParseResult result;
    // Returns a copy of the result with its values cleared; ok is still false here because it is
    // set only after the last line.
    auto fail = [&](std::size_t lineNumber, std::string_view what) {
        result.values.clear();
        result.problem = "line " + std::to_string(lineNumber) + ": " + std::string(what);
        return result;
    };

    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++lineNumber;
        const std::size_t eol = text.find('\n', pos);
        // A missing line feed means that the end may be lost: a last value of 50 cut after its
        // first digit would otherwise be read as 5.
        if (eol == std::string_view::npos)
            return fail(lineNumber, "the last line has no line feed (cut short?)");
        const std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;

        if (lineNumber == 1) {
            // The whole line must match. A header that ends in a carriage return fails here and is
            // reported as an unknown version.
            if (line == kHeader) continue;
            if (line.starts_with(kHeaderPrefix)) return fail(1, "unknown format version");
            return fail(1, "not a preference file (unknown header)");
        }
        const std::size_t tab1 = line.find('\t');
        // The second search runs only if a first tab was found, since npos + 1 would wrap to 0 and
        // search from the start.
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // The first tab must be at index 1, which makes the type exactly one character and line[0]
        // valid.
        if (tab1 != 1 || tab2 == std::string_view::npos) return fail(lineNumber, "malformed line");
        const char type = line[0];
        // For s<TAB>locale<TAB>it/ the tabs are at 1 and 8, so the key is the 8 - 1 - 1 = 6
        // characters from index 2. A further tab would land in the value, where both value readers
        // refuse it.
        const auto key = unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
        if (!key) return fail(lineNumber, "bad escape in key");
        const std::string_view rawValue = line.substr(tab2 + 1);

        PreferenceValue value;
        if (type == 'i') {
            const auto number = parseInt(rawValue);
            if (!number) return fail(lineNumber, "not an integer in range");
            value = *number;
        } else if (type == 's') {
            auto textValue = unescape(rawValue);
            if (!textValue) return fail(lineNumber, "bad escape in text value");
            value = std::move(*textValue);
        } else {
            return fail(lineNumber, "unknown value type");
        }
        // Keys are compared after unescaping, so two spellings of one key also count as a repeat.
        if (!result.values.emplace(std::move(*key), std::move(value)).second) {
            return fail(lineNumber, "key appears twice");
        }
    }
    // A file with only its header is a valid empty store; a file of zero bytes is not.
    if (lineNumber == 0) return fail(1, "empty file (no header)");
    result.ok = true;
    return result;
}

}  // namespace engine
