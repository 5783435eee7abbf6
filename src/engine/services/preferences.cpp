#include "engine/services/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kAppFolder = "animal-globe";

std::string errnoText(int error) {
    return std::generic_category().message(error);
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a finished rename durable; file systems that cannot sync a folder are
// left alone, the rename itself is already atomic.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// False with errno set when the file cannot be opened or read.
bool readWholeFile(const std::filesystem::path& path, std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder, Log& log)
    : folder_(std::move(folder)), log_(log) {
    load();
}

std::filesystem::path PreferenceStore::defaultFolder() {
    return defaultFolder([](const char* name) -> const char* { return std::getenv(name); });
}

std::filesystem::path PreferenceStore::defaultFolder(const GetEnv& getenv) {
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    const char* xdg = getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / kAppFolder;
    const char* home = getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".config" / kAppFolder;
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

void PreferenceStore::setInt(std::string_view key, int value) {
    set("set-int", key, value, std::to_string(value));
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    std::string text(value);
    set("set-string", key, text, text);
}

void PreferenceStore::set(std::string_view op, std::string_view key, PreferenceValue value,
                          const std::string& valueText) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    if (observer_) observer_(op, key, valueText);
    save();
}

void PreferenceStore::load() {
    const std::filesystem::path path = filePath();
    std::string content;
    if (!readWholeFile(path, content)) {
        const int error = errno;
        if (error != ENOENT) {
            log_.error("Could not read the preference store " + path.string() + ": " + errnoText(error) +
                       "; starting with an empty store");
        }
        return;
    }

    PreferenceParseResult parsed = parsePreferenceFile(content);
    if (parsed.ok) {
        values_ = std::move(parsed.values);
        return;
    }
    const std::filesystem::path copy = folder_ / kDamagedFileName;
    std::error_code ec;
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    std::string line = "The preference store " + path.string() + " is damaged (" + parsed.problem +
                       "); it is read as an empty store";
    line += ec ? "; keeping a copy at " + copy.string() + " failed: " + ec.message()
               : "; a copy is kept at " + copy.string();
    log_.error(line);
}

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

    std::string pattern = (folder_ / (std::string(kFileName) + ".new-XXXXXX")).string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) return fail("creating a new file", errno);

    const std::string content = formatPreferenceFile(values_);
    const char* step = nullptr;
    if (!writeAll(fd, content)) {
        step = "writing the new file";
    } else if (::fsync(fd) != 0) {
        step = "syncing the new file";
    }
    int error = step != nullptr ? errno : 0;
    if (::close(fd) != 0 && step == nullptr) {
        step = "closing the new file";
        error = errno;
    }
    if (step == nullptr) {
        if (beforeRename_) beforeRename_();
        if (::rename(tempName.data(), path.c_str()) != 0) {
            step = "replacing the old file";
            error = errno;
        }
    }
    if (step != nullptr) {
        ::unlink(tempName.data());
        return fail(step, error);
    }
    syncFolder(folder_);
    return true;
}

}  // namespace engine
