// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

namespace engine {

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

struct Expected {
    std::mutex mutex;
    std::map<std::string, std::uint32_t> byPath;
    std::set<std::string> checked;  // listed files found whole
};

Expected& expected() {
    static Expected e;
    return e;
}

std::string normal(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

// False (with the reason) when the path is listed and the bytes differ.
bool matchesList(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    Expected& e = expected();
    std::uint32_t want = 0;
    {
        std::lock_guard lock(e.mutex);
        if (e.byPath.empty()) return true;
        const auto it = e.byPath.find(normal(path));
        if (it == e.byPath.end()) return true;
        want = it->second;
    }
    if (crc32(bytes) == want) return true;
    setError(error, path + " is damaged (its checksum differs from the pack's checksums.tsv)");
    return false;
}

template <typename Buffer>
bool readInto(const std::string& path, std::size_t maxBytes, Buffer& out, std::string* error) {
    out.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        setError(error, "cannot open " + path + " (" + std::strerror(errno) + ")");
        return false;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        setError(error, "cannot read " + path + " (" + std::strerror(errno) + ")");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        setError(error, "cannot read " + path + " (not a regular file)");
        return false;
    }
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        setError(error, "cannot read " + path + " (larger than " + std::to_string(maxBytes) + " bytes)");
        return false;
    }
    // A regular file never blocks; the flag is dropped so reads behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t have = 0;
    while (true) {
        if (have == out.size()) {
            // The file may have grown since fstat: a byte more says so, and only
            // then does the buffer grow (up to the limit). Growing it before
            // knowing left every text kept whole 64 KiB of spare room.
            char probe = 0;
            const ssize_t more = ::read(fd, &probe, 1);
            if (more < 0) {
                if (errno == EINTR) continue;
                setError(error, "cannot read " + path + " (" + std::strerror(errno) + ")");
                return false;
            }
            if (more == 0) break;
            if (out.size() >= maxBytes) {
                setError(error,
                         "cannot read " + path + " (larger than " + std::to_string(maxBytes) + " bytes)");
                return false;
            }
            out.resize(std::min(maxBytes, out.size() + 65536));
            out[have++] = static_cast<typename Buffer::value_type>(probe);
            continue;
        }
        const ssize_t got = ::read(fd, out.data() + have, out.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            setError(error, "cannot read " + path + " (" + std::strerror(errno) + ")");
            return false;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    out.resize(have);
    if (!matchesList(path, std::span(reinterpret_cast<const std::uint8_t*>(out.data()), out.size()), error)) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    // Eight tables, so that eight bytes advance the sum with eight independent
    // look-ups instead of one after another: the pictures of the first frame
    // (megabytes of them) are checked against the list as they are read.
    // table[0] is the usual byte table; table[k][b] is table[0][b] carried
    // through k more zero bytes.
    static const auto table = [] {
        std::array<std::array<std::uint32_t, 256>, 8> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (std::size_t k = 1; k < t.size(); ++k)
            for (std::uint32_t i = 0; i < 256; ++i) t[k][i] = t[0][t[k - 1][i] & 0xFFu] ^ (t[k - 1][i] >> 8);
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        const std::uint32_t lo = crc ^ (std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                        std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
        crc = table[7][lo & 0xFFu] ^ table[6][(lo >> 8) & 0xFFu] ^ table[5][(lo >> 16) & 0xFFu] ^
              table[4][lo >> 24] ^ table[3][p[4]] ^ table[2][p[5]] ^ table[1][p[6]] ^ table[0][p[7]];
    }
    for (; n > 0; ++p, --n) crc = table[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void setExpectedChecksums(std::map<std::string, std::uint32_t> byPath) {
    Expected& e = expected();
    std::lock_guard lock(e.mutex);
    e.byPath = std::move(byPath);
    e.checked.clear();
}

bool checkListedFile(const std::string& path, std::string* error) {
    Expected& e = expected();
    {
        std::lock_guard lock(e.mutex);
        const std::string key = normal(path);
        if (!e.byPath.contains(key) || e.checked.contains(key)) return true;
    }
    std::vector<std::uint8_t> bytes;
    // Pictures of a pack stay far below this.
    if (!readRegularFile(path, std::size_t{256} << 20, bytes, error)) return false;
    std::lock_guard lock(e.mutex);
    e.checked.insert(normal(path));
    return true;
}

std::map<std::string, std::uint32_t> parseChecksumList(std::string_view text, const std::string& folder,
                                                       std::vector<std::string>* problems) {
    std::map<std::string, std::uint32_t> list;
    int row = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++row;
        if (end == std::string_view::npos) {
            problems->push_back("checksums.tsv line " + std::to_string(row) + ": cut off; left out");
            break;
        }
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        const std::string_view name = line.substr(0, tab);
        const std::string_view hex =
            tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        std::uint32_t value = 0;
        bool ok =
            hex.size() == 8 && !name.empty() && name[0] != '/' && name.find("..") == std::string_view::npos;
        for (const char c : hex) {
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0) ok = false;
            value = value << 4 | static_cast<std::uint32_t>(d < 0 ? 0 : d);
        }
        if (!ok) {
            problems->push_back("checksums.tsv line " + std::to_string(row) +
                                ": not a file name and 8 hex digits; left out");
            continue;
        }
        list[(std::filesystem::path(folder) / std::string(name)).lexically_normal().string()] = value;
    }
    return list;
}

bool readRegularFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                     std::string* error) {
    return readInto(path, maxBytes, out, error);
}

bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string* error) {
    return readInto(path, maxBytes, out, error);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace engine
