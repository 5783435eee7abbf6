// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The animals the child has found, for the sticker page. Kept in the
// preference store beside the language choice, under one text key that lists
// the found animals' keys (not their indices, so a new animal shifts nothing).
// Every change is saved at once in one replacement of the store's file, so a
// kill during the save leaves the set as it was stored before or as it is now.
// Keys stored by another version of the catalogue that this one lacks are kept.
// Nothing of it leaves the device.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ids.h"
#include "engine/services/preferences.h"

namespace finding {

class FoundSet {
public:
    static constexpr std::string_view kStoreKey = "foundAnimals";

    // Reads the stored set. keys: each animal's key, by animal index.
    FoundSet(engine::PreferenceStore& store, std::vector<std::string> keys)
        : FoundSet(&store, std::move(keys)) {}
    // Without a store (a device that has none) the set lasts as long as the run.
    FoundSet(engine::PreferenceStore* store, std::vector<std::string> keys);

    bool has(data::AnimalId animal) const;
    // Records the animal as found and saves; false when it was found already
    // (nothing is written then).
    bool add(data::AnimalId animal);
    // The found animals of this catalogue, by index (animals that share a key are found together).
    std::vector<data::AnimalId> found() const;
    size_t size() const { return found().size(); }

    // The stored form: the keys in sorted order, one per line.
    static std::string encode(const std::set<std::string>& keys);
    static std::set<std::string> decode(std::string_view text);

private:
    const std::string* keyOf(data::AnimalId animal) const;

    engine::PreferenceStore* store_;
    std::vector<std::string> keys_;
    std::set<std::string> stored_;
};

}  // namespace finding
