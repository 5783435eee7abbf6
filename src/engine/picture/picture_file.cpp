// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/picture/picture_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Stores a picture with its whole mipmap chain in one file and reads it back with a check on each
// level. The layout is the magic, version, width, height and level count, then one checksum per
// level, then the RGBA rows of the levels from largest to smallest. Level sizes are not stored:
// writer and reader both rely on the halving rule in levelCount. streamPreparedPicture does the
// reading, handing rows to a sink piece by piece, and readPreparedPicture is a sink on top of it
// that collects them in memory.
constexpr std::array<char, 4> kMagic = {'A', 'G', 'P', 'X'};
constexpr std::uint32_t kVersion = 1;
// Larger pictures are refused rather than filling memory.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325ull;
// Rows are read in pieces of about this size, so that a large picture never
// needs to be whole in memory.
constexpr std::size_t kPieceBytes = 1u << 20;

// FNV-1a over 64-bit words, carried on from `h`: cheap next to reading the
// bytes, and it tells a damaged level from a good one. Pieces of a level give
// the level's sum as long as every piece but the last is a multiple of 8 bytes.
std::uint64_t checksum(std::uint64_t h, const std::uint8_t* bytes, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        // memcpy reads the word wherever it lies, as the bytes need not be aligned for a 64-bit
        // access.
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
    }
    // Leftover bytes are mixed in one at a time. This is why a piece with such a tail may only
    // come last: in the middle it would give a different sum from the same bytes taken as words.
    for (; i < n; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    return h;
}

std::uint64_t checksum(const std::vector<std::uint8_t>& bytes) {
    return checksum(kChecksumStart, bytes.data(), bytes.size());
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Lowest byte first on every machine: 0x01020304 is written as 04 03 02 01. getU32 rebuilds it in
// the same order.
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

// Halves both sides, rounding down but not below 1, until the picture is 1x1: 5x3, 2x1, 1x1 makes
// 3 levels.
int levelCount(int width, int height) {
    int levels = 1;
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++levels;
    }
    return levels;
}

// Leaves the stream at the first checksum. The size is already filled in when the level count
// turns out wrong, so callers must go by the return value.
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
    // Checked before the casts to int and before anything is sized from these values. The limit
    // also keeps the chain to at most 15 levels.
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

// Only the first level's pixels are validated here. The caller must supply each further level at
// half the size of the one before, rounded down and at least 1, because the reader works out the
// sizes that way.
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
    // All checksums precede the pixels, so a reader knows a level's expected sum before its first
    // row arrives.
    for (const Pixels& level : levels) putU64(out, checksum(level.rgba));
    for (const Pixels& level : levels)
        out.append(reinterpret_cast<const char*>(level.rgba.data()), level.rgba.size());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Flushing here brings out a write error that would otherwise stay hidden in the stream's
    // buffer until the file closes.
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

// The sink may already have received rows when this returns false, so its user must discard them
// on failure.
bool streamPreparedPicture(const std::string& path, const RowSink& sink, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + path);
        return false;
    }
    PreparedSize size;
    int count = 0;
    if (!readHeader(in, path, &size, &count, error)) return false;
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(count));
    for (std::uint64_t& sum : sums)
        if (!getU64(in, &sum)) {
            setError(error, path + ": cut short in its header");
            return false;
        }
    std::vector<std::uint8_t> piece;
    int w = size.width, h = size.height;
    for (int i = 0; i < count; ++i) {
        const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
        // Whole rows, an even number of them where a row is not a multiple of 8 bytes.
        int rows = static_cast<int>(std::max<std::size_t>(1, kPieceBytes / rowBytes));
        // A row is a multiple of 4 bytes, so two rows are a multiple of 8, as checksum needs
        // between pieces. At width 3 a row has 12 bytes and 87381 rows fit; rounding down to 87380
        // gives 1048560 bytes, which 8 divides.
        if (rowBytes % 8 != 0 && rows > 1) rows &= ~1;
        std::uint64_t sum = kChecksumStart;
        for (int y = 0; y < h; y += rows) {
            const int n = std::min(rows, h - y);
            piece.resize(rowBytes * static_cast<std::size_t>(n));
            if (!in.read(reinterpret_cast<char*>(piece.data()), static_cast<std::streamsize>(piece.size()))) {
                setError(error, path + ": cut short in level " + std::to_string(i));
                return false;
            }
            sum = checksum(sum, piece.data(), piece.size());
            const bool last = y + n >= h;
            // The sum is complete only with the last piece, so a damaged level is noticed before
            // that piece is handed on but after its earlier ones were.
            if (last && sum != sums[static_cast<std::size_t>(i)]) {
                setError(error, path + ": level " + std::to_string(i) + " is damaged");
                return false;
            }
            // The buffer is reused for the next piece: a sink must copy what it wants to keep.
            sink(i, w, h, y, n, piece.data());
        }
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return true;
}

bool readPreparedPicture(const std::string& path, std::vector<Pixels>* levels, std::string* error) {
    levels->clear();
    const bool ok = streamPreparedPicture(
        path,
        [levels](int level, int width, int height, int y, int rows, const std::uint8_t* data) {
            // Row 0 marks the first piece of a level. Levels arrive in order, so the entry added
            // here has the index `level`.
            if (y == 0) levels->push_back({width, height, {}});
            Pixels& p = (*levels)[static_cast<std::size_t>(level)];
            if (y == 0)
                p.rgba.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
            p.rgba.insert(p.rgba.end(), data, data + static_cast<std::size_t>(width) * rows * 4);
        },
        error);
    // Drops the levels gathered before the failure, so that the caller gets either the whole chain
    // or nothing.
    if (!ok) levels->clear();
    return ok;
}

}  // namespace engine
