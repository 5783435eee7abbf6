// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pack's tab-separated tables (animals.tsv, sources.tsv, pronunciations.tsv):
// a header row of column names, then one row of cells per line.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace pack {

inline std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

// Splits the text into rows after checking the header; calls row(line number, cells).
// With `comments`, lines that start with '#' are skipped too.
template <typename RowFn, size_t N>
void forEachRow(const std::string& text, const std::string& name, const char* const (&columns)[N],
                std::vector<std::string>& errors, RowFn row, bool comments = false) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool header = true;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || (comments && line[0] == '#')) continue;
        std::vector<std::string> cells = splitTabs(line);
        if (header) {
            header = false;
            bool same = cells.size() == N;
            for (size_t i = 0; same && i < N; ++i) same = cells[i] == columns[i];
            if (!same) {
                std::string expected;
                for (const char* c : columns) expected += std::string(expected.empty() ? "" : " ") + c;
                errors.push_back(name + ":" + std::to_string(number) + ": the header must be: " + expected);
                return;
            }
            continue;
        }
        if (cells.size() != N) {
            errors.push_back(name + ":" + std::to_string(number) + ": " + std::to_string(cells.size()) +
                             " cells, expected " + std::to_string(N));
            continue;
        }
        row(number, cells);
    }
    if (header) errors.push_back(name + ": empty");
}

}  // namespace pack
