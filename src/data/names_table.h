// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names table: the name of each animal in each language, as the catalogue holds them,
// and the table as the program stores it for the GUI.

#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue_counts.h"
#include "data/ids.h"

namespace data {

// The built-in name in reading order (right-to-left languages not reversed).
// Throws std::out_of_range for an id outside the catalogue.
std::string_view readingOrderName(LanguageId language, AnimalId animal);
std::string_view readingOrderName(int locale, int animal);

// The animal's stable key, as assets/animals.tsv and the names files know it.
std::string_view animalKey(AnimalId animal);
std::string_view animalKey(int animal);

// The table as the program stores it: kLocaleCount * kAnimalCount cells row by row (cell [r, c]
// at r * kAnimalCount + c), with the right-to-left rows reversed so that a left-to-right layout
// shows them in reading order.
std::vector<std::string> buildStoredNamesTable();

// The text with its code points in reverse order (whole text, word order included).
// A byte that does not start a well-formed UTF-8 sequence is kept and moved as one unit.
std::string reverseCodePoints(std::string_view utf8);

// True for the rows stored reversed: the languages written right to left.
bool isRightToLeftStoredRow(LanguageId language);
bool isRightToLeftStoredRow(int locale);

}  // namespace data
