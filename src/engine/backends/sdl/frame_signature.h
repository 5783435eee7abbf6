// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 64-bit digest of everything a prepared frame would draw (matrices, colours,
// texture names, vertices). Two frames with the same digest put the same pixels
// on the screen, so the second need not be drawn at all. Values are fed field
// by field or as arrays of plain numbers: structure padding never reaches it.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine::gl {

class FrameSignature {
public:
    void addBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        while (size >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            mix(word);
            p += 8;
            size -= 8;
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, size);
        mix(tail ^ (std::uint64_t{size} << 56));
    }
    // Numbers and structures made only of 4-byte numbers (no padding inside).
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
        addBytes(&value, sizeof value);
    }
    template <class T>
    void addArray(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
        mix(values.size());
        if (!values.empty()) addBytes(values.data(), values.size() * sizeof(T));
    }
    std::uint64_t value() const { return hash_ ^ (hash_ >> 29); }

private:
    void mix(std::uint64_t word) {
        hash_ ^= word * 0x9e3779b97f4a7c15ull;
        hash_ = std::rotl(hash_, 27) * 0xbf58476d1ce4e5b9ull + 0x94d049bb133111ebull;
    }
    std::uint64_t hash_ = 0x2545f4914f6cdd1dull;
};

}  // namespace engine::gl
