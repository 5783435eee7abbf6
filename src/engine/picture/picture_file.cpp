#include "engine/picture/picture_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr std::array<char, 4> kMagic = {'A', 'G', 'P', 'X'};
constexpr std::uint32_t kVersion = 1;
// Larger pictures are refused rather than filling memory.
constexpr std::uint32_t kMaxSide = 16384;
// FNV-1a over 64-bit words: cheap next to reading the bytes, and it tells a
// damaged level from a good one.
std::uint64_t checksum(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
    }
    for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    return h;
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

void putU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

bool getU32(std::istream& in, std::uint32_t* v) {
    std::array<unsigned char, 4> b{};
    if (!in.read(reinterpret_cast<char*>(b.data()), 4)) return false;
    *v = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return true;
}

bool getU64(std::istream& in, std::uint64_t* v) {
    std::uint32_t low = 0, high = 0;
    if (!getU32(in, &low) || !getU32(in, &high)) return false;
    *v = static_cast<std::uint64_t>(high) << 32 | low;
    return true;
}

int levelCount(int width, int height) {
    int levels = 1;
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++levels;
    }
    return levels;
}

bool readHeader(std::istream& in, const std::string& path, PreparedSize* size, int* levels,
                std::string* error) {
    std::array<char, 4> magic{};
    std::uint32_t version = 0, width = 0, height = 0, count = 0;
    if (!in.read(magic.data(), 4) || magic != kMagic || !getU32(in, &version) || !getU32(in, &width) ||
        !getU32(in, &height) || !getU32(in, &count)) {
        setError(error, path + ": not a prepared picture");
        return false;
    }
    if (version != kVersion) {
        setError(error, path + ": prepared picture of version " + std::to_string(version) + ", not " +
                            std::to_string(kVersion));
        return false;
    }
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        setError(error,
                 path + ": a prepared picture of " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    size->width = static_cast<int>(width);
    size->height = static_cast<int>(height);
    *levels = levelCount(size->width, size->height);
    if (count != static_cast<std::uint32_t>(*levels)) {
        setError(error,
                 path + ": " + std::to_string(count) + " levels instead of " + std::to_string(*levels));
        return false;
    }
    return true;
}

}  // namespace

bool writePreparedPicture(const std::string& path, const std::vector<Pixels>& levels, std::string* error) {
    if (levels.empty() || !hasValidPixels(levels[0]) ||
        static_cast<int>(levels.size()) != levelCount(levels[0].width, levels[0].height)) {
        setError(error, path + ": not a whole mipmap chain");
        return false;
    }
    std::string out(kMagic.begin(), kMagic.end());
    putU32(out, kVersion);
    putU32(out, static_cast<std::uint32_t>(levels[0].width));
    putU32(out, static_cast<std::uint32_t>(levels[0].height));
    putU32(out, static_cast<std::uint32_t>(levels.size()));
    for (const Pixels& level : levels) putU64(out, checksum(level.rgba));
    for (const Pixels& level : levels) out.append(reinterpret_cast<const char*>(level.rgba.data()), level.rgba.size());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
        setError(error, "cannot write " + path);
        return false;
    }
    return true;
}

bool readPreparedSize(const std::string& path, PreparedSize* size, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + path);
        return false;
    }
    int levels = 0;
    return readHeader(in, path, size, &levels, error);
}

bool readPreparedPicture(const std::string& path, std::vector<Pixels>* levels, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + path);
        return false;
    }
    PreparedSize size;
    int count = 0;
    if (!readHeader(in, path, &size, &count, error)) return false;
    levels->clear();
    levels->reserve(static_cast<std::size_t>(count));
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(count));
    for (std::uint64_t& sum : sums)
        if (!getU64(in, &sum)) {
            setError(error, path + ": cut short in its header");
            return false;
        }
    int w = size.width, h = size.height;
    for (int i = 0; i < count; ++i) {
        const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        Pixels level{w, h, std::vector<std::uint8_t>(bytes)};
        if (!in.read(reinterpret_cast<char*>(level.rgba.data()), static_cast<std::streamsize>(bytes))) {
            setError(error, path + ": cut short in level " + std::to_string(i));
            return false;
        }
        if (checksum(level.rgba) != sums[static_cast<std::size_t>(i)]) {
            setError(error, path + ": level " + std::to_string(i) + " is damaged");
            return false;
        }
        levels->push_back(std::move(level));
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return true;
}

}  // namespace engine
