// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/finding/found_set.h"

namespace finding {

FoundSet::FoundSet(engine::PreferenceStore* store, std::vector<std::string> keys)
    : store_(store),
      keys_(std::move(keys)),
      stored_(store ? decode(store->getString(kStoreKey)) : std::set<std::string>{}) {}

const std::string* FoundSet::keyOf(data::AnimalId animal) const {
    if (animal.index < 0 || static_cast<size_t>(animal.index) >= keys_.size()) return nullptr;
    return &keys_[static_cast<size_t>(animal.index)];
}

bool FoundSet::has(data::AnimalId animal) const {
    const std::string* key = keyOf(animal);
    return key && stored_.count(*key) > 0;
}

bool FoundSet::add(data::AnimalId animal) {
    const std::string* key = keyOf(animal);
    if (!key || key->empty() || stored_.count(*key)) return false;
    stored_.insert(*key);
    if (store_) store_->setValues({{std::string(kStoreKey), engine::PreferenceValue(encode(stored_))}});
    return true;
}

std::vector<data::AnimalId> FoundSet::found() const {
    std::vector<data::AnimalId> animals;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (stored_.count(keys_[i])) animals.push_back(data::AnimalId{static_cast<int>(i)});
    return animals;
}

std::string FoundSet::encode(const std::set<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) {
        if (!text.empty()) text += '\n';
        text += key;
    }
    return text;
}

std::set<std::string> FoundSet::decode(std::string_view text) {
    std::set<std::string> keys;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) keys.emplace(text.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

}  // namespace finding
