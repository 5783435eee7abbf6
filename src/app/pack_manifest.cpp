// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pack_manifest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "data/catalogue_counts.h"

namespace app {

namespace {

// The cells are views into `line`, so they are valid only while the text behind it lives. Empty
// cells are kept so that positions still match the header: "a", two tabs and "b" give "a", "" and
// "b". An empty line gives one empty cell, so the result is never an empty list.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    while (true) {
        const size_t tab = line.find('\t');
        cells.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return cells;
        line.remove_prefix(tab + 1);
    }
}

// The match is exact and the first of two equal headings wins. The -1 for an absent column has to
// be ruled out before the result is cast to size_t and used as an index.
int column(const std::vector<std::string_view>& header, std::string_view name) {
    const auto it = std::find(header.begin(), header.end(), name);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

// The name means that the whole cell is a number: degrees() also uses this with a double.
// from_chars stops at the first character that does not fit, so comparing ptr with end is what
// rejects "12x"; leading spaces and a plus sign fail too. On false, *out may already have been
// written ("12x" stores 12), so callers use it only after true.
template <class T>
bool wholeNumber(std::string_view cell, T* out) {
    const char* end = cell.data() + cell.size();
    const auto [ptr, ec] = std::from_chars(cell.data(), end, *out);
    return ec == std::errc() && ptr == end && !cell.empty();
}

bool degrees(std::string_view cell, double limit, float* out) {
    double value = 0;
    // from_chars accepts "nan" and "inf", and a NaN would pass the range test because every
    // comparison with it is false; hence isfinite. The limit itself is allowed, and *out stays
    // untouched on failure.
    if (!wholeNumber(cell, &value) || !std::isfinite(value) || std::fabs(value) > limit) return false;
    *out = static_cast<float>(value);
    return true;
}

// The text's lines, without their line ends, each with its number from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    bool next(std::string_view* line) {
        // A line end at the very end of the text starts no further line: "a\nb\n" gives two lines.
        // Empty lines in between are returned and counted, so number() matches what an editor
        // shows.
        if (text_.empty()) return false;
        const size_t eol = text_.find('\n');
        *line = text_.substr(0, eol);
        text_.remove_prefix(eol == std::string_view::npos ? text_.size() : eol + 1);
        // Files with CRLF line ends would otherwise keep a '\r' in their last cell, and the last
        // column would not be found by name.
        if (!line->empty() && line->back() == '\r') line->remove_suffix(1);
        ++number_;
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view text_;
    int number_ = 0;
};

}  // namespace

std::map<int, RecordedNames> parseNameIndex(std::string_view text, const std::string& name,
                                            std::vector<std::string>* problems) {
    std::map<int, RecordedNames> names;
    // The pack tool ends every row with a line end: a file without one at its
    // end was cut, and its last row may be cut short (a folder name cut to
    // another's). That row is left out, and said.
    if (!text.empty() && text.back() != '\n') {
        const std::size_t kept = text.rfind('\n') == std::string_view::npos ? 0 : text.rfind('\n') + 1;
        std::size_t row = 1;
        for (const char ch : text.substr(0, kept)) row += ch == '\n';
        problems->push_back(name + " line " + std::to_string(row) +
                            ": cut off before its line end (the file is cut short); left out");
        text = text.substr(0, kept);
    }
    Lines lines(text);
    std::string_view line;
    const bool hasHeader = lines.next(&line);
    const auto header = splitTabs(line);
    const int colLocale = column(header, "locale"), colFolder = column(header, "folder");
    if (!hasHeader || colLocale < 0 || colFolder < 0) {
        problems->push_back(name + ": the header lacks the column locale or folder");
        return names;
    }
    const size_t need = static_cast<size_t>(std::max(colLocale, colFolder)) + 1;
    while (lines.next(&line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto cells = splitTabs(line);
        int locale = -1;
        const std::string_view folder = cells.size() < need ? "" : cells[static_cast<size_t>(colFolder)];
        // The folder becomes part of a path: one plain name, nothing that climbs out of names/.
        const bool plain = !folder.empty() && folder.find_first_of("/\\") == std::string_view::npos &&
                           folder != "." && folder != "..";
        if (cells.size() < need || !wholeNumber(cells[static_cast<size_t>(colLocale)], &locale) ||
            locale < 0 || locale >= data::kLocaleCount || !plain) {
            problems->push_back(name + " line " + std::to_string(lines.number()) + ": not a locale 0.." +
                                std::to_string(data::kLocaleCount - 1) + " and a folder name; left out");
            continue;
        }
        names[locale].folder = std::string(folder);
    }
    return names;
}

std::string drawingCreditFile(std::string_view page) {
    constexpr std::string_view kPrefix = "art:", kSuffix = ".svg";
    if (!page.starts_with(kPrefix) || !page.ends_with(kSuffix)) return {};
    // The prefix ends in ':' and the suffix begins with '.', so they cannot overlap; the page has
    // at least 8 characters and the subtraction cannot wrap. "art:red-fox.svg" leaves "red-fox"
    // and becomes "art/red-fox.txt"; capitals, dots and an empty stem give "".
    const std::string_view stem = page.substr(kPrefix.size(), page.size() - kPrefix.size() - kSuffix.size());
    // The name becomes part of a path: nothing that could climb out of art/.
    const bool plain = !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
    });
    return plain ? "art/" + std::string(stem) + ".txt" : std::string();
}

bool parsePackManifest(std::string_view text, const std::string& name, SceneContent& c, std::string* error) {
    Lines lines(text);
    auto fail = [&](const std::string& what) {
        *error = name + " line " + std::to_string(lines.number()) + ": " + what;
        return false;
    };

    std::string_view line;
    if (!lines.next(&line)) {
        *error = name + ": empty file, no header row";
        return false;
    }
    const auto header = splitTabs(line);
    const int colIndex = column(header, "index");
    const int colLat = column(header, "latitude");
    const int colLon = column(header, "longitude");
    const int colCredit = column(header, "credit_page");
    if (colIndex < 0 || colLat < 0 || colLon < 0 || colCredit < 0)
        return fail("the header lacks one of the columns index, latitude, longitude, credit_page");
    const size_t need = static_cast<size_t>(std::max({colIndex, colLat, colLon, colCredit})) + 1;

    c.places.assign(kAnimals, {});
    std::array<int, kAnimals> rowOf{};  // the line of each animal's row, 0 while it has none
    while (lines.next(&line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto cells = splitTabs(line);
        if (cells.size() < need)
            return fail("the row has " + std::to_string(cells.size()) + " cells, the header " +
                        std::to_string(header.size()));
        const std::string_view indexCell = cells[static_cast<size_t>(colIndex)];
        int index = 0;
        if (!wholeNumber(indexCell, &index) || index < 0 || index >= kAnimals)
            return fail("index \"" + std::string(indexCell) + "\" is not a whole number in 0.." +
                        std::to_string(kAnimals - 1));
        const auto i = static_cast<size_t>(index);
        if (rowOf[i] != 0)
            return fail("animal " + std::to_string(index) + " has a second row (the first is on line " +
                        std::to_string(rowOf[i]) + ")");
        rowOf[i] = lines.number();
        AnimalPlace& place = c.places[i];
        const std::string_view lat = cells[static_cast<size_t>(colLat)];
        const std::string_view lon = cells[static_cast<size_t>(colLon)];
        if (!degrees(lat, 90, &place.latitude))
            return fail("latitude \"" + std::string(lat) + "\" is not a number in -90..90");
        if (!degrees(lon, 180, &place.longitude))
            return fail("longitude \"" + std::string(lon) + "\" is not a number in -180..180");
        const std::string_view page = cells[static_cast<size_t>(colCredit)];
        if (page.starts_with("art:") && drawingCreditFile(page).empty())
            return fail("credit page \"" + std::string(page) +
                        "\" is not a drawing of the pack (art:<file>.svg)");
        c.creditPages[i] = std::string(page);
    }
    std::string missing;
    int missingCount = 0;
    for (int i = 0; i < kAnimals; ++i) {
        if (rowOf[static_cast<size_t>(i)] != 0) continue;
        if (++missingCount <= 10) missing += (missing.empty() ? "" : ", ") + std::to_string(i);
    }
    if (missingCount > 0) {
        if (missingCount > 10) missing += " and " + std::to_string(missingCount - 10) + " more";
        *error = name + ": no row for animal" + (missingCount > 1 ? "s " : " ") + missing;
        return false;
    }
    return true;
}

}  // namespace app
