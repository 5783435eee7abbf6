// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/names_table.h"

#include <cstddef>

#include "data/catalogue.h"
#include "engine/services/utf8.h"

namespace data {
namespace {

// Length of the UTF-8 sequence that starts at text[at], or 1 when it is not well formed.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const std::size_t length = engine::utf8::decodeAt(text, at).length;
    // A zero length would keep the loop in reverseCodePoints at the same offset forever, so a
    // malformed byte still advances it by one.
    return length ? length : 1;
}

}  // namespace

std::string_view readingOrderName(LanguageId language, AnimalId animal) {
    return catalogue().name(language, animal);
}

std::string_view readingOrderName(int locale, int animal) {
    return readingOrderName(LanguageId{locale}, AnimalId{animal});
}

std::string_view animalKey(AnimalId animal) {
    return catalogue().animal(animal).key;
}

std::string_view animalKey(int animal) {
    return animalKey(AnimalId{animal});
}

std::vector<std::string> buildStoredNamesTable() {
    const Catalogue& c = catalogue();
    std::vector<std::string> table;
    table.reserve(c.languages.size() * c.animals.size());
    for (const Language& language : c.languages) {
        for (const std::string& name : language.names)
            table.push_back(language.rightToLeft ? reverseCodePoints(name) : name);
    }
    return table;
}

std::string reverseCodePoints(std::string_view utf8) {
    std::string reversed(utf8.size(), '\0');
    std::size_t end = reversed.size();
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = sequenceLength(utf8, at);
        // Units are read from the front and written from the back, with their inner byte order
        // kept. For the four bytes of "Bär", B goes to offset 3, the two-byte ä to 1 and r to 0,
        // giving "räB".
        end -= length;
        reversed.replace(end, length, utf8.substr(at, length));
        at += length;
    }
    return reversed;
}

bool isRightToLeftStoredRow(LanguageId language) {
    const Catalogue& c = catalogue();
    return language.number >= 0 && language.number < static_cast<int>(c.languages.size()) &&
           c.language(language).rightToLeft;
}

bool isRightToLeftStoredRow(int locale) {
    return isRightToLeftStoredRow(LanguageId{locale});
}

}  // namespace data
