// SPDX-License-Identifier: GPL-3.0-or-later
// Reading compiled message catalogs (.mo) of both byte orders, and refusing
// damaged ones with a reason.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/message_catalog.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A .mo file as msgfmt lays it out: header, the two tables, then the strings.
std::string moFile(const Entries& entries, bool bigEndian) {
    std::string out;
    // Appends four bytes in the chosen order: 28 becomes 1c 00 00 00 in little endian and 00 00 00
    // 1c in big endian.
    auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            out += static_cast<char>((v >> shift) & 0xFF);
        }
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    // The header is seven words, 28 bytes, and each table takes 8 bytes per entry. With two
    // entries the translations start at 44 and the strings at 60.
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t data = translations + 8 * n;
    // The magic number is written in the file's own byte order, which is how a reader finds out
    // which order was used.
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    // These two words are the size and offset of the optional hash table; a size of 0 means there
    // is none.
    word(0);
    word(0);
    std::string strings;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ids, strs;
    for (const auto& [id, str] : entries) {
        // The offset is taken before the string is appended, and the length leaves out the closing
        // zero byte, as the format asks.
        ids.push_back(
            {static_cast<std::uint32_t>(id.size()), data + static_cast<std::uint32_t>(strings.size())});
        strings += id + '\0';
    }
    for (const auto& [id, str] : entries) {
        strs.push_back(
            {static_cast<std::uint32_t>(str.size()), data + static_cast<std::uint32_t>(strings.size())});
        strings += str + '\0';
    }
    for (const auto& [len, off] : ids) word(len), word(off);
    for (const auto& [len, off] : strs) word(len), word(off);
    // The header and tables fill exactly the first data bytes, so the offsets computed above hold
    // once the strings follow.
    return out + strings;
}

TEST(MessageCatalog, ReadsBothByteOrdersAndSkipsTheHeaderContextsAndEmptyOnes) {
    const Entries entries = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"},
        {"Credits", "Mitwirkende"},
        {"menu\4Open", "Öffnen"},
        {std::string("one cat\0many cats", 17), std::string("eine Katze\0viele Katzen", 23)},
        {"Untranslated", ""},
        {"Two\nlines", "Zwei\nZeilen"}};
    for (const bool big : {false, true}) {
        std::string error;
        const auto catalog = engine::MessageCatalog::parse(moFile(entries, big), &error);
        ASSERT_TRUE(catalog) << error;
        EXPECT_EQ(catalog->size(), 3u);
        ASSERT_NE(catalog->find("Credits"), nullptr);
        EXPECT_EQ(*catalog->find("Credits"), "Mitwirkende");
        EXPECT_EQ(*catalog->find("Two\nlines"), "Zwei\nZeilen");
        EXPECT_EQ(catalog->find("Untranslated"), nullptr);
        EXPECT_EQ(catalog->find(""), nullptr);
        EXPECT_EQ(catalog->find("Open"), nullptr);
        // A plural entry is found by its singular, never as a plain message;
        // without a Plural-Forms line the English rule picks the form.
        EXPECT_EQ(catalog->find("one cat"), nullptr);
        ASSERT_NE(catalog->findPlural("one cat", 1), nullptr);
        EXPECT_EQ(*catalog->findPlural("one cat", 1), "eine Katze");
        EXPECT_EQ(*catalog->findPlural("one cat", 0), "viele Katzen");
        EXPECT_EQ(*catalog->findPlural("one cat", 5), "viele Katzen");
    }
}

// The index each rule of Plural-Forms gives for a count, as gettext evaluates it.
TEST(MessageCatalog, PluralFormsRulesPickTheFormOfEachCount) {
    struct Case {
        const char* forms;
        std::vector<std::pair<unsigned long, unsigned long>> countToIndex;
    };
    const Case cases[] = {
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {101, 1}}},
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {82, 0}}},
        // Russian, Ukrainian, Belarusian, Serbian
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : "
         "2);",
         {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {82, 1}, {12, 2}, {19, 2}, {5, 2}, {101, 0}}},
        // Czech and Slovak
        {"nplurals=3; plural=(n==1 ? 0 : n>=2 && n<=4 ? 1 : 2);", {{1, 0}, {3, 1}, {5, 2}, {22, 2}}},
        // Slovenian
        {"nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);",
         {{1, 0}, {101, 0}, {2, 1}, {3, 2}, {104, 2}, {5, 3}, {82, 3}}},
        // Arabic
        {"nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : "
         "5);",
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {110, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}}},
        // A rule that cannot be read leaves the English one.
        {"nplurals=2; plural=(n !=;", {{1, 0}, {2, 1}}},
        // An index past nplurals is taken as the last form.
        {"nplurals=2; plural=n;", {{1, 1}, {7, 1}, {0, 0}}},
    };
    for (const Case& c : cases) {
        const Entries entries = {
            {"", std::string("Content-Type: text/plain; charset=UTF-8\nPlural-Forms: ") + c.forms + "\n"}};
        std::string error;
        const auto catalog = engine::MessageCatalog::parse(moFile(entries, false), &error);
        ASSERT_TRUE(catalog) << error;
        for (const auto& [n, index] : c.countToIndex)
            EXPECT_EQ(catalog->pluralIndex(n), index) << c.forms << " with n = " << n;
    }
}

TEST(MessageCatalog, RefusesDamagedFilesWithAReason) {
    const std::string good = moFile({{"Credits", "Crédits"}}, false);
    std::string badOffset = good;
    // With one entry, the originals table is at 28 and the translations table at 36, so byte 40 is
    // the low byte of the translation's offset. It changes from 52 to 127, while the file has 61
    // bytes.
    badOffset[28 + 8 + 4] = '\x7f';  // the translation's offset points past the end
    // The header ends at byte 28 and the tables at 44, so cuts at 10 and 40 fall inside each.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not a catalog", "hello, world, this is text"},
        {"cut in its header", good.substr(0, 10)},
        {"cut in its tables", good.substr(0, 40)},
        {"an offset outside the file", badOffset},
    };
    for (const auto& [what, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(engine::MessageCatalog::parse(bytes, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
    // A file that can't be opened must be named in the error, or the reader of the message
    // couldn't tell which one failed.
    std::string error;
    EXPECT_FALSE(engine::MessageCatalog::load("/nonexistent/animal-globe.mo", &error));
    EXPECT_NE(error.find("/nonexistent/animal-globe.mo"), std::string::npos) << error;
}

}  // namespace
