// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole regular file up to a limit: the bytes as they are, a file
// over the limit refused, one that reports no size (as /proc's do) read whole,
// and no spare room left in what is kept.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/services/file_read.h"
#include "support/temp_dir.h"

namespace {

struct ReadCase {
    const char* name;
    std::size_t bytes;  // the file's size
    std::size_t limit;
    bool read;
};

class RegularFileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RegularFileRead, GivesTheBytesWithinTheLimitAndKeepsNoSpareRoom) {
    const ReadCase& c = GetParam();
    testutil::TempDir dir;
    const std::string path = (dir.path() / "file").string();
    std::string bytes(c.bytes, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
    std::ofstream(path, std::ios::binary) << bytes;

    std::string text, error;
    EXPECT_EQ(engine::readRegularFile(path, c.limit, text, &error), c.read) << error;
    std::vector<std::uint8_t> raw;
    EXPECT_EQ(engine::readRegularFile(path, c.limit, raw, &error), c.read) << error;
    if (!c.read) {
        EXPECT_NE(error.find("larger than"), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(text, bytes);
    EXPECT_EQ(std::string(raw.begin(), raw.end()), bytes);
    EXPECT_LT(text.capacity(), text.size() + 64);
    EXPECT_EQ(raw.capacity(), raw.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegularFileRead,
    ::testing::Values(ReadCase{"Empty", 0, 100, true}, ReadCase{"Small", 300, 1 << 20, true},
                      ReadCase{"AtTheLimit", 5000, 5000, true}, ReadCase{"OverTheLimit", 5001, 5000, false},
                      ReadCase{"LargerThanOneStep", 70000, 1 << 20, true}),
    [](const ::testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

// A file whose size says 0 but that holds bytes (the kernel's own files) is read to its end.
TEST(RegularFileRead, AFileThatReportsNoSizeIsReadToItsEnd) {
    std::string text, error;
    ASSERT_TRUE(engine::readRegularFile("/proc/self/status", 1 << 20, text, &error)) << error;
    EXPECT_EQ(text.rfind("Name:", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("VmRSS:"), std::string::npos);
    EXPECT_FALSE(engine::readRegularFile("/proc/self/status", 16, text, &error));
}

}  // namespace
