// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's reader: the built-in files read whole, and every kind of broken file
// reported with its file, line and key instead of giving a wrong table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogue.h"

namespace {

using data::CatalogueFile;

std::string allFaults(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    return all;
}

TEST(Catalogue, BuiltInFilesReadWithoutAFaultAndGiveTheBuildsCounts) {
    std::vector<std::string> faults;
    const auto parsed = data::parseCatalogue(data::builtInCatalogueFiles(), faults);
    ASSERT_TRUE(parsed.has_value()) << allFaults(faults);
    EXPECT_EQ(parsed->animals.size(), static_cast<std::size_t>(data::kAnimalCount));
    EXPECT_EQ(parsed->languages.size(), static_cast<std::size_t>(data::kLocaleCount));
    for (const data::Language& language : parsed->languages)
        EXPECT_EQ(language.names.size(), parsed->animals.size()) << language.englishName;
    EXPECT_EQ(&data::catalogue(), &data::catalogue()) << "parsed once";
}

// A catalogue of two animals and two languages, small enough to break one line at a time.
struct Fixture {
    std::string animals = "index\tkey\tmore\n0\tCat\tx\n1\tDog\tx\n";
    std::string languages =
        "# two languages\n"
        "number\tenglish_name\tfolder_prefix\tcode\tspeech_voice\tnames_recorded\tright_to_left\t"
        "dictionary\tbox_column\tbox_row\town_name\tbox_header\tsystem_languages\n"
        "0\tEnglish\t-\ten\t-\tyes\tno\ten_US\tleft\t1\tEnglish\tSelect language\t-\n"
        "1\tHebrew\tiw/\the\t-\tno\tyes\t-\tright\t1\tעברית\tבחירת שפה\tHebrew\n";
    std::string english = "key\tname\nCat\tCat\nDog\tDog\n";
    std::string hebrew = "key\tname\nDog\tכלב\nCat\tחתול\n";

    std::optional<data::Catalogue> parse(std::vector<std::string>& faults) const {
        const CatalogueFile files[] = {{"assets/animals.tsv", animals},
                                       {"assets/languages.tsv", languages},
                                       {"assets/animal-names/en.tsv", english},
                                       {"assets/animal-names/he.tsv", hebrew}};
        return data::parseCatalogue(files, faults);
    }
};

TEST(Catalogue, FixtureReadsByKeyWhateverTheOrderOfTheNamesFile) {
    std::vector<std::string> faults;
    const auto c = Fixture{}.parse(faults);
    ASSERT_TRUE(c.has_value()) << allFaults(faults);
    EXPECT_EQ(c->name(data::LanguageId{1}, data::AnimalId{0}), "חתול");
    EXPECT_EQ(c->name(data::LanguageId{1}, data::AnimalId{1}), "כלב");
    EXPECT_EQ(c->animalByKey("Dog"), data::AnimalId{1});
    EXPECT_FALSE(c->animalByKey("Cow").has_value());
    EXPECT_TRUE(c->language(data::LanguageId{1}).rightToLeft);
    EXPECT_EQ(c->language(data::LanguageId{0}).folderPrefix, "");
    EXPECT_EQ(c->language(data::LanguageId{1}).systemLanguages,
              std::vector<engine::SystemLanguage>{engine::SystemLanguage::Hebrew});
    EXPECT_THROW(c->name(data::LanguageId{2}, data::AnimalId{0}), std::out_of_range);
    EXPECT_THROW(c->name(data::LanguageId{0}, data::AnimalId{-1}), std::out_of_range);
}

struct Broken {
    const char* what;
    void (*breakIt)(Fixture&);
    const char* fault;  // a part of the message, with the file, line and key
};

void replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

const Broken kBroken[] = {
    {"a names file lacks a key", [](Fixture& f) { replace(f.hebrew, "Cat\tחתול\n", ""); },
     "assets/animal-names/he.tsv: no name for key 'Cat' (animal 0)"},
    {"a names file names a key twice", [](Fixture& f) { f.hebrew += "Dog\tכלב\n"; },
     "assets/animal-names/he.tsv:4: key 'Dog' has a name on line 2 already"},
    {"a names file has a key too many", [](Fixture& f) { f.english += "Cow\tCow\n"; },
     "assets/animal-names/en.tsv:4: key 'Cow' is no animal"},
    {"a name holds a brace", [](Fixture& f) { replace(f.english, "Dog\tDog", "Dog\tD{0}g"); },
     "assets/animal-names/en.tsv:3: a brace, quotation mark or backslash in the name (Dog)"},
    {"a name is empty", [](Fixture& f) { replace(f.english, "Dog\tDog", "Dog\t"); },
     "assets/animal-names/en.tsv:3: empty name (Dog)"},
    {"two animals share a key", [](Fixture& f) { replace(f.animals, "1\tDog", "1\tCat"); },
     "assets/animals.tsv:3: key 'Cat' is on an earlier row too"},
    {"an animal's index is out of order", [](Fixture& f) { replace(f.animals, "1\tDog", "5\tDog"); },
     "assets/animals.tsv:3: index '5' is not 1"},
    {"two languages share a code", [](Fixture& f) { replace(f.languages, "iw/\the", "iw/\ten"); },
     "assets/languages.tsv:4: code 'en' is on line 3 too"},
    {"two languages share a grid cell", [](Fixture& f) { replace(f.languages, "right\t1", "left\t1"); },
     "assets/languages.tsv:4: language box cell 'left 1' is on line 3 too"},
    {"a grid cell lies outside the box", [](Fixture& f) { replace(f.languages, "right\t1", "right\t2"); },
     "assets/languages.tsv:4: box_row '2' is outside 1..1 (Hebrew)"},
    {"two languages share a number", [](Fixture& f) { replace(f.languages, "1\tHebrew", "0\tHebrew"); },
     "assets/languages.tsv:4: number '0' is on line 3 too"},
    {"a code that leaves its folder", [](Fixture& f) { replace(f.languages, "iw/\the", "iw/\t../he"); },
     "assets/languages.tsv:4: code '../he' is not letters, digits and '_' (Hebrew)"},
    {"a prefix that is no folder", [](Fixture& f) { replace(f.languages, "iw/", "../"); },
     "assets/languages.tsv:4: folder prefix '../' is not '-' or one folder name followed by '/' (Hebrew)"},
    {"an unknown system language", [](Fixture& f) { replace(f.languages, "\tHebrew\n", "\tKlingon\n"); },
     "assets/languages.tsv:4: system language 'Klingon' is not one the platform reports (Hebrew)"},
    {"a system language on two rows",
     [](Fixture& f) { replace(f.languages, "Select language\t-", "Select language\tHebrew"); },
     "assets/languages.tsv:4: system language 'Hebrew' is on line 3 too"},
    {"a yes/no cell says something else",
     [](Fixture& f) { replace(f.languages, "no\tyes\t-", "no\ttrue\t-"); },
     "assets/languages.tsv:4: right_to_left 'true' is not yes or no (Hebrew)"},
    {"a row with a cell too few", [](Fixture& f) { replace(f.languages, "\tבחירת שפה\tHebrew", ""); },
     "assets/languages.tsv:4: 11 cells, expected at least 13"},
    {"a header with a column renamed", [](Fixture& f) { replace(f.english, "key\tname", "key\tword"); },
     "assets/animal-names/en.tsv:1: the header does not begin with the columns key name"},
    {"a language without its names file", [](Fixture& f) { replace(f.languages, "iw/\the", "iw/\the_IL"); },
     "assets/languages.tsv: no names file he_IL.tsv for Hebrew"},
};

TEST(Catalogue, EachBrokenFileIsReportedWithItsFileLineAndKey) {
    for (const Broken& broken : kBroken) {
        SCOPED_TRACE(broken.what);
        Fixture fixture;
        broken.breakIt(fixture);
        std::vector<std::string> faults;
        EXPECT_FALSE(fixture.parse(faults).has_value());
        const std::string all = allFaults(faults);
        EXPECT_NE(all.find(broken.fault), std::string::npos)
            << "expected \"" << broken.fault << "\" in" << all;
    }
}

TEST(Catalogue, ANamesFileWithoutALanguageIsReported) {
    Fixture fixture;
    const CatalogueFile files[] = {{"assets/animals.tsv", fixture.animals},
                                   {"assets/languages.tsv", fixture.languages},
                                   {"assets/animal-names/en.tsv", fixture.english},
                                   {"assets/animal-names/he.tsv", fixture.hebrew},
                                   {"assets/animal-names/xx.tsv", fixture.english}};
    std::vector<std::string> faults;
    EXPECT_FALSE(data::parseCatalogue(files, faults).has_value());
    EXPECT_NE(
        allFaults(faults).find("assets/animal-names/xx.tsv: no language of assets/languages.tsv has the "
                               "code 'xx'"),
        std::string::npos)
        << allFaults(faults);
}

}  // namespace
