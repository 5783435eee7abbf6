// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/layout_cache.h"

#include <bit>
#include <cassert>
#include <functional>

namespace engine::text {

// Packs the size above the width bits and mixes them into the text's hash; a collision costs only
// time, since keys are compared field by field.
std::size_t LayoutCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>{}(key.text);
    h ^= std::hash<std::uint64_t>{}(
             (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.pixelSize)) << 32) | key.widthBits) +
         0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

// Widths of zero or less share one key, so unwrapped layouts of a text share an entry; positive
// widths must match bit for bit.
LayoutCache::Key LayoutCache::makeKey(std::string_view text, int pixelSize, float maxWidth) {
    const float width = maxWidth > 0 ? maxWidth : 0.0f;
    return Key{std::string(text), pixelSize, std::bit_cast<std::uint32_t>(width)};
}

const TextBlock* LayoutCache::find(std::string_view text, int pixelSize, float maxWidth) {
    const auto found = index_.find(makeKey(text, pixelSize, maxWidth));
    if (found == index_.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterators in `index_` stay valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->block;
}

const TextBlock& LayoutCache::insert(std::string_view text, int pixelSize, float maxWidth, TextBlock block) {
    Key key = makeKey(text, pixelSize, maxWidth);
    const auto found = index_.find(key);
    if (found != index_.end()) {
        found->second->block = std::move(block);
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->block;
    }
    if (capacity_ > 0 && entries_.size() >= capacity_) {
        // The index entry goes first, because its key is read from the node that pop_back
        // destroys.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    // The key is copied here and moved only afterwards, so both list and index hold it.
    entries_.push_front(Entry{key, std::move(block)});
    index_.emplace(std::move(key), entries_.begin());
    assert(index_.size() == entries_.size());
    return entries_.front().block;
}

}  // namespace engine::text
