// SPDX-License-Identifier: GPL-3.0-or-later
// The built pack with one file damaged (a byte flipped, or cut to half): the
// app starts or stops with a message naming the file, and never crashes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_run.h"
#include "engine/services/file_read.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPack = GLOBE_ASSET_PACK_DIR;

// A pack of links to the built one, in which `damaged` (relative) is a real
// copy that may be changed: only the folders on its way are made anew.
fs::path mirrorPack(const fs::path& root, const fs::path& damaged) {
    const fs::path mirror = root / "pack";
    fs::path from = kPack, to = mirror;
    fs::create_directories(to);
    for (auto part = damaged.begin(); part != damaged.end(); ++part) {
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() == *part) continue;
            fs::create_symlink(entry.path(), to / entry.path().filename());
        }
        from /= *part;
        to /= *part;
        if (std::next(part) != damaged.end()) fs::create_directory(to);
    }
    fs::copy_file(from, to);
    return mirror;
}

TEST(DamagedPack, TheChecksumListMatchesThePack) {
    const std::string list = testutil::readFile(kPack / "checksums.tsv");
    std::vector<std::string> problems;
    const auto sums = engine::parseChecksumList(list, kPack.string(), &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_GT(sums.size(), 1000u);
    for (const char* file : {"animals.tsv", "names/index.tsv", "calls/000.ogg", "privacy.txt"}) {
        const std::string bytes = testutil::readFile(kPack / file);
        const auto it = sums.find((kPack / file).lexically_normal().string());
        ASSERT_NE(it, sums.end()) << file << " is not listed";
        EXPECT_EQ(it->second,
                  engine::crc32({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}))
            << file;
    }
}

TEST(DamagedPack, EachKindOfFileFlippedOrCutGivesAMessageNotACrash) {
    const char* files[] = {"animals.tsv",   "names/index.tsv", "calls/000.ogg",        "calls/050.ogg",
                           "privacy.txt",   "credits.tsv",     "fonts/chain-bold.txt", "art/chameleon.txt",
                           "checksums.tsv", "settings.ini"};
    for (const char* file : files) {
        for (const bool cut : {false, true}) {
            SCOPED_TRACE(std::string(file) + (cut ? " cut to half" : " with a byte flipped"));
            testutil::TempDir dir;
            const fs::path pack = mirrorPack(dir.path(), file);
            std::string bytes = testutil::readFile(pack / file);
            ASSERT_FALSE(bytes.empty());
            if (cut) {
                bytes.resize(bytes.size() / 2);
            } else {
                bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
            }
            testutil::writeFile(pack / file, bytes);
            ::testing::internal::CaptureStderr();
            const int status = app::runApp({"--headless", "--frames", "30", "--data", pack.string(),
                                            "--prefs", (dir.path() / "prefs").string()});
            const std::string err = ::testing::internal::GetCapturedStderr();
            EXPECT_TRUE(status == 0 || status == 1) << status;
            // The damage is named (a list row damaged so that it names no file
            // leaves that file unchecked: nothing to say then).
            if (std::string(file) != "checksums.tsv" || cut) {
                EXPECT_NE(err.find(fs::path(file).filename().string()), std::string::npos)
                    << err.substr(0, 2000);
            }
        }
    }
}

}  // namespace
