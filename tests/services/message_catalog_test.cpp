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

TEST(MessageCatalog, ReadsBothByteOrdersAndSkipsTheHeaderContextsPluralsAndEmptyOnes) {
    // The lengths keep the zero byte between singular and plural: 7 + 1 + 9 = 17 and 10 + 1 + 12 =
    // 23. Without them the strings would end at that byte and the entry would no longer be a
    // plural.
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
        // Of six entries only "Credits" and "Two\nlines" remain.
        EXPECT_EQ(catalog->size(), 2u);
        ASSERT_NE(catalog->find("Credits"), nullptr);
        EXPECT_EQ(*catalog->find("Credits"), "Mitwirkende");
        EXPECT_EQ(*catalog->find("Two\nlines"), "Zwei\nZeilen");
        EXPECT_EQ(catalog->find("Untranslated"), nullptr);
        EXPECT_EQ(catalog->find(""), nullptr);
        EXPECT_EQ(catalog->find("Open"), nullptr);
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
