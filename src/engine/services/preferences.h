// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preference store: integer and text keys kept across runs in one small
// file. Every set saves at once by writing a new file and renaming it over the
// old one, so a crash or a full disk never leaves a half-written store; keys
// that belong together are set in one commit so that they reach the file
// together. Several copies of the app may share one store: a save holds a lock
// file and merges the keys that other copies saved meanwhile, so no copy's
// choice is lost. Main thread only.

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/log.h"
#include "engine/services/preference_file.h"

namespace engine {

class PreferenceStore {
public:
    // op is "set-int" or "set-string"; valueText is the value as text.
    using WriteObserver =
        std::function<void(std::string_view op, std::string_view key, const std::string& valueText)>;
    using GetEnv = std::function<const char*(const char*)>;

    static constexpr std::string_view kFileName = "preferences";
    // Where a damaged store is copied before it is read as empty.
    static constexpr std::string_view kDamagedFileName = "preferences.damaged";
    // Held with flock around every save and the sweep of unfinished saves.
    static constexpr std::string_view kLockFileName = "preferences.lock";
    // The prefix of the new file that a save writes before renaming it.
    static constexpr std::string_view kNewFilePrefix = "preferences.new-";
    // A store of this app holds a few hundred bytes; a larger file is damaged,
    // and a save that would write one is refused.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024;

    // Loads folder/preferences; a missing file is an empty store, a damaged one
    // is read as empty and reported with one error line. New files left behind
    // by a writer that died before its rename are removed (only those: a copy
    // of the app that is saving holds the lock file meanwhile).
    explicit PreferenceStore(std::filesystem::path folder, Log& log);

    // $XDG_CONFIG_HOME/animal-globe, else ~/.config/animal-globe.
    static std::filesystem::path defaultFolder();
    static std::filesystem::path defaultFolder(const GetEnv& getenv);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path filePath() const { return folder_ / kFileName; }

    bool hasKey(std::string_view key) const;
    // The key holds an integer (hasInt) or a text (hasString).
    bool hasInt(std::string_view key) const;
    bool hasString(std::string_view key) const;
    // The fallback also answers for a key that holds a text.
    int getInt(std::string_view key, int fallback = 0) const;
    // The fallback also answers for a key that holds an integer.
    std::string getString(std::string_view key, std::string fallback = "") const;

    // Both replace a key of either type and save at once; a failed save is
    // logged and the value is kept in memory.
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    // Replaces every key of the list and saves them in one file replacement:
    // after a crash the file holds all of the new values or none of them.
    // The observer sees one write per key, in the list's order.
    void setValues(const std::vector<std::pair<std::string, PreferenceValue>>& values);

    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

    // Called after the new file is written and synced and before it replaces the
    // old one: lets a test stop the writer at the worst moment.
    void setBeforeRenameHook(std::function<void()> hook) { beforeRename_ = std::move(hook); }

private:
    void load();
    void removeStaleNewFiles();
    // Reads the keys that the file holds now (another copy may have saved).
    void mergeFromFile();
    void replace(std::string_view key, PreferenceValue value);
    bool save();

    std::filesystem::path folder_;
    Log& log_;
    PreferenceMap values_;
    std::set<std::string> unsaved_;  // keys set whose save failed: kept over what the file says
    WriteObserver observer_;
    std::function<void()> beforeRename_;
};

}  // namespace engine
