// SPDX-License-Identifier: GPL-3.0-or-later
// Where the app looks for its asset pack, and what it says when there is none.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/pack_location.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Covers the search for the asset pack and the translations, from building the candidate list to
// picking a folder. The candidate list is worked out from strings passed in, so its cases need no
// files, while the two lookups run against small folder trees made on disk. Order matters
// throughout: earlier places win, and the list of places tried ends at the winner.
TEST(PackLocation, CandidatesFollowTheProgramThenTheXdgFolders) {
    struct Case {
        const char* program;
        const char* dataHome;
        const char* home;
        const char* dataDirs;
        Strings expected;
    };
    // The pack folder is two levels above the program's own folder: /opt/ag/bin gives /opt/pack.
    // In the second case the relative and empty entries of the data dirs are dropped, and
    // "/usr/share/" adds nothing because the program's prefix already gave that folder.
    const Case cases[] = {
        // Installed under /opt/ag: the prefix's share first; /usr/share only once.
        {"/opt/ag/bin/animal-globe",
         "",
         "/home/k",
         "",
         {"/opt/ag/share/animal-globe", "/opt/pack", "/home/k/.local/share/animal-globe",
          "/usr/local/share/animal-globe", "/usr/share/animal-globe"}},
        {"/usr/bin/animal-globe",
         "/x/data",
         "/home/k",
         "/a:relative/b::/usr/share/",
         {"/usr/share/animal-globe", "/pack", "/x/data/animal-globe", "/a/animal-globe"}},
        // The build tree: <build>/src/app/animal-globe next to <build>/pack.
        {"/w/build/dev/src/app/animal-globe",
         "",
         "",
         "/usr/share",
         {"/w/build/dev/src/share/animal-globe", "/w/build/dev/pack", "/usr/share/animal-globe"}},
        // No program path (no /proc): only the XDG folders.
        {"", "", "/root", "/usr/share", {"/root/.local/share/animal-globe", "/usr/share/animal-globe"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::packCandidates(c.program, c.dataHome, c.home, c.dataDirs), c.expected) << c.program;
    }
}

TEST(PackLocation, TheFirstFolderWithAManifestWinsAndEveryPlaceTriedIsListed) {
    const testutil::TempDir temp;
    const fs::path& dir = temp.path();
    fs::create_directories(dir / "empty");
    fs::create_directories(dir / "second");
    fs::create_directories(dir / "third");
    // The unnamed stream closes at the end of the statement, so the manifest is on disk before the
    // search runs.
    std::ofstream(dir / "second" / "animals.tsv") << "index\n";
    std::ofstream(dir / "third" / "animals.tsv") << "index\n";
    const Strings candidates = {(dir / "missing").string(), (dir / "empty").string(),
                                (dir / "second").string(), (dir / "third").string()};

    const app::PackSearch found = app::findPack(candidates);
    EXPECT_EQ(found.found, (dir / "second").string());
    // Three of the four candidates: the winner itself is listed, and "third" is not, though it has
    // a manifest too.
    EXPECT_EQ(found.lookedIn, Strings(candidates.begin(), candidates.begin() + 3));

    const app::PackSearch none = app::findPack({candidates[0], candidates[1]});
    EXPECT_EQ(none.found, "");
    EXPECT_EQ(none.lookedIn, Strings(candidates.begin(), candidates.begin() + 2));
}

TEST(PackLocation, TheProgramKnowsItsOwnPath) {
    const std::string self = app::programPath();
    ASSERT_FALSE(self.empty());
    // Compares the files themselves and not the path texts, because /proc/self/exe is a link.
    EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe"));
}

}  // namespace

namespace {

TEST(PackLocation, TranslationsAreBesideThePackElseBesideTheProgram) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("globe-locale-location-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto catalog = [](const fs::path& locale, const char* code) {
        fs::create_directories(locale / code / "LC_MESSAGES");
        // One byte is no real catalog; the lookup has to decide by the file being there.
        std::ofstream(locale / code / "LC_MESSAGES" / "animal-globe.mo") << "x";
    };
    // An installed prefix: share/animal-globe and share/locale side by side.
    fs::create_directories(dir / "usr" / "share" / "animal-globe");
    fs::create_directories(dir / "usr" / "share" / "locale" / "fr" / "LC_MESSAGES");  // another app's only
    catalog(dir / "usr" / "share" / "locale", "de");
    // The usr/bin folder is never created, so the prefix must come from the path text alone.
    const std::string program = (dir / "usr" / "bin" / "animal-globe").string();
    EXPECT_EQ(
        app::findLocaleFolder((dir / "usr" / "share" / "animal-globe").string(), program, "animal-globe"),
        (dir / "usr" / "share" / "locale").string());
    // A pack given with --data elsewhere: the program's own prefix still has them.
    EXPECT_EQ(app::findLocaleFolder((dir / "elsewhere" / "pack").string(), program, "animal-globe"),
              (dir / "usr" / "share" / "locale").string());
    // Another domain's catalogs do not count.
    EXPECT_EQ(app::findLocaleFolder((dir / "elsewhere" / "pack").string(), program, "other-app"), "");
    // With no program path and no catalogs beside the pack, the answer is empty.
    EXPECT_EQ(app::findLocaleFolder((dir / "elsewhere" / "pack").string(), "", "animal-globe"), "");
    fs::remove_all(dir);
}

}  // namespace
