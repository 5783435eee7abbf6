// SPDX-License-Identifier: GPL-3.0-or-later
// The names step of the pack tool: recordings, the names index and bad names rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/languages.h"
#include "pack_steps.h"
#include "sound.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the names step on tiny inputs in a temporary folder and reads back the clips, the index and
// the log it leaves. The recordings are sine tones whose level sets how loud they are, so a quiet
// and a loud one can show that loudness is evened out. The other tests cover the lookup from
// folder to locale and hold the README against the committed sources table.
pack::Sound tone(double seconds, float level) {
    pack::Sound s;
    for (int i = 0; i < static_cast<int>(seconds * s.rate); ++i)
        s.samples.push_back(level * static_cast<float>(std::sin(i * 0.07)));
    return s;
}

// A file that cannot be opened reads as an empty string, so a missing index shows up as a failed
// comparison.
std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(MakeNames, EvensOutRecordingsAndListsTheirLanguageInTheIndex) {
    testutil::TempDir dir;
    const fs::path recordings = dir.path() / "recordings", out = dir.path() / "pack";
    fs::create_directories(recordings / "iw");
    fs::create_directories(recordings / "xx");  // no such language: not taken
    fs::create_directories(out / "names");
    // A quiet recording with silence around it, and a loud one.
    pack::Sound quiet = tone(0.6, 0.02f);
    // At 22050 samples a second these zeros last half a second, so an untrimmed clip would run 1.1
    // s and break the 0.8 s limit below.
    quiet.samples.insert(quiet.samples.begin(), 11025, 0.0f);
    ASSERT_TRUE(pack::writeWav(quiet, recordings / "iw" / "000.wav", nullptr));
    ASSERT_TRUE(pack::writeWav(tone(0.6, 0.9f), recordings / "iw" / "042.wav", nullptr));

    std::ostringstream log;
    // Both lists are empty, so everything written to the pack comes from the recordings folder.
    ASSERT_TRUE(pack::makeNames({}, {}, recordings, out, log)) << log.str();
    // The whole text is compared, which also proves that xx got no line. 7 is the locale that
    // belongs to the folder iw.
    EXPECT_EQ(readText(out / "names" / "index.tsv"), "locale\tfolder\tsource\n7\tiw\trecordings\n");
    for (const char* name : {"000.ogg", "042.ogg"}) {
        const auto clip = pack::readOgg(out / "names" / "iw" / name, nullptr);
        ASSERT_TRUE(clip) << name;
        // The tones went in at levels 0.02 and 0.9, a factor of 45 apart, and both must come out
        // at the same loudness.
        EXPECT_NEAR(pack::activeRms(*clip), pack::kClipLoudness, 0.01f) << name;
        EXPECT_LT(clip->seconds(), 0.8) << name << ": the silence before it is trimmed";
        EXPECT_LT(std::abs(clip->samples.front()), 0.02f) << name;
    }
    EXPECT_FALSE(fs::exists(out / "names" / "iw" / "001.ogg")) << "a missing recording is not made up";
    EXPECT_FALSE(fs::exists(out / "names" / "xx"));
}

TEST(MakeNames, RefusesANamesRowThatNamesNoLanguage) {
    testutil::TempDir dir;
    fs::create_directories(dir.path() / "names");
    // An unknown folder, an empty folder name, and a path that is not under names/ at all.
    for (const char* file : {"names/xx/", "names/", "voices/es/"}) {
        const std::vector<pack::SourceRow> sources = {
            {7, file, "espeak-ng:es", "espeak-ng-data", "GPL-3+", "names"}};
        std::ostringstream log;
        // No recordings folder is given, so the refusal can only come from the row itself.
        EXPECT_FALSE(pack::makeNames(sources, {}, std::nullopt, dir.path(), log)) << file;
        // The 7 is the line number stored in the row above, which the message must carry to lead
        // back to the table.
        EXPECT_NE(log.str().find("sources.tsv:7:"), std::string::npos) << log.str();
    }
}

TEST(MakeNames, FindsTheLocaleOfEachNamesFolder) {
    EXPECT_EQ(pack::localeOfNamesFolder("en"), 0);
    EXPECT_EQ(pack::localeOfNamesFolder("cz"), 9);
    EXPECT_EQ(pack::localeOfNamesFolder("zh-TW"), 31);
    EXPECT_EQ(pack::localeOfNamesFolder("iw"), 7);
    EXPECT_EQ(pack::localeOfNamesFolder(""), std::nullopt);
    EXPECT_EQ(pack::localeOfNamesFolder("cs"), std::nullopt);  // the folder prefix, not the language code
}

TEST(MakeNames, TheReadmeListsEveryKeptLanguage) {
    const std::string readme = readText(fs::path(GLOBE_ASSETS_DIR) / ".." / "README.md");
    // The section ends at the next heading of the same level. If it is the last one, end is npos
    // and substr() below simply runs to the end of the text.
    const size_t start = readme.find("## Spoken names"), end = readme.find("\n## ", start + 1);
    ASSERT_NE(start, std::string::npos) << "README.md has no section \"Spoken names\"";
    // Line breaks inside the paragraph are blanks here.
    std::string section = readme.substr(start, end - start);
    std::replace(section.begin(), section.end(), '\n', ' ');
    std::vector<std::string> errors;
    for (const pack::SourceRow& s : pack::readSources(fs::path(GLOBE_ASSETS_DIR) / "sources.tsv", errors)) {
        if (s.use != "names") continue;
        // Cuts "names/" from the front and the slash from the end: "names/es/" has 9 characters,
        // so 2 are taken from position 6, giving "es".
        const auto locale = pack::localeOfNamesFolder(s.file.substr(6, s.file.size() - 7));
        ASSERT_TRUE(locale) << s.file;
        const std::string_view english = data::localeTable()[static_cast<size_t>(*locale)].englishName;
        // Drops a variant in brackets, so "X (Y)" is looked up as "X"; without a bracket find()
        // gives npos and the whole name is kept.
        const std::string name(english.substr(0, english.find(" (")));
        EXPECT_NE(section.find(name), std::string::npos) << "README.md does not list " << name;
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
