// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Least-recently-used cache of laid-out blocks, keyed by text, size and width
// (internal). The GUI lays out the same few dozen texts in every pass.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/layout.h"

namespace engine::text {

class LayoutCache {
public:
    static constexpr std::size_t kDefaultCapacity = 512;

    explicit LayoutCache(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // The cached block, or null; a hit becomes the most recently used entry.
    const TextBlock* find(std::string_view text, int pixelSize, float maxWidth);
    // Stores a block, dropping the least recently used one when full. The
    // reference stays valid until the next insert.
    const TextBlock& insert(std::string_view text, int pixelSize, float maxWidth, TextBlock block);

    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        std::uint32_t widthBits;  // maxWidth's bits; every width <= 0 is stored as 0
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        TextBlock block;
    };

    static Key makeKey(std::string_view text, int pixelSize, float maxWidth);

    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine::text
