// SPDX-License-Identifier: GPL-3.0-or-later
#include "pronunciations.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "manifest.h"
#include "table_rows.h"

namespace pack {

// There must be something between the marks, no second opening and no earlier closing. In "[[a]]"
// the first "]]" is at 3, which is 5 - 2, so it passes. "[[]]" is too short, and "[[a]] [[b]]" has
// another "[[" at 6.
bool isPhonemeReading(const std::string& reading) {
    return reading.size() > 4 && reading.starts_with("[[") && reading.ends_with("]]") &&
           reading.find("[[", 2) == std::string::npos && reading.find("]]") == reading.size() - 2;
}

std::vector<Pronunciation> parsePronunciations(const std::string& text, const std::string& name,
                                               std::vector<std::string>& errors) {
    static const char* const kColumns[] = {"folder", "index", "name", "reading"};
    std::vector<Pronunciation> rows;
    forEachRow(
        text, name, kColumns, errors,
        [&](int number, const std::vector<std::string>& cells) {
            const std::string where = name + ":" + std::to_string(number) + ": ";
            Pronunciation p{number, cells[0], 0, cells[2], cells[3]};
            const auto [end, ec] =
                std::from_chars(cells[1].data(), cells[1].data() + cells[1].size(), p.index);
            if (ec != std::errc() || end != cells[1].data() + cells[1].size() || p.index < 0 ||
                p.index >= kAnimalCount) {
                errors.push_back(where + "index '" + cells[1] + "' is not an animal index 0.." +
                                 std::to_string(kAnimalCount - 1));
                return;
            }
            if (p.folder.empty() || p.name.empty() || p.reading.empty()) {
                errors.push_back(where + "empty folder, name or reading");
                return;
            }
            if ((p.reading.find("[[") != std::string::npos || p.reading.find("]]") != std::string::npos) &&
                !isPhonemeReading(p.reading)) {
                errors.push_back(where + "a phoneme reading is one [[...]] and nothing else");
                return;
            }
            const bool repeated = std::any_of(rows.begin(), rows.end(), [&](const Pronunciation& r) {
                return r.folder == p.folder && r.index == p.index;
            });
            if (repeated) {
                errors.push_back(where + "a second reading of " + p.folder + " " + cells[1]);
                return;
            }
            rows.push_back(std::move(p));
        },
        /*comments=*/true);
    return rows;
}

std::vector<Pronunciation> readPronunciations(const std::filesystem::path& file,
                                              std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // An empty result alone would look like a table without rows, so the failure is told
        // through `errors`.
        errors.push_back("cannot read " + file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return parsePronunciations(text.str(), file.string(), errors);
}

// The key is the pair that makeNames looks up, such as {"es", 7}.
ReadingTable readingTable(const std::vector<Pronunciation>& rows) {
    ReadingTable table;
    for (const Pronunciation& p : rows) table[{p.folder, p.index}] = p;
    return table;
}

}  // namespace pack
