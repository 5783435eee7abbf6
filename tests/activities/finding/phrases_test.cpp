// SPDX-License-Identifier: GPL-3.0-or-later
// The "Where is the ...?" phrase table.

#include <gtest/gtest.h>

#include <set>

#include "activities/finding/phrases.h"

using finding::Phrases;

namespace {

TEST(PhrasesTest, TheBuiltInTableHasOnePhrasePerLanguage) {
    const Phrases& table = Phrases::builtIn();
    std::set<int> languages;
    for (const auto& row : table.rows()) {
        EXPECT_TRUE(languages.insert(row.language.number).second);
        EXPECT_FALSE(row.text.empty());
    }
    EXPECT_EQ(languages.size(), 32u);
    EXPECT_EQ(*languages.begin(), 0);
    EXPECT_EQ(*languages.rbegin(), 31);
    const auto english = table.of(data::LanguageId{0});
    ASSERT_TRUE(english);
    EXPECT_EQ(english->text, "Where is the");
    EXPECT_EQ(english->folder, "en");
    EXPECT_TRUE(table.of(data::LanguageId{27})->folder.empty()) << "Thai has no voice in the pack";
    EXPECT_FALSE(table.of(data::LanguageId{32}));
}

TEST(PhrasesTest, AMalformedRowIsRefusedWithItsLine) {
    const std::string header = "# a comment\nlocale\tfolder\torder\tphrase\treading\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0\ten\tbefore\tWhere is the\n", "line 3: 5 fields"},
        {"x\ten\tbefore\tWhere is the\t-\n", "line 3: not a locale number"},
        {"0\ten\tfirst\tWhere is the\t-\n", "line 3: order"},
        {"0\ten\tbefore\t-\t-\n", "line 3: empty phrase"},
        {"0\ten\tbefore\tA\t-\n\n0\ten\tafter\tB\t-\n", "line 5: locale 0 twice"},
    };
    for (const auto& [rows, why] : cases) {
        try {
            Phrases::parse(header + rows);
            ADD_FAILURE() << "accepted: " << rows;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(Phrases::parse(header + "0\ten\tbefore\tA\t-\r\n").rows().size(), 1u);
}

}  // namespace
