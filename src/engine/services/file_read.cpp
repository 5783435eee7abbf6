// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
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
            // The file may have grown since fstat: read on up to the limit.
            if (out.size() >= maxBytes) {
                char probe = 0;
                const ssize_t more = ::read(fd, &probe, 1);
                if (more > 0) {
                    setError(error,
                             "cannot read " + path + " (larger than " + std::to_string(maxBytes) + " bytes)");
                    return false;
                }
                break;
            }
            out.resize(std::min(maxBytes, out.size() + 65536));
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
    return true;
}

}  // namespace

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
