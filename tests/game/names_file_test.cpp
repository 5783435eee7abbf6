// SPDX-License-Identifier: GPL-3.0-or-later
// Names files: parsing one from its bytes, and the controller's loader that
// looks in the user's names folder and then in the data folder (a folder, a
// file URL or an HTTP server) and replaces a row whole or not at all.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "data/languages.h"
#include "data/names_table.h"
#include "game_world.h"
#include "local_http_server.h"
#include "names/names_import.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SystemLanguage;
using gametest::GameWorld;
using gametest::WorldOptions;

// A names file whose item i holds "<stem> i", with some items replaced. The
// items start on line 4, so item n (from 1) lies on line n + 3.
std::string namesFile(int items, const std::string& stem, const std::map<int, std::string>& replaced = {}) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n  <string-array name=\"animals\">\n";
    for (int i = 0; i < items; ++i) {
        const auto it = replaced.find(i);
        // A replacement goes in unescaped, so a case can plant markup, character references or
        // invalid bytes inside an item. Keys at or beyond `items` are never looked up.
        xml +=
            "    <item>" + (it != replaced.end() ? it->second : stem + " " + std::to_string(i)) + "</item>\n";
    }
    return xml + "  </string-array>\n</resources>\n";
}

// Binary mode keeps CRLF and odd bytes exactly as given. The temporary stream closes at the end of
// its statement, so the file is complete before the caller goes on to load it.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const std::string& cell(GameWorld& w, int locale, int animal) {
    return w.controller().names().table().at(static_cast<size_t>(locale * data::kAnimalCount + animal));
}

// Every row but `row` still holds what it held before.
void expectOtherRowsUnchanged(GameWorld& w, const std::vector<std::string>& before, int row) {
    for (int r = 0; r < data::kLocaleCount; ++r) {
        if (r == row) continue;
        for (int a = 0; a < data::kAnimalCount; ++a)
            ASSERT_EQ(cell(w, r, a), before[static_cast<size_t>(r * data::kAnimalCount + a)]) << "row " << r;
    }
}

// ---- Parsing ------------------------------------------------------------------------

TEST(ParseNamesFile, ReadsItemsInDocumentOrderWithDoubledBracesMadeSingle) {
    // One text gathers the forms that must be accepted: a byte order mark, CRLF, a comment, an
    // item nested in a group, inline tags whose text is kept, CDATA, and references that are
    // decoded. The blanks around Panda must survive, so names are not trimmed.
    const std::string text =
        "\xEF\xBB\xBF<animals>\r\n<!-- 0 Camel -->\r\n<item>Fuchs {{rot}}</item>\r\n"
        "<group><item>x }} y</item></group><item>Polar <b>bear</b></item>"
        "<item><![CDATA[Eis & Bär]]></item><item>  Panda </item><item>&#x5E7;&amp;</item>"
        "</animals>";
    const NamesFileParse parse = parseNamesFile(text);
    // The streamed message is evaluated only when the assertion fails, so `fault` is dereferenced
    // just when parsing gave one.
    ASSERT_TRUE(parse.ok()) << parse.fault->describe();
    EXPECT_EQ(parse.names, (std::vector<std::string>{"Fuchs {rot}", "x } y", "Polar bear", "Eis & Bär",
                                                     "  Panda ", "\u05E7&"}));
    // 101 is the largest count accepted, and the MoreThan101Items case below covers 102. The six
    // items above show that a shorter file parses as well.
    EXPECT_EQ(parseNamesFile(namesFile(101, "Tier")).names.size(), 101u);
}

// `line` and `item` count from 1, and 0 means that the fault is not tied to a line or an item.
// `says` need only occur somewhere in the fault's text.
struct FaultCase {
    const char* name;
    std::string text;
    int line;
    int item;
    const char* says;
};

// GoogleTest finds this operator through the argument's namespace and prints the case name in its
// messages; without it the parameter would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

class ParseNamesFileFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ParseNamesFileFault, NamesTheLineTheItemAndWhatIsWrong) {
    const FaultCase& c = GetParam();
    const NamesFileParse parse = parseNamesFile(c.text);
    // This has to be fatal, because the checks below dereference `fault`, which is there only when
    // parsing failed.
    ASSERT_FALSE(parse.ok());
    EXPECT_TRUE(parse.names.empty()) << "a faulty file gives no names at all";
    EXPECT_EQ(parse.fault->line, c.line) << parse.fault->describe();
    EXPECT_EQ(parse.fault->item, c.item) << parse.fault->describe();
    EXPECT_NE(parse.fault->what.find(c.says), std::string::npos) << parse.fault->describe();
}

// One character over the limit; the TooLong case expects the message to give the actual length,
// 65.
const std::string kLongName(kMaxNameCharacters + 1, 'a');

INSTANTIATE_TEST_SUITE_P(
    Faults, ParseNamesFileFault,
    ::testing::Values(
        FaultCase{"MoreThan101Items", namesFile(102, "Tier"), 105, 102, "more than 101 items"},
        FaultCase{"Placeholder", namesFile(101, "Tier", {{5, "Fuchs {0}"}}), 9, 6, "lone brace"},
        FaultCase{"LoneBrace", namesFile(3, "Tier", {{1, "a}b"}}), 5, 2, "lone brace"},
        FaultCase{"EmptyItem", namesFile(3, "Tier", {{2, " "}}), 6, 3, "empty"},
        FaultCase{"LineBreakInAName", namesFile(3, "Tier", {{0, "Pan\r\nda"}}), 4, 1, "line break"},
        FaultCase{"DeleteCharacter", namesFile(3, "Tier", {{1, "Pan\x7F"}}), 5, 2, "U+007F"},
        FaultCase{"C1Control", namesFile(3, "Tier", {{1, "Pan\xC2\x85"}}), 5, 2, "U+0085"},
        FaultCase{"ControlByReference", namesFile(3, "Tier", {{1, "Pan&#x1b;da"}}), 5, 2, "U+001B"},
        FaultCase{"NulByReference", namesFile(3, "Tier", {{2, "Pan&#0000;da"}}), 6, 0, "U+0000"},
        FaultCase{"OnlyInvisibleCharacters",
                  namesFile(3, "Tier", {{1, "\u200B\u00A0\u3000\u2060\u00AD\u3164\u2800"}}), 5, 2,
                  "only invisible"},
        FaultCase{"InvisibleByReference", namesFile(3, "Tier", {{1, "&#xA0;&#8203;"}}), 5, 2,
                  "only invisible"},
        FaultCase{"PrivateUse", namesFile(3, "Tier", {{1, "Pan\uE000da"}}), 5, 2,
                  "private-use character U+E000"},
        FaultCase{"Noncharacter", namesFile(3, "Tier", {{1, "Pan\uFDD0"}}), 5, 2, "noncharacter U+FDD0"},
        FaultCase{"NoncharacterByReference", namesFile(3, "Tier", {{1, "Pan&#xFFFF;"}}), 5, 2,
                  "noncharacter"},
        FaultCase{"OverflowingReference", namesFile(3, "Tier", {{1, "&#99999999999999999999;"}}), 5, 0,
                  "past U+10FFFF"},
        FaultCase{"WrappingReference", namesFile(3, "Tier", {{1, "&#x100000041;"}}), 5, 0, "past U+10FFFF"},
        FaultCase{"ReferenceWithoutDigits", namesFile(3, "Tier", {{1, "Pan&#x;"}}), 5, 0, "without digits"},
        FaultCase{"HtmlEntity", namesFile(3, "Tier", {{1, "Pan&nbsp;da"}}), 5, 0, "&nbsp;"},
        FaultCase{"RawControl", namesFile(3, "Tier", {{1, "Pan\x01"}}), 5, 0, "U+0001"},
        FaultCase{"TooLong", namesFile(3, "Tier", {{1, kLongName}}), 5, 2, "65 characters"},
        FaultCase{"InvalidUtf8", namesFile(3, "Tier", {{2, "B\xC3\x28r"}}), 6, 0, "invalid UTF-8"},
        FaultCase{"OverlongUtf8", namesFile(3, "Tier", {{1, "\xC0\xAF"}}), 5, 0, "invalid UTF-8"},
        FaultCase{"Surrogate", namesFile(3, "Tier", {{1, "\xED\xA0\x80"}}), 5, 0, "invalid UTF-8"},
        FaultCase{"MismatchedTag", "<a>\n<item>x</itm>\n</a>", 2, 0, "not well-formed XML"},
        FaultCase{"Unclosed", "<a>\n<item>x</item>", 2, 0, "not well-formed XML"},
        FaultCase{"TwoRoots", "<a><item>x</item></a>\n<b/>", 2, 0, "more than one root"},
        FaultCase{"NoItems", "<resources><string>x</string></resources>", 0, 0, "no <item>"},
        FaultCase{"NotXml", "", 0, 0, "not well-formed XML"},
        FaultCase{"ExternalEntity",
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
                  "<a><item>&x;</item></a>",
                  2, 0, "DOCTYPE"},
        FaultCase{"TooLarge", std::string(kMaxNamesFileBytes + 1, ' '), 0, 0, "larger than 1024 KiB"}),
    [](const ::testing::TestParamInfo<FaultCase>& test) { return std::string(test.param.name); });

TEST(ParseNamesFile, XmlsOwnEntitiesAndAnInvisibleCharacterInsideANameAreKept) {
    const NamesFileParse parse = parseNamesFile(
        namesFile(3, "Tier", {{0, "Cats &amp; Dogs"}, {1, "Pan&#xA0;da"}, {2, "<![CDATA[&nbsp;]]>x"}}));
    ASSERT_TRUE(parse.ok()) << parse.fault->describe();
    EXPECT_EQ(parse.names[0], "Cats & Dogs");
    EXPECT_EQ(parse.names[1], "Pan\u00A0da");
    EXPECT_EQ(parse.names[2], "&nbsp;x");
}

// Together with the TooLong case this pins the limit from both sides: exactly kMaxNameCharacters
// passes and one more fails.
TEST(ParseNamesFile, TheLongestNameAllowedIsTaken) {
    const std::string name(kMaxNameCharacters, 'a');
    const std::string thai = "\u0E2D\u0E39\u0E10";  // three characters, nine bytes
    const NamesFileParse parse = parseNamesFile(namesFile(2, "x", {{0, name}, {1, thai}}));
    ASSERT_TRUE(parse.ok()) << parse.fault->describe();
    EXPECT_EQ(parse.names[0], name);
}

TEST(ParseNamesFile, AFaultIsDescribedWithTheAnimalsKey) {
    // The extra parentheses keep the preprocessor from splitting the braced initialiser at its
    // commas. Item 6 is animal index 5, so its key can be added.
    EXPECT_EQ((NamesFileFault{9, 6, "a lone brace"}.describe()),
              "line 9, item 6 (animal 5, Hyrax): a lone brace");
    // Item 102 would be index 101, past the last animal at 100, so no key is given.
    EXPECT_EQ((NamesFileFault{105, 102, "more than 101 items"}.describe()),
              "line 105, item 102: more than 101 items");
    // A zero line and a zero item are left out of the text altogether.
    EXPECT_EQ((NamesFileFault{0, 0, "no <item> element"}.describe()), "no <item> element");
}

// A round trip: the exporter writes one file per language, and parsing each must give back the
// stored row, including any braces that had to be doubled in the file.
TEST(ParseNamesFile, EveryExportedFileReadsBackAsItsBuiltInRow) {
    testutil::TempDir dir;
    std::string error;
    ASSERT_TRUE(data::writeNamesFiles(dir.path(), &error, nullptr)) << error;
    const std::vector<std::string> stored = data::buildStoredNamesTable();
    for (const data::LocaleInfo& info : data::localeTable()) {
        // The prefix is joined without a separator, so it carries its own slash, as in "it/".
        const fs::path path = dir.path() / (std::string(info.folderPrefix) + "animals_list.xml");
        std::ifstream in(path, std::ios::binary);
        // The inner parentheses around the first iterator stop this from being read as a function
        // declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const NamesFileParse parse = parseNamesFile(bytes);
        ASSERT_TRUE(parse.ok()) << path << ": " << parse.fault->describe();
        // The row is chosen by the language's own number, not by its position in this loop.
        const auto row = stored.begin() + info.number * data::kAnimalCount;
        EXPECT_EQ(parse.names, std::vector<std::string>(row, row + data::kAnimalCount)) << path;
    }
}

// ---- The loader -----------------------------------------------------------------------

class NamesFile : public ::testing::Test {
protected:
    // The built-in table, which each scene starts from.
    const std::vector<std::string> before_ = game::AnimalNames().table();
};

TEST_F(NamesFile, AtStartTheUserFolderFillsTheSettledLanguagesRowFirstFoundWins) {
    WorldOptions o;
    o.language = SystemLanguage::German;
    GameWorld w(o);
    // An earlier run chose Italian, so the Italian file is loaded, not the German one.
    w.store->setInt("localeNumber", 5);
    w.store->setString("locale", "it/");
    writeFile(w.dir.path() / "names/it/animals_list.xml", namesFile(100, "Animale"));
    writeFile(w.dir.path() / "data/it/animals_list.xml", namesFile(101, "Pack"));
    writeFile(w.dir.path() / "names/de/animals_list.xml", namesFile(101, "Tier"));
    w.start();
    EXPECT_EQ(cell(w, 5, 0), "Animale 0");
    EXPECT_EQ(cell(w, 5, 99), "Animale 99");
    EXPECT_EQ(cell(w, 5, 100), before_[5 * 101 + 100]) << "a file of 100 items leaves index 100 alone";
    EXPECT_EQ(w.controller().getAnimalName(3), "Animale 3") << "the card's lookup sees the new row";
    expectOtherRowsUnchanged(w, before_, 5);
    EXPECT_TRUE(w.logLines(LogLevel::Error).empty());
}

TEST_F(NamesFile, WithoutAUserFileTheDataFolderServesAndEnglishLiesAtItsTop) {
    WorldOptions o;
    o.language = SystemLanguage::English;
    GameWorld w(o);
    writeFile(w.dir.path() / "data/animals_list.xml", namesFile(101, "Animal", {{3, "Fox {{red}}"}}));
    w.start();
    EXPECT_EQ(cell(w, 0, 3), "Fox {red}");
    EXPECT_EQ(cell(w, 0, 100), "Animal 100");
    expectOtherRowsUnchanged(w, before_, 0);
}

TEST_F(NamesFile, AChoiceInTheLanguageBoxLoadsThatLanguagesFileAtOnce) {
    GameWorld w;  // German
    w.start();
    writeFile(w.dir.path() / "names/ru/animals_list.xml", namesFile(101, "Зверь"));
    w.click({0.95f * 1920, 0.985f * 1080});  // the language button
    w.click({0.7f * 1920, 0.175f * 1080});   // русский
    ASSERT_EQ(w.view().localeNumber, 6);
    EXPECT_EQ(cell(w, 6, 0), "Зверь 0");
    expectOtherRowsUnchanged(w, before_, 6);
}

TEST_F(NamesFile, ABrokenFileLeavesTheRowAsItWasWithOneErrorLineAndNoFallback) {
    GameWorld w;  // German
    const fs::path broken = w.dir.path() / "names/de/animals_list.xml";
    writeFile(broken, namesFile(101, "Tier", {{5, "Fuchs {0}"}, {7, "Pan {"}}));
    writeFile(w.dir.path() / "data/de/animals_list.xml", namesFile(101, "Pack"));
    w.start();
    EXPECT_EQ(w.controller().names().table(), before_)
        << "nothing of the broken file and nothing of the next folder";
    EXPECT_EQ(
        w.logLines(LogLevel::Error),
        std::vector<std::string>{"Names file " + broken.string() +
                                 ": line 9, item 6 (animal 5, Hyrax): a lone brace (placeholders such as {0} "
                                 "are not allowed; write {{ and }} for braces); the German names stay as "
                                 "they were"});
}

TEST_F(NamesFile, AMissingFileLogsWhereItWasLookedForAndChangesNothing) {
    GameWorld w;
    w.start();
    EXPECT_EQ(w.logLines(LogLevel::Debug),
              (std::vector<std::string>{
                  "File: " + (w.dir.path() / "names/de/animals_list.xml").string() + " does not exists",
                  "File: " + (w.dir.path() / "data/de/animals_list.xml").string() + " does not exists"}));
    EXPECT_TRUE(w.logLines(LogLevel::Error).empty());
    EXPECT_EQ(w.controller().names().table(), before_);
}

TEST_F(NamesFile, AFileThatLeadsOutOfItsFolderIsNotRead) {
    GameWorld w;
    writeFile(w.dir.path() / "elsewhere/animals_list.xml", namesFile(101, "Tier"));
    fs::create_directories(w.dir.path() / "names");
    for (const auto& [link, target] : {std::pair{fs::path("names/de"), fs::path("elsewhere")},
                                       std::pair{fs::path("data/de"), fs::path("elsewhere")}}) {
        fs::create_directories((w.dir.path() / link).parent_path());
        fs::create_directory_symlink(w.dir.path() / target, w.dir.path() / link);
    }
    w.start();
    EXPECT_EQ(w.controller().names().table(), before_);
    const auto errors = w.logLines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("leads outside its folder"), std::string::npos) << errors[0];
}

// Runs frames until the controller's fetch routine has ended (or a generous limit).
void awaitFetch(GameWorld& w) {
    // Frames drive the routine, and the short sleep gives the transfer real time to progress. 5000
    // rounds of 2 ms allow at least ten seconds.
    for (int i = 0; i < 5000; ++i) {
        w.frame();
        if (w.view().namesFetchesRunning == 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Not fatal: the calling test still runs its own checks, which then show the state of the
    // table.
    ADD_FAILURE() << "the fetch did not finish";
}

TEST_F(NamesFile, FromAFileUrlTheSameRulesApply) {
    GameWorld w;
    w.start();
    writeFile(w.dir.path() / "data/de/animals_list.xml",
              namesFile(101, "Tier", {{3, "Fuchs {{rot}}"}, {96, "Polar <b>bear</b>"}}));
    w.setDataFolder("file://" + (w.dir.path() / "data").string());
    w.controller().readXml();
    EXPECT_EQ(cell(w, 1, 3), before_[1 * 101 + 3]) << "the URL way waits for its fetch";
    awaitFetch(w);
    EXPECT_EQ(cell(w, 1, 3), "Fuchs {rot}");
    EXPECT_EQ(cell(w, 1, 96), "Polar bear");
    EXPECT_EQ(cell(w, 1, 100), "Tier 100");
    expectOtherRowsUnchanged(w, before_, 1);

    writeFile(w.dir.path() / "data/de/animals_list.xml", namesFile(102, "Neu"));
    w.clearRecords();
    w.controller().readXml();
    awaitFetch(w);
    EXPECT_EQ(cell(w, 1, 0), "Tier 0") << "a file of 102 items changes nothing";
    ASSERT_EQ(w.logLines(LogLevel::Error).size(), 1u);
    EXPECT_NE(w.logLines(LogLevel::Error)[0].find("line 105, item 102: more than 101 items"),
              std::string::npos);
}

TEST_F(NamesFile, FromAnHttpServer) {
    gametest::LocalHttpServer server({{"/pack/it/animals_list.xml", namesFile(101, "Animale")}});
    ASSERT_TRUE(server.running());
    WorldOptions o;
    o.language = SystemLanguage::Italian;
    GameWorld w(o);
    w.setDataFolder(server.url() + "/pack/");
    w.start();
    awaitFetch(w);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(cell(w, 5, 0), "Animale 0");
    EXPECT_EQ(cell(w, 5, 100), "Animale 100");
    expectOtherRowsUnchanged(w, before_, 5);
}

TEST_F(NamesFile, AMissingUrlIsNoErrorAndAFailedFetchIsOne) {
    gametest::LocalHttpServer server({});
    ASSERT_TRUE(server.running());
    GameWorld w;
    w.start();
    for (const std::string& folder :
         {server.url() + "/missing", "file://" + (w.dir.path() / "no-such-folder").string()}) {
        w.clearRecords();
        w.setDataFolder(folder);
        w.controller().readXml();
        awaitFetch(w);
        EXPECT_EQ(w.controller().names().table(), before_) << folder;
        EXPECT_TRUE(w.logLines(LogLevel::Error).empty()) << folder;
        EXPECT_EQ(w.logLines(LogLevel::Debug).back(),
                  "File: " + folder + "/de/animals_list.xml does not exists");
    }
    w.clearRecords();
    w.setDataFolder("http://127.0.0.1:1");  // nothing listens there
    w.controller().readXml();
    awaitFetch(w);
    EXPECT_EQ(w.controller().names().table(), before_);
    ASSERT_EQ(w.logLines(LogLevel::Error).size(), 1u);
    EXPECT_NE(w.logLines(LogLevel::Error)[0].find("could not be fetched"), std::string::npos);
}

TEST_F(NamesFile, AFetchedFileFillsTheRowItWasFetchedFor) {
    gametest::LocalHttpServer server({{"/de/animals_list.xml", namesFile(101, "Name")}});
    ASSERT_TRUE(server.running());
    GameWorld w;  // German
    w.start();
    w.setDataFolder(server.url());
    server.hold();
    w.controller().readXml();
    // Russian is chosen while the fetch is under way.
    w.click({0.95f * 1920, 0.985f * 1080});
    w.click({0.7f * 1920, 0.175f * 1080});
    ASSERT_EQ(w.view().localeNumber, 6);
    server.release();
    awaitFetch(w);
    EXPECT_EQ(cell(w, 1, 0), "Name 0") << "the German file fills the German row";
    EXPECT_EQ(cell(w, 6, 0), before_[6 * 101]);
    expectOtherRowsUnchanged(w, before_, 1);
}

}  // namespace
