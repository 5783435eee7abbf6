// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chooses the animals of each round. The first rounds ask animals on the side
// of the globe the child is looking at, and the familiar ones (farm and home)
// first; later rounds ask anywhere. An animal that was missed comes back two
// rounds later, so it is asked again after a pause (spaced retrieval). Every
// choice comes from the seed: the same seed and the same answers give the
// same rounds on every machine.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/ids.h"

namespace finding {

// A small deterministic random source (std's distributions differ between
// libraries, which would make a seed mean different rounds on different machines).
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // Uniform in [0, n); n > 0.
    uint64_t below(uint64_t n);
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
    }

private:
    uint64_t state_;
};

class Planner {
public:
    static constexpr int kRoundSize = 5;
    // Rounds 1 and 2 prefer what the child sees and knows.
    static constexpr int kEarlyRounds = 2;
    // A missed animal is asked again this many rounds after the one it was missed in.
    static constexpr int kReturnAfter = 2;

    // keys: each animal's key, by animal index. Animals that share a key (the
    // same animal twice on the globe) are never asked in one round together.
    Planner(uint64_t seed, std::vector<std::string> keys);

    // The animals of the next round, in the order they are asked: kRoundSize
    // different animals (fewer only when the catalogue holds fewer).
    // visible: the animals whose cards the child sees now.
    std::vector<data::AnimalId> nextRound(const std::vector<data::AnimalId>& visible);
    // The animal was missed (tapped wrong at least once) in the round last planned.
    void missed(data::AnimalId animal);

    int roundsPlanned() const { return round_; }
    bool familiar(data::AnimalId animal) const;

private:
    bool valid(data::AnimalId animal) const;

    Random random_;
    std::vector<std::string> keys_;
    std::vector<bool> familiar_;
    int round_ = 0;
    std::map<int, int> due_;  // animal index -> the round it must be asked in (at the latest)
    std::vector<data::AnimalId> last_;
};

}  // namespace finding
