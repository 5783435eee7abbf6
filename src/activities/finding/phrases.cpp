// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/finding/phrases.h"

#include <charconv>
#include <stdexcept>

namespace finding {

namespace {

#include "activities/finding/phrases_data.inc"  // kPhrasesTsv, the text of phrases.tsv

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::string orNone(std::string_view field) {
    return field == "-" ? std::string() : std::string(field);
}

}  // namespace

Phrases Phrases::parse(std::string_view tsv) {
    Phrases table;
    bool header = true;
    int lineNumber = 0;
    size_t start = 0;
    while (start < tsv.size()) {
        size_t end = tsv.find('\n', start);
        if (end == std::string_view::npos) end = tsv.size();
        std::string_view line = tsv.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        const auto fields = splitTabs(line);
        const auto fault = [&](const std::string& why) {
            return std::invalid_argument("phrases line " + std::to_string(lineNumber) + ": " + why);
        };
        if (fields.size() != 5) throw fault("5 fields expected, found " + std::to_string(fields.size()));
        int number = -1;
        const auto [ptr, ec] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), number);
        if (ec != std::errc() || ptr != fields[0].data() + fields[0].size() || number < 0)
            throw fault("not a locale number: " + std::string(fields[0]));
        if (fields[2] != "before" && fields[2] != "after")
            throw fault("order must be before or after: " + std::string(fields[2]));
        if (fields[3].empty() || fields[3] == "-") throw fault("empty phrase");
        for (const Phrase& row : table.rows_)
            if (row.language.number == number) throw fault("locale " + std::to_string(number) + " twice");
        table.rows_.push_back(Phrase{data::LanguageId{number}, orNone(fields[1]), fields[2] == "after",
                                     std::string(fields[3]), orNone(fields[4])});
    }
    return table;
}

const Phrases& Phrases::builtIn() {
    static const Phrases table = parse(kPhrasesTsv);
    return table;
}

std::optional<Phrase> Phrases::of(data::LanguageId language) const {
    for (const Phrase& row : rows_)
        if (row.language == language) return row;
    return std::nullopt;
}

}  // namespace finding
