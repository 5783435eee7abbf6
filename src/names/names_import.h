// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a names file (the layout that writeNamesFiles writes) from its bytes.
// A names file comes from outside the program, so every check is made here and
// a fault is a result, never a crash: the caller either takes the whole row or
// nothing of it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Larger files are refused unread; a full file with comments is about 10 KiB.
inline constexpr std::size_t kMaxNamesFileBytes = 1U << 20U;
// Longer names are a fault of the file: no card could show them.
inline constexpr std::size_t kMaxNameCharacters = 64;

struct NamesFileFault {
    int line = 0;  // 1-based line of the fault, 0 when it lies in no line (size)
    int item = 0;  // 1-based number of the item at fault, 0 when it is not an item's
    std::string what;

    // "line 12, item 7 (animal 6, Iguana): what"
    std::string describe() const;
};

struct NamesFileParse {
    // The names of the items in document order (item i names animal i), when no fault.
    std::vector<std::string> names;
    std::optional<NamesFileFault> fault;

    bool ok() const { return !fault.has_value(); }
};

// Parses a names file: a well-formed XML document in UTF-8 whose elements named
// "item", at any depth and in document order, name the animals from index 0 on.
// An item's name is its inner text (nested elements' text included) read as a
// format text without arguments: "{{" stands for "{" and "}}" for "}", any other
// brace is a fault. The first fault ends the parse: bytes that are not UTF-8, a
// document that is not well formed, no item or more than data::kAnimalCount items, or
// an item that is empty, holds a control character or a line break, or is longer
// than kMaxNameCharacters. External entities are never read.
NamesFileParse parseNamesFile(std::string_view bytes);
