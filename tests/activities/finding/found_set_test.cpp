// SPDX-License-Identifier: GPL-3.0-or-later
// The found animals in the preference store: by key, beside the language
// choice, and whole after a kill during their save.

#include <gtest/gtest.h>

#include <csignal>

#include "activities/finding/found_set.h"
#include "engine/services/log.h"
#include "support/temp_dir.h"

using finding::FoundSet;

namespace {

const std::vector<std::string> kKeys = {"Cow", "Lion", "Cat", "Dog", "Owl"};

class FoundSetTest : public ::testing::Test {
protected:
    FoundSetTest() { captured.attach(log); }
    testutil::TempDir temp;
    engine::Log log;
    engine::CapturedLog captured;
};

TEST_F(FoundSetTest, AKillDuringTheSaveLosesNothingStoredBefore) {
    {
        engine::PreferenceStore store(temp.path(), log);
        store.setValues({{"localeNumber", 5}, {"locale", std::string("it/")}});
        FoundSet found(store, kKeys);
        EXPECT_TRUE(found.add({0}));
        EXPECT_TRUE(found.add({2}));
        EXPECT_FALSE(found.add({2})) << "found already";
    }
    EXPECT_EXIT(
        {
            engine::PreferenceStore store(temp.path(), log);
            FoundSet found(store, kKeys);
            store.setBeforeRenameHook([] { ::raise(SIGKILL); });
            found.add({3});
        },
        ::testing::KilledBySignal(SIGKILL), "");

    engine::PreferenceStore store(temp.path(), log);
    EXPECT_EQ(store.getInt("localeNumber"), 5);
    EXPECT_EQ(store.getString("locale"), "it/");
    FoundSet found(store, kKeys);
    EXPECT_EQ(found.found(), (std::vector<data::AnimalId>{{0}, {2}}));
    EXPECT_TRUE(captured.lines.empty());

    // The save that is not killed keeps the language too.
    EXPECT_TRUE(found.add({3}));
    engine::PreferenceStore reread(temp.path(), log);
    EXPECT_EQ(FoundSet(reread, kKeys).found(), (std::vector<data::AnimalId>{{0}, {2}, {3}}));
    EXPECT_EQ(reread.getString("locale"), "it/");
}

TEST_F(FoundSetTest, TheSetIsKeptByKeySoANewAnimalShiftsNothing) {
    {
        engine::PreferenceStore store(temp.path(), log);
        FoundSet found(store, kKeys);
        found.add({1});  // Lion
        found.add({4});  // Owl
    }
    // A later catalogue puts a new animal first and drops the owl.
    const std::vector<std::string> later = {"Yak", "Cow", "Lion", "Cat", "Dog"};
    engine::PreferenceStore store(temp.path(), log);
    FoundSet found(store, later);
    EXPECT_EQ(found.found(), (std::vector<data::AnimalId>{{2}}));
    EXPECT_FALSE(found.has({0}));
    found.add({0});
    // The owl is still in the store for a catalogue that has it.
    EXPECT_EQ(FoundSet::decode(store.getString(FoundSet::kStoreKey)),
              (std::set<std::string>{"Lion", "Owl", "Yak"}));
    EXPECT_TRUE(FoundSet(store, kKeys).has({4}));
}

TEST_F(FoundSetTest, TheStoredFormReadsBackWhateverTheFileHolds) {
    struct Case {
        std::string stored;
        std::set<std::string> keys;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"Cow", {"Cow"}},
        {"Cow\nPolar bear\n\nCow\n", {"Cow", "Polar bear"}},
    };
    for (const Case& c : cases) EXPECT_EQ(FoundSet::decode(c.stored), c.keys) << c.stored;
    EXPECT_EQ(FoundSet::encode({"Polar bear", "Cow"}), "Cow\nPolar bear");
    // An integer under the key (a damaged or foreign value) reads as nothing found.
    engine::PreferenceStore store(temp.path(), log);
    store.setInt(FoundSet::kStoreKey, 7);
    EXPECT_TRUE(FoundSet(store, kKeys).found().empty());
}

}  // namespace
