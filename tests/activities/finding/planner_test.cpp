// SPDX-License-Identifier: GPL-3.0-or-later
// What the planner asks: the familiar and the visible first, later anywhere.

#include <gtest/gtest.h>

#include <set>

#include "activities/finding/planner.h"

using finding::Planner;

namespace {

// 100 animals: the first 15 wild, then the farm and home ones spread among many wild ones.
std::vector<std::string> catalogue() {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("Wild " + std::to_string(i));
    const char* familiar[] = {"Cow", "Pig", "Sheep", "Horse", "Chicken", "Cat", "Dog", "Rabbit"};
    for (int i = 0; i < 8; ++i) keys[static_cast<size_t>(20 + 10 * i)] = familiar[i];
    return keys;
}

std::vector<data::AnimalId> ids(std::initializer_list<int> numbers) {
    std::vector<data::AnimalId> out;
    for (int n : numbers) out.push_back({n});
    return out;
}

TEST(PlannerTest, EarlyRoundsAskTheVisibleAndTheFamiliarFirstLaterRoundsAnywhere) {
    const auto keys = catalogue();
    // The child sees three familiar animals (20, 30, 40) and ten wild ones.
    const auto visible = ids({20, 30, 40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::set<int> lateAnimals;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Planner planner(seed, keys);
        const auto first = planner.nextRound(visible);
        ASSERT_EQ(first.size(), 5u);
        const std::set<int> round1 = {first[0].index, first[1].index, first[2].index, first[3].index,
                                      first[4].index};
        // The three seen familiar ones, then two more that are seen.
        for (int animal : {20, 30, 40}) EXPECT_TRUE(round1.count(animal)) << animal;
        for (int animal : round1)
            EXPECT_TRUE(animal <= 10 || animal == 20 || animal == 30 || animal == 40) << animal;

        // The second round: seen ones remain (ten seen, five asked), so still only seen ones.
        for (const auto a : planner.nextRound(visible)) EXPECT_LE(a.index, 40) << a.index;
        // Later rounds: anywhere, not the last round again.
        const auto second = planner.nextRound(visible);
        const auto third = planner.nextRound(visible);
        for (const auto a : third)
            EXPECT_TRUE(std::none_of(second.begin(), second.end(), [&](auto b) { return a == b; }));
        for (const auto a : second) lateAnimals.insert(a.index);
        for (const auto a : third) lateAnimals.insert(a.index);
    }
    EXPECT_TRUE(std::any_of(lateAnimals.begin(), lateAnimals.end(), [](int a) { return a > 40; }))
        << "later rounds reach the animals nobody saw";

    // Nothing seen: the familiar ones come first.
    Planner blind(5, keys);
    for (const auto a : blind.nextRound({})) EXPECT_TRUE(blind.familiar(a)) << a.index;
}

TEST(PlannerTest, AMissedAnimalComesBackTwoRoundsLaterMixedIn) {
    const auto keys = catalogue();
    std::set<size_t> positions;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Planner planner(seed, keys);
        const auto first = planner.nextRound({});
        planner.missed(first[2]);
        planner.missed(first[4]);
        planner.nextRound({});
        const auto third = planner.nextRound({});
        for (const auto missed : {first[2], first[4]}) {
            const auto at = std::find(third.begin(), third.end(), missed);
            ASSERT_NE(at, third.end()) << "seed " << seed << " animal " << missed.index;
            positions.insert(static_cast<size_t>(at - third.begin()));
        }
    }
    EXPECT_GT(positions.size(), 2u) << "the returning animals are not always asked first";
}

TEST(PlannerTest, OneRoundNeverAsksTheSameAnimalTwiceNorTwoCardsOfOneAnimal) {
    std::vector<std::string> keys = {"Elephant", "Elephant", "Cow", "Cat", "Dog", "Lion"};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Planner planner(seed, keys);
        for (int r = 0; r < 4; ++r) {
            std::set<std::string> asked;
            const auto round = planner.nextRound(ids({0, 1, 2}));
            EXPECT_EQ(round.size(), 5u);
            for (const auto a : round) EXPECT_TRUE(asked.insert(keys[static_cast<size_t>(a.index)]).second);
        }
    }
    // A catalogue smaller than a round gives what it has.
    Planner tiny(1, {"Cow", "Cat"});
    EXPECT_EQ(tiny.nextRound({}).size(), 2u);
}

}  // namespace
