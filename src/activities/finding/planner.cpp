// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/finding/planner.h"

#include <algorithm>
#include <set>

#include "activities/finding/familiar.h"

namespace finding {

uint64_t Random::next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Random::below(uint64_t n) {
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t value = next();
    while (value >= limit) value = next();
    return value % n;
}

Planner::Planner(uint64_t seed, std::vector<std::string> keys)
    : random_(seed), keys_(std::move(keys)), familiar_(keys_.size(), false) {
    const auto known = familiarKeys();
    for (size_t i = 0; i < keys_.size(); ++i)
        familiar_[i] = std::find(known.begin(), known.end(), keys_[i]) != known.end();
}

bool Planner::valid(data::AnimalId animal) const {
    return animal.index >= 0 && static_cast<size_t>(animal.index) < keys_.size();
}

bool Planner::familiar(data::AnimalId animal) const {
    return valid(animal) && familiar_[static_cast<size_t>(animal.index)];
}

void Planner::missed(data::AnimalId animal) {
    if (!valid(animal)) return;
    const int due = round_ + kReturnAfter;
    const auto [it, inserted] = due_.emplace(animal.index, due);
    if (!inserted) it->second = std::min(it->second, due);
}

std::vector<data::AnimalId> Planner::nextRound(const std::vector<data::AnimalId>& visible) {
    ++round_;
    std::vector<data::AnimalId> round;
    std::set<std::string> keysTaken;
    const auto take = [&](data::AnimalId animal) {
        if (round.size() >= static_cast<size_t>(kRoundSize) || !valid(animal)) return;
        const std::string& key = keys_[static_cast<size_t>(animal.index)];
        if (!keysTaken.insert(key).second) return;
        round.push_back(animal);
    };

    // Missed animals whose time has come, the longest due first.
    std::vector<std::pair<int, int>> due;  // (round, animal)
    for (const auto& [animal, when] : due_)
        if (when <= round_) due.emplace_back(when, animal);
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) take(data::AnimalId{entry.second});

    std::set<int> seen;
    for (const data::AnimalId animal : visible)
        if (valid(animal)) seen.insert(animal.index);
    std::set<int> lastRound;
    for (const data::AnimalId animal : last_) lastRound.insert(animal.index);

    // Tiers of preference; each tier is shuffled and the tiers are taken in
    // order. Early rounds: seen and familiar, seen, familiar, the rest; later
    // rounds: anywhere. What the last round asked comes last in either.
    const bool early = round_ <= kEarlyRounds;
    std::vector<std::vector<data::AnimalId>> tiers(early ? 5 : 2);
    for (int i = 0; i < static_cast<int>(keys_.size()); ++i) {
        size_t tier = 0;
        if (lastRound.count(i)) {
            tier = tiers.size() - 1;
        } else if (early) {
            const bool sees = seen.count(i) > 0;
            const bool knows = familiar_[static_cast<size_t>(i)];
            tier = sees && knows ? 0 : sees ? 1 : knows ? 2 : 3;
        }
        tiers[tier].push_back(data::AnimalId{i});
    }
    for (auto& tier : tiers) {
        random_.shuffle(tier);
        for (const data::AnimalId animal : tier) take(animal);
    }

    // The returning animals are mixed in, not always asked first.
    random_.shuffle(round);
    for (const data::AnimalId animal : round) due_.erase(animal.index);
    last_ = round;
    return round;
}

}  // namespace finding
