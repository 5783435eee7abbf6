// SPDX-License-Identifier: GPL-3.0-or-later
// The pronunciation table and the checks that find names the voice cannot read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/names_table.h"
#include "manifest.h"
#include "pack_steps.h"
#include "pronunciations.h"
#include "speech.h"

namespace {

// Checks the table of readings twice: the parser against small literal texts, then the real asset
// files against the names table and the list of sources. It also checks the tests that judge a
// phoneme string and a finished clip. Parsing and reading calls append their faults to a vector
// owned by the caller, while the two fault functions return a text that is empty when nothing is
// wrong.
const std::string kHeader = "folder\tindex\tname\treading\n";

TEST(Pronunciations, ReadsRowsAndSkipsComments) {
    std::vector<std::string> errors;
    const auto rows = pack::parsePronunciations("# why\n" + kHeader + "ja\t100\t象\tぞう\n", "p.tsv", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(rows.size(), 1u);
    // Line numbers count the comment and the header: "# why" is 1, the header 2, the first row 3.
    EXPECT_EQ(rows[0].line, 3);
    EXPECT_EQ(rows[0].folder, "ja");
    EXPECT_EQ(rows[0].index, 100);
    EXPECT_EQ(rows[0].reading, "ぞう");
    EXPECT_EQ(pack::readingTable(rows).count({"ja", 100}), 1u);
    EXPECT_FALSE(pack::isPhonemeReading(rows[0].reading));
    EXPECT_TRUE(pack::isPhonemeReading("[[gam'al]]"));
    EXPECT_FALSE(pack::isPhonemeReading("[[]]"));
}

TEST(Pronunciations, ReportsEveryBadRowWithItsLine) {
    struct Case {
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"folder\tindex\tname\n", "p.tsv:1: the header must be"},
        {kHeader + "ja\t" + std::to_string(pack::kAnimalCount) + "\t象\tぞう\n",
         "p.tsv:2: index '" + std::to_string(pack::kAnimalCount) + "' is not an animal index"},
        {kHeader + "ja\tx\t象\tぞう\n", "p.tsv:2: index 'x'"},
        {kHeader + "ja\t100\t象\n", "p.tsv:2: 3 cells, expected 4"},
        {kHeader + "ja\t100\t象\t\n", "p.tsv:2: empty folder, name or reading"},
        {kHeader + "ja\t100\t象\tぞう\nja\t100\t象\tぞう\n", "p.tsv:3: a second reading of ja 100"},
        {kHeader + "iw\t0\tגמל\t[[gam'al]] x\n", "p.tsv:2: a phoneme reading is one [[...]]"},
        {kHeader + "iw\t0\tגמל\t[[ga]][[m'al]]\n", "p.tsv:2: a phoneme reading is one [[...]]"},
        {"", "p.tsv: empty"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        pack::parsePronunciations(c.text, "p.tsv", errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].rfind(c.fault, 0), 0u) << errors[0];
    }
}

TEST(Pronunciations, EveryRowReadsTheCurrentNameOfASpokenLanguage) {
    std::vector<std::string> errors;
    // Both readers append to the same vector, so the one check below covers both files.
    const auto rows = pack::readPronunciations(GLOBE_ASSETS_DIR "/pronunciations.tsv", errors);
    const auto sources = pack::readSources(GLOBE_ASSETS_DIR "/sources.tsv", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (const pack::Pronunciation& p : rows) {
        const auto locale = pack::localeOfNamesFolder(p.folder);
        ASSERT_TRUE(locale) << "line " << p.line << ": no language has the folder " << p.folder;
        // A reading is found by folder and index. If the table is reordered, the stored name is
        // what shows that the reading now belongs to another name.
        EXPECT_EQ(p.name, data::readingOrderName(*locale, p.index))
            << "line " << p.line << ": the names table has changed; update or drop the reading";
        bool spoken = false;
        for (const pack::SourceRow& s : sources) spoken = spoken || s.file == "names/" + p.folder + "/";
        EXPECT_TRUE(spoken) << "line " << p.line << ": names/" << p.folder << "/ is not spoken";
    }
}

TEST(ReadingFault, FindsPartsInAnotherLanguageAndMissingSyllables) {
    struct Case {
        const char* text;
        const char* phonemes;
        bool faulty;
    };
    const Case cases[] = {
        {"Camel", "k'am@l", false},
        {"象", "(en)tS'aIni:z(ja)l'e.t@", true},            // the kana voice names the character
        {"Cầy mangut", "k'@I2_| (en)m'aNgVt(vi)_|", true},  // half read as English
        {"斑马", "pa55nm'A214_| m'A214_|", true},           // three syllables for two characters
        {"河马", "X'o-35_| m'A214_|", false},
        {"ban1 ma3", "p'a55n_| m'A214_|", false},  // pinyin is not counted
        {"ゾウ", "_|", true},                      // nothing said
    };
    for (const Case& c : cases)
        EXPECT_EQ(!pack::readingFault(c.text, c.phonemes).empty(), c.faulty) << c.text;
}

TEST(NameClipFault, RefusesSilentShortAndOverlongClips) {
    // The level is the wanted RMS. A sine's RMS is its peak divided by the square root of 2, hence
    // the factor 1.414.
    auto tone = [](double seconds, float level) {
        pack::Sound s;
        for (int i = 0; i < static_cast<int>(seconds * s.rate); ++i)
            s.samples.push_back(level * 1.414f * static_cast<float>(std::sin(i * 0.1)));
        return s;
    };
    // The accepted clip comes first; each clip after it changes one property only, the level or
    // the length, so each refusal has a single cause.
    EXPECT_EQ(pack::nameClipFault(tone(0.8, pack::kClipLoudness)), "");
    EXPECT_NE(pack::nameClipFault(tone(0.8, 0.001f)), "");
    EXPECT_NE(pack::nameClipFault(tone(0.05, pack::kClipLoudness)), "");
    EXPECT_NE(pack::nameClipFault(tone(4.0, pack::kClipLoudness)), "");
}

}  // namespace
