// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Where is the ...?" phrase of each language, read from phrases.tsv (the
// app carries a copy built in; the pack tool reads the file to record clips).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ids.h"

namespace finding {

struct Phrase {
    data::LanguageId language;
    std::string folder;   // the pack's names folder, empty for none
    bool after = false;   // said after the name
    std::string text;     // logical reading order
    std::string reading;  // what the pack's voice is given, empty: the text
};

class Phrases {
public:
    // Parses the table; a malformed row throws std::invalid_argument naming its line.
    static Phrases parse(std::string_view tsv);
    // The table built into the program.
    static const Phrases& builtIn();

    // The phrase of a language; nullopt when it has none (the name is said alone).
    std::optional<Phrase> of(data::LanguageId language) const;
    const std::vector<Phrase>& rows() const { return rows_; }

private:
    std::vector<Phrase> rows_;
};

}  // namespace finding
