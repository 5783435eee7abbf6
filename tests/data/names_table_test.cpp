// SPDX-License-Identifier: GPL-3.0-or-later
// The names table: the rules every cell follows, the cells that are fixed for
// every build, and the layout of the stored table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/catalogue.h"
#include "data/names_table.h"
#include "engine/services/utf8.h"

namespace {

using data::kAnimalCount;
using data::kLocaleCount;

// Pads to at least four digits, as code points are usually written: 0x7F gives U+007F and 0x1F600
// gives U+1F600. Even eight digits with prefix and terminator take 11 of the 16 bytes.
std::string hex(char32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

std::string cellName(int locale, int animal) {
    return "[" + std::to_string(locale) + ", " + std::to_string(animal) + "]";
}

// Built on the first call and then shared by the tests, so the references handed out stay valid
// until the program ends.
const std::vector<std::string>& storedTable() {
    static const std::vector<std::string> table = data::buildStoredNamesTable();
    return table;
}

// The table is one flat list, row after row: cell [7, 18] is at 7 * 101 + 18 = 725. at() throws
// only past the end of the whole list; an animal index beyond its row would silently read the next
// row, so callers must keep it below kAnimalCount.
const std::string& stored(int locale, int animal) {
    return storedTable().at(static_cast<std::size_t>(locale * kAnimalCount + animal));
}

// ---------------------------------------------------------------------------------------------
// Rules for every cell

bool isForbidden(char32_t cp) {
    switch (cp) {
        case U'{':
        case U'}':
        case U'"':
        case U'\'':
        case U'\\':
        case U'\u00AB':
        case U'\u00BB':
        case U'\u2018':
        case U'\u2019':
        case U'\u201A':
        case U'\u201C':
        case U'\u201D':
        case U'\u201E':
        case U'\u2039':
        case U'\u203A':
            return true;
        default:
            // Takes in tab and line feed through the first comparison, then delete, next line, and
            // the Unicode line and paragraph separators, each of which could break a name across
            // lines or stay invisible.
            return cp < 0x20 || cp == 0x7F || cp == 0x85 || cp == 0x2028 || cp == 0x2029;
    }
}

bool isBlank(char32_t cp) {
    // Besides the ordinary space these are the no-break, the ideographic and the zero-width space,
    // which are easy to miss at the end of a name.
    return cp == U' ' || cp == U'\u00A0' || cp == U'\u3000' || cp == U'\u200B';
}

TEST(NamesTable, EveryStoredCellFollowsTheTableRules) {
    // The size comes first because stored() computes indices from both counts.
    ASSERT_EQ(storedTable().size(), static_cast<std::size_t>(kLocaleCount * kAnimalCount));
    for (int r = 0; r < kLocaleCount; ++r) {
        for (int c = 0; c < kAnimalCount; ++c) {
            const std::string& name = stored(r, c);
            SCOPED_TRACE("cell " + cellName(r, c) + " \"" + name + "\"");
            // The two ASSERTs keep the checks below valid: front() and back() need at least one
            // character, and an optional without a value must not be dereferenced.
            ASSERT_FALSE(name.empty()) << "expected a name, got an empty cell";
            const auto decoded = engine::utf8::decode(name);
            ASSERT_TRUE(decoded.has_value()) << "expected well-formed UTF-8";
            EXPECT_FALSE(isBlank(decoded->front())) << "expected no leading blank";
            EXPECT_FALSE(isBlank(decoded->back())) << "expected no trailing blank";
            for (const char32_t cp : *decoded) {
                EXPECT_FALSE(isForbidden(cp)) << "expected no brace, quotation mark, backslash or "
                                              << "control character, got " << hex(cp);
            }
            // A search by bytes is enough, since the byte of an ASCII space never occurs inside a
            // longer UTF-8 sequence.
            EXPECT_EQ(name.find("  "), std::string::npos) << "expected single blanks between words";
        }
    }
}

// Each row's letters come from its own script, so a look-alike letter from another script
// (a Latin "a" in a Cyrillic word) or a word in the wrong script shows up.
struct Range {
    // Both ends belong to the range, so a single code point is written with equal ends, such as
    // {0x5F3, 0x5F3}.
    char32_t first;
    char32_t last;
};
struct RowScript {
    const char* name;
    bool rightToLeft;
    std::vector<std::string_view> codes;  // the languages' codes in the catalogue
    // A letter passes if it lies in at least one of these ranges. Space and hyphen aren't listed
    // because the test skips them.
    std::vector<Range> letters;
};

// The gaps at 0xD7 and 0xF7 leave out the multiplication and division signs, which sit among the
// accented letters. The last range holds letters such as the "ạ" of "Lạc đà". Combining accents
// are outside all six ranges, so an accented letter must be one precomposed code point.
const std::vector<Range> kLatin = {{U'A', U'Z'}, {U'a', U'z'},  {0xC0, 0xD6},
                                   {0xD8, 0xF6}, {0xF8, 0x24F}, {0x1E00, 0x1EFF}};

const std::vector<RowScript> kRowScripts = {
    {"Latin",
     false,
     {"en", "de", "fr", "es", "pt", "it", "cs", "nl", "pl", "vi", "tr", "ro", "sk", "sl", "sv", "da", "fi",
      "hu", "id"},
     kLatin},
    {"Cyrillic", false, {"ru", "bg", "uk", "sr", "be"}, {{0x400, 0x4FF}}},
    {"Hebrew", true, {"he"}, {{0x5D0, 0x5EA}, {0x5F3, 0x5F3}}},
    {"Japanese", false, {"ja"}, {{0x30A1, 0x30FA}, {0x30FC, 0x30FC}, {0x4E00, 0x9FFF}}},
    {"Hangul", false, {"ko"}, {{0xAC00, 0xD7A3}}},
    {"Chinese", false, {"zh_CN", "zh_TW"}, {{0x4E00, 0x9FFF}}},
    {"Devanagari", false, {"hi"}, {{0x900, 0x97F}}},
    {"Arabic", true, {"ar"}, {{0x621, 0x64A}, {0x671, 0x6D3}}},
    {"Thai", false, {"th"}, {{0xE01, 0xE4E}}},
};

// A new language names its script here; a right-to-left script is stored reversed.
TEST(NamesTable, EveryRowIsWrittenInItsOwnScript) {
    std::set<int> covered;
    for (const RowScript& script : kRowScripts) {
        for (const std::string_view code : script.codes) {
            const auto found =
                std::find_if(data::catalogue().languages.begin(), data::catalogue().languages.end(),
                             [&](const data::Language& l) { return l.code == code; });
            ASSERT_NE(found, data::catalogue().languages.end()) << "no language with the code " << code;
            const int r = found->id.number;
            covered.insert(r);
            EXPECT_EQ(found->rightToLeft, script.rightToLeft) << found->englishName << " in " << script.name;
            for (int c = 0; c < kAnimalCount; ++c) {
                const std::string_view name = data::readingOrderName(r, c);
                const auto decoded = engine::utf8::decode(name);
                ASSERT_TRUE(decoded.has_value()) << cellName(r, c);
                for (const char32_t cp : *decoded) {
                    if (cp == U' ' || cp == U'-') continue;
                    const bool inScript =
                        std::any_of(script.letters.begin(), script.letters.end(),
                                    [cp](Range range) { return cp >= range.first && cp <= range.last; });
                    EXPECT_TRUE(inScript) << "cell " << cellName(r, c) << " \"" << name << "\": expected "
                                          << script.name << " letters, got " << hex(cp);
                }
            }
        }
    }
    for (const data::Language& l : data::catalogue().languages)
        EXPECT_TRUE(covered.count(l.id.number)) << l.englishName << " needs a script in this test";
}

// Unknown stands for scripts without case and also for any character outside the ranges that
// letterCase() handles.
enum class LetterCase { Upper, Lower, Unknown };

// Case of a Latin or Cyrillic letter, for the letters the table's rows begin with.
LetterCase letterCase(char32_t cp) {
    if (cp >= U'A' && cp <= U'Z') return LetterCase::Upper;
    if (cp >= U'a' && cp <= U'z') return LetterCase::Lower;
    // 0xD7 is the multiplication sign, in the middle of the capitals; 0xF7 in the next line is the
    // division sign among the small letters.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return LetterCase::Upper;
    if (cp >= 0xDF && cp <= 0xFF && cp != 0xF7) return LetterCase::Lower;
    if (cp >= 0x100 && cp <= 0x17F) {
        // These three small letters have no capital next to them and would upset the odd and even
        // pairing below.
        if (cp == 0x138 || cp == 0x149 || cp == 0x17F) return LetterCase::Lower;
        // In this block a capital is followed by its small letter. Most pairs start at an even
        // code point, but in these two stretches they start at an odd one.
        const bool oddIsUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        // "Ť" is 0x164: even, outside both stretches, so the two sides are both false and it is
        // upper case. "ž" is 0x17E: even, but inside the second stretch, so they differ and it is
        // lower case.
        return ((cp % 2 == 1) == oddIsUpper) ? LetterCase::Upper : LetterCase::Lower;
    }
    // Here the capital has the even code point: "Ș" is 0x218 and "ș" is 0x219, "Ạ" is 0x1EA0 and
    // "ạ" is 0x1EA1.
    if ((cp >= 0x218 && cp <= 0x21B) || (cp >= 0x1E00 && cp <= 0x1EFF)) {
        return cp % 2 == 0 ? LetterCase::Upper : LetterCase::Lower;
    }
    // The Cyrillic capitals lie in one run up to 0x42F and the small letters follow in another, so
    // plain ranges do. The "в" of "верблюд" is 0x432 and therefore lower case.
    if (cp >= 0x400 && cp <= 0x42F) return LetterCase::Upper;
    if (cp >= 0x430 && cp <= 0x45F) return LetterCase::Lower;
    return LetterCase::Unknown;
}

TEST(NamesTable, EveryNameOfARowStartsInTheCaseOfItsFirstName) {
    for (int r = 0; r < kLocaleCount; ++r) {
        const auto first = engine::utf8::decode(data::readingOrderName(r, 0));
        ASSERT_TRUE(first.has_value());
        // The first name sets the rule for its row, so no list of capitalising languages is
        // needed: "Camel" asks for capitals in row 0, "chameau" for small letters in row 2. The
        // first names themselves are pinned by kColumnZero.
        const LetterCase rowCase = letterCase(first->front());
        if (rowCase == LetterCase::Unknown) continue;  // a script without letter case
        // Column 0 is the reference. In a row with case, a name that starts with a character of
        // Unknown case fails as well.
        for (int c = 1; c < kAnimalCount; ++c) {
            const std::string_view name = data::readingOrderName(r, c);
            const auto decoded = engine::utf8::decode(name);
            ASSERT_TRUE(decoded.has_value());
            EXPECT_EQ(letterCase(decoded->front()), rowCase)
                << "cell " << cellName(r, c) << " \"" << name << "\": expected it to start "
                << (rowCase == LetterCase::Upper ? "upper" : "lower") << " case like \""
                << data::readingOrderName(r, 0) << "\"";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Cells fixed for every build, in their stored form

struct FixedCell {
    int locale;
    int animal;
    // The bytes as stored, so for rows 7 and 18 the reversed text. The views point at string
    // literals, which live as long as the program.
    std::string_view text;
};

// One cell for each of the 32 rows. Since column 0 opens a row, a table whose rows have slipped
// against each other shows up here first.
const FixedCell kColumnZero[] = {
    {0, 0, "Camel"},    {1, 0, "Kamel"},   {2, 0, "chameau"}, {3, 0, "camello"},   {4, 0, "Camelo"},
    {5, 0, "Cammello"}, {6, 0, "верблюд"}, {7, 0, "למג"},     {8, 0, "камила"},    {9, 0, "velbloud"},
    {10, 0, "ラクダ"},  {11, 0, "낙타"},   {12, 0, "Kameel"}, {13, 0, "wielbłąd"}, {14, 0, "верблюд"},
    {15, 0, "骆驼"},    {16, 0, "ऊँट"},     {17, 0, "Lạc đà"}, {18, 0, "لمجلا"},    {19, 0, "Deve"},
    {20, 0, "cămilă"},  {21, 0, "Ťava"},   {22, 0, "камила"}, {23, 0, "Velblod"},  {24, 0, "вярблюд"},
    {25, 0, "Kamel"},   {26, 0, "Kamel"},  {27, 0, "อูฐ"},     {28, 0, "kameli"},   {29, 0, "teve"},
    {30, 0, "unta"},    {31, 0, "駱駝"},
};

// The cells with a shared word are tied to the groups in NamesRepeatOnlyWhereTheTableSharesThem:
// row 15 has the same text at 9 and 80 here and the group {9, 80} there. Changing one of the pair
// means changing both places.
const FixedCell kFixedCells[] = {
    // Hebrew and Arabic are stored reversed, a text of several words as a whole.
    {7, 18, "םי דופיק"},
    {18, 18, "رحبلا ذفنق"},
    // The one row whose second elephant differs from the first (a kanji beside the kana).
    {10, 69, "ゾウ"},
    {10, 100, "象"},
    {16, 69, "हाथी"},
    {16, 100, "हाथी"},
    {1, 100, "Elefant"},
    // Words that two animals share because they name both.
    {15, 9, "羚羊"},
    {15, 80, "羚羊"},
    {18, 2, "رسن"},
    {18, 13, "رسن"},
    {19, 2, "Akbaba"},
    {19, 13, "Akbaba"},
    {20, 13, "vultur"},
    {20, 49, "vultur"},
    {21, 14, "Somár"},
    {21, 37, "Somár"},
    {30, 47, "landak"},
    {30, 56, "landak"},
    {30, 49, "elang"},
    {30, 72, "elang"},
    {31, 9, "羚羊"},
    {31, 80, "羚羊"},
    // Words that named another animal (or no word), and the animal's own word.
    {14, 18, "морський їжак"},
    {14, 56, "їжак"},
    {16, 56, "झाऊ चूहा"},
    {20, 18, "arici de mare"},
    {20, 56, "arici"},
    {23, 13, "Jastreb"},
    {23, 72, "Kragulj"},
    {30, 12, "kura-kura"},
    {30, 28, "penyu"},
    {30, 18, "bulu babi"},
    {30, 34, "ayam"},
    {30, 43, "ayam jantan"},
    {31, 57, "狼"},
    {31, 84, "郊狼"},
};

TEST(NamesTable, FixedCellsHoldTheirExactStoredText) {
    // Both lists go through one loop, and EXPECT lets it report each wrong cell in a single run.
    std::vector<FixedCell> cells(std::begin(kColumnZero), std::end(kColumnZero));
    cells.insert(cells.end(), std::begin(kFixedCells), std::end(kFixedCells));
    for (const FixedCell& cell : cells) {
        EXPECT_EQ(stored(cell.locale, cell.animal), cell.text)
            << "cell " << cellName(cell.locale, cell.animal);
    }
}

TEST(NamesTable, EnglishRowIsTheKeyListSaveWhereAKeyTellsTwoApart) {
    // The llama keeps its first key "Lama"; the two elephants' keys say which one each is.
    const std::map<int, std::string_view> notTheKey = {{8, "Llama"}, {69, "Elephant"}, {100, "Elephant"}};
    for (int c = 0; c < kAnimalCount; ++c) {
        const auto differs = notTheKey.find(c);
        const std::string_view english = differs != notTheKey.end() ? differs->second : data::animalKey(c);
        EXPECT_EQ(stored(0, c), english) << "cell " << cellName(0, c);
    }
    EXPECT_EQ(data::animalKey(8), "Lama");
    EXPECT_EQ(data::animalKey(69), "Asian elephant");
    EXPECT_EQ(data::animalKey(100), "African elephant");
}

TEST(NamesTable, SecondElephantEqualsTheFirstExceptInJapanese) {
    for (int r = 0; r < kLocaleCount; ++r) {
        // Row 10 has "ゾウ" at 69 and "象" at 100. The difference is required, so copying one over
        // the other fails.
        if (r == 10) {
            EXPECT_NE(stored(r, 100), stored(r, 69)) << "row " << r;
        } else {
            EXPECT_EQ(stored(r, 100), stored(r, 69)) << "row " << r;
        }
    }
}

// A name that turns up at more than one index is only allowed where the table means it:
// a row shifted by a missing or doubled line, or a name pasted twice, shows up here.
TEST(NamesTable, NamesRepeatOnlyWhereTheTableSharesThem) {
    using Groups = std::set<std::set<int>>;
    // Maps a row to the sets of indices that share one name, apart from the two elephants. Row 10
    // is listed with no group because its elephants differ too, so no name may repeat there at
    // all.
    const std::map<int, Groups> shared = {
        {10, {}},
        {15, {{9, 80}}},
        {18, {{2, 13}}},
        {19, {{2, 13}}},
        {20, {{13, 49}}},
        {21, {{14, 37}}},
        {30, {{47, 56}, {49, 72}}},
        {31, {{9, 80}}},
    };
    for (int r = 0; r < kLocaleCount; ++r) {
        Groups expected;
        if (const auto it = shared.find(r); it != shared.end()) expected = it->second;
        // The elephants at 69 and 100 share a word in each row but 10. Row 15, for instance, ends
        // up expecting {9, 80} and {69, 100}.
        if (r != 10) expected.insert({69, 100});

        // Turns the row around, from name to the indices where it occurs, so a name found at two
        // or more indices is a repeat.
        std::map<std::string_view, std::set<int>> where;
        for (int c = 0; c < kAnimalCount; ++c) where[data::readingOrderName(r, c)].insert(c);
        Groups got;
        std::string listing;
        for (const auto& [name, indices] : where) {
            if (indices.size() < 2) continue;
            got.insert(indices);
            listing += " \"" + std::string(name) + "\" at";
            for (const int c : indices) listing += " " + std::to_string(c);
            listing += ";";
        }
        // Comparing whole sets works both ways: an unplanned repeat fails, and so does a planned
        // one that is gone. A third index joining a pair makes a different group, {9, 80, 81}
        // instead of {9, 80}, and fails as well.
        EXPECT_EQ(got, expected) << "row " << r << " repeats:" << listing;
    }
}

// ---------------------------------------------------------------------------------------------
// Lookup and the stored layout

TEST(NamesTable, ReadingOrderNameChecksBothIndices) {
    // Most pairs have just one bad index, so each bound is tested without help from the other. {0,
    // kAnimalCount} matters because in a flat table it would land on the first cell of row 1 and
    // return a wrong name instead of throwing.
    const std::pair<int, int> outside[] = {{-1, 0},  {kLocaleCount, 0},           {0, -1}, {0, kAnimalCount},
                                           {-1, -1}, {kLocaleCount, kAnimalCount}};
    for (const auto& [locale, animal] : outside) {
        EXPECT_THROW(data::readingOrderName(locale, animal), std::out_of_range) << cellName(locale, animal);
    }
    EXPECT_EQ(data::readingOrderName(0, 0), "Camel");
    EXPECT_EQ(data::readingOrderName(31, 100), "大象");
    // Lookup gives Hebrew and Arabic in reading order, unlike the stored cell, which for this one
    // is "למג".
    EXPECT_EQ(data::readingOrderName(7, 0), "גמל");
    EXPECT_EQ(data::readingOrderName(18, 0), "الجمل");
}

TEST(NamesTable, StoredTableIsRowByRowWithOnlyTheRightToLeftRowsReversed) {
    for (int r = 0; r < kLocaleCount; ++r) {
        const bool reversed = data::catalogue().language(data::LanguageId{r}).rightToLeft;
        EXPECT_EQ(data::isRightToLeftStoredRow(r), reversed) << "row " << r;
        for (int c = 0; c < kAnimalCount; ++c) {
            const std::string reading(data::readingOrderName(r, c));
            const std::string expected = reversed ? data::reverseCodePoints(reading) : reading;
            ASSERT_EQ(stored(r, c), expected) << "cell " << cellName(r, c);
        }
    }
    EXPECT_FALSE(data::isRightToLeftStoredRow(-1));
    EXPECT_FALSE(data::isRightToLeftStoredRow(kLocaleCount));
}

TEST(ReverseCodePoints, ReversesWholeCharactersAndWordOrder) {
    // Characters change places while the bytes inside a valid sequence keep their order. Reversing
    // whole texts also swaps the words. Some literals are split because a hex escape takes in each
    // hex digit after it: "\xFFb" in one piece would be read as a single escape.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"a", "a"},
        {"abc", "cba"},
        {"גמל", "למג"},
        {"קיפוד ים", "םי דופיק"},
        {"قنفذ البحر", "رحبلا ذفنق"},
        {"é€😀", "😀€é"},  // two-, three- and four-byte sequences
        {"a\xFF"
         "b",
         "b\xFF"
         "a"},  // a byte that starts nothing moves as one unit
        {"a\xD7",
         "\xD7"
         "a"},  // so does a sequence cut off at the end
        {"\xE2\x82"
         "x",
         "x\x82\xE2"},  // and a sequence broken by an ASCII byte
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(data::reverseCodePoints(input), expected) << "input \"" << input << "\"";
    }
}

TEST(ReverseCodePoints, ReversingAStoredRightToLeftRowGivesTheReadingOrderBack) {
    for (const data::Language& l : data::catalogue().languages) {
        if (!l.rightToLeft) continue;
        const int r = l.id.number;
        for (int c = 0; c < kAnimalCount; ++c) {
            EXPECT_EQ(data::reverseCodePoints(stored(r, c)), data::readingOrderName(r, c)) << cellName(r, c);
        }
    }
}

}  // namespace
