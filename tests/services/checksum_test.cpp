// SPDX-License-Identifier: GPL-3.0-or-later
// The pack's checksum (CRC-32, as its checksums.tsv lists it) over any length
// and any alignment of the bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/file_read.h"

namespace {

std::uint32_t crcOf(const std::string& text) {
    return engine::crc32({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(Crc32, GivesTheStandardValues) {
    const struct {
        const char* text;
        std::uint32_t crc;
    } cases[] = {{"", 0x00000000u},
                 {"a", 0xE8B7BE43u},
                 {"123456789", 0xCBF43926u},
                 {"The quick brown fox jumps over the lazy dog", 0x414FA339u}};
    for (const auto& c : cases) EXPECT_EQ(crcOf(c.text), c.crc) << '"' << c.text << '"';
}

// Eight bytes at a time and one at a time agree wherever the bytes start and end.
TEST(Crc32, AgreesWithTheBytewiseSumAtEveryLengthAndOffset) {
    std::vector<std::uint8_t> bytes(300);
    std::uint32_t x = 12345;
    for (std::uint8_t& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    const auto bytewise = [](const std::uint8_t* p, std::size_t n) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < n; ++i) {
            crc ^= p[i];
            for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return crc ^ 0xFFFFFFFFu;
    };
    for (std::size_t offset = 0; offset < 8; ++offset)
        for (std::size_t length = 0; offset + length <= bytes.size(); length += length < 40 ? 1 : 37)
            ASSERT_EQ(engine::crc32({bytes.data() + offset, length}), bytewise(bytes.data() + offset, length))
                << "offset " << offset << ", length " << length;
}

}  // namespace
