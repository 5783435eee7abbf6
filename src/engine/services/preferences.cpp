// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// Keeps preferences in a map in memory and mirrors them to one text file. Construction clears
// leftovers of unfinished saves and loads the file; after that the getters read only the map.
// Every setter goes through setValues, which updates the map, informs the observer and has save
// rewrite the whole file. save fills a new file, syncs it and renames it over the old one, so that
// the file name leads to either the old or the new content, never to a half-written mix. Failures
// are logged, and the map keeps its values.
constexpr std::string_view kAppFolder = "animal-globe";

std::string errnoText(int error) {
    return std::generic_category().message(error);
}

// When it returns false, errno still holds the error of the failed write, which save reports.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the data; the loop carries on with the rest.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a finished rename durable. Returns 0, or the errno of the failure;
// file systems that cannot sync a folder at all are not a failure, the rename
// itself is already atomic.
int syncFolder(const std::filesystem::path& folder) {
    // An empty folder path means the current directory, as it does in save and
    // removeStaleNewFiles.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is copied at once because the close that follows may overwrite it.
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (error == EINVAL || error == ENOTSUP) error = 0;
    return error;
}

// Reads the whole file if it holds at most `limit` bytes. Returns 0, EFBIG for
// a larger file, ENODEV for something that is not a regular file (opened
// without blocking, so that a FIFO there cannot hang the start), or the errno
// of the failure.
int readFileUpTo(const std::filesystem::path& path, std::size_t limit, std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ENODEV;
    }
    char buffer[4096];
    int error = 0;
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > limit) {
            error = EFBIG;
            break;
        }
    }
    ::close(fd);
    return error;
}

// Holds an exclusive lock on the store's lock file while it lives: every copy
// of the app that saves, sweeps or merges takes it first. Where the lock file
// cannot be made (a read-only folder, a file system without locks) the store
// goes on unlocked: nothing else could be saved there either.
class StoreLock {
public:
    explicit StoreLock(const std::filesystem::path& folder) {
        const std::filesystem::path path =
            (folder.empty() ? std::filesystem::path(".") : folder) / PreferenceStore::kLockFileName;
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
        if (fd_ < 0) return;
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder, Log& log)
    : folder_(std::move(folder)), log_(log) {
    // Under the lock no other copy is between writing its new file and
    // renaming it, so every new file found is one whose writer died.
    const StoreLock lock(folder_);
    removeStaleNewFiles();
    load();
}

std::filesystem::path PreferenceStore::defaultFolder() {
    return defaultFolder([](const char* name) -> const char* { return std::getenv(name); });
}

std::filesystem::path PreferenceStore::defaultFolder(const GetEnv& getenv) {
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    const char* xdg = getenv("XDG_CONFIG_HOME");
    // With XDG_CONFIG_HOME=/cfg the folder is /cfg/animal-globe; failing that, HOME=/home/u gives
    // /home/u/.config/animal-globe.
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / kAppFolder;
    const char* home = getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".config" / kAppFolder;
    // With neither variable usable, the folder is relative to the working directory.
    return std::filesystem::path(".config") / kAppFolder;
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool PreferenceStore::hasInt(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second);
}

bool PreferenceStore::hasString(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second);
}

// The fallback also covers a key stored with the other type: a text value "5" is not converted to
// a number.
int PreferenceStore::getInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : fallback;
}

// Each call rewrites the file; to change several keys with a single write, pass them to setValues
// together.
void PreferenceStore::setInt(std::string_view key, int value) {
    setValues({{std::string(key), value}});
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    setValues({{std::string(key), std::string(value)}});
}

void PreferenceStore::setValues(const std::vector<std::pair<std::string, PreferenceValue>>& values) {
    std::error_code ec;
    if (!folder_.empty())
        std::filesystem::create_directories(folder_, ec);  // for the lock file; save() reports
    const StoreLock lock(folder_);
    // Another copy of the app may have saved since this one read the store:
    // its keys are taken from the file, and only the keys set here replace them.
    mergeFromFile();
    for (const auto& [key, value] : values) {
        replace(key, value);
        unsaved_.insert(key);
        if (!observer_) continue;
        if (const int* number = std::get_if<int>(&value)) {
            observer_("set-int", key, std::to_string(*number));
        } else {
            observer_("set-string", key, std::get<std::string>(value));
        }
    }
    if (save()) unsaved_.clear();
}

void PreferenceStore::mergeFromFile() {
    std::string content;
    if (readFileUpTo(filePath(), kMaxFileBytes, content) != 0) return;
    PreferenceParseResult parsed = parsePreferenceFile(content);
    if (!parsed.ok) return;
    // What this copy set and could not save yet stays as set.
    for (const std::string& key : unsaved_) {
        const auto it = values_.find(key);
        if (it != values_.end()) parsed.values.insert_or_assign(key, it->second);
    }
    values_ = std::move(parsed.values);
}

// Overwriting may change a key's type, since the whole variant is replaced.
void PreferenceStore::replace(std::string_view key, PreferenceValue value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

// A writer that died between creating its new file and renaming it left the
// file behind; nothing else ever reads it.
void PreferenceStore::removeStaleNewFiles() {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder_.empty() ? std::filesystem::path(".") : folder_, ec);
    if (ec) return;  // no folder yet: nothing to clean
    // Advancing with an error_code keeps a failed folder read from throwing; the cleanup then just
    // ends early.
    for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(ec)) {
        if (ec) return;
        const std::string name = it->path().filename().string();
        // Six is the number of X characters in save's pattern, which mkostemp replaces one for
        // one. Names with a longer or shorter tail are left alone.
        if (!name.starts_with(kNewFilePrefix) || name.size() != kNewFilePrefix.size() + 6) continue;
        std::error_code removeError;
        // remove also returns false when the file is already gone, so only a real error is logged.
        if (!std::filesystem::remove(it->path(), removeError) && removeError) {
            log_.error("Could not remove the unfinished save " + it->path().string() + ": " +
                       removeError.message());
        }
    }
}

void PreferenceStore::load() {
    const std::filesystem::path path = filePath();
    std::string content;
    const int readError = readFileUpTo(path, kMaxFileBytes, content);
    if (readError == ENOENT) return;
    if (readError != 0 && readError != EFBIG) {
        log_.error("Could not read the preference store " + path.string() + ": " +
                   (readError == ENODEV ? std::string("not a regular file") : errnoText(readError)) +
                   "; starting with an empty store");
        return;
    }

    std::string problem;
    if (readError == EFBIG) {
        problem = "larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB";
    } else {
        PreferenceParseResult parsed = parsePreferenceFile(content);
        if (parsed.ok) {
            values_ = std::move(parsed.values);
            return;
        }
        problem = std::move(parsed.problem);
    }
    const std::filesystem::path copy = folder_ / kDamagedFileName;
    std::error_code ec;
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    std::string line = "The preference store " + path.string() + " is damaged (" + problem +
                       "); it is read as an empty store";
    line += ec ? "; keeping a copy at " + copy.string() + " failed: " + ec.message()
               : "; a copy is kept at " + copy.string();
    log_.error(line);
}

// Returns true once the new file has taken the old one's place. Before that point a failure leaves
// the old file as it was.
bool PreferenceStore::save() {
    const std::filesystem::path path = filePath();
    auto fail = [&](std::string_view step, int error) {
        log_.error("Could not save the preference store " + path.string() + " (" + std::string(step) +
                   "): " + errnoText(error) + "; the value is kept until the next save");
        return false;
    };

    std::error_code ec;
    if (!folder_.empty()) {
        std::filesystem::create_directories(folder_, ec);
        if (ec) return fail("creating the folder", ec.value());
    }

    const std::string content = formatPreferenceFile(values_);
    // The same limit as in load; a larger file would be written successfully and then reported as
    // damaged at the next start.
    if (content.size() > kMaxFileBytes) return fail("the store would pass its size limit", EFBIG);

    // The new file goes into the same folder as the target because rename cannot cross file
    // systems.
    std::string pattern = (folder_ / (std::string(kNewFilePrefix) + "XXXXXX")).string();
    // mkostemp writes the chosen name over the X characters, so it needs a writable,
    // null-terminated buffer.
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) return fail("creating a new file", errno);

    // Doubles as the failure flag: null means that every step so far has worked.
    const char* step = nullptr;
    if (!writeAll(fd, content)) {
        // The data must reach the disk before the rename; otherwise a power cut could leave the
        // final name on a file with missing content.
        step = "writing the new file";
    } else if (::fsync(fd) != 0) {
        step = "syncing the new file";
    }
    // Taken before close and unlink, either of which may change errno.
    int error = step != nullptr ? errno : 0;
    // The file is closed in any case, but a close error counts only if nothing failed earlier, so
    // the first cause is the one reported.
    if (::close(fd) != 0 && step == nullptr) {
        step = "closing the new file";
        error = errno;
    }
    if (step == nullptr) {
        // Runs while the new file is complete and the old one is still in place.
        if (beforeRename_) beforeRename_();
        if (::rename(tempName.data(), path.c_str()) != 0) {
            step = "replacing the old file";
            error = errno;
        }
    }
    // The new file is removed on failure so that it does not wait for the next start's cleanup.
    if (step != nullptr) {
        ::unlink(tempName.data());
        return fail(step, error);
    }
    // The rename has already happened, so a failure here is logged but the save still counts as
    // done.
    if (const int syncError = syncFolder(folder_); syncError != 0) {
        log_.error("The preference store " + path.string() + " is saved, but syncing its folder failed: " +
                   errnoText(syncError) + "; a power cut now could lose the change");
    }
    return true;
}

}  // namespace engine
