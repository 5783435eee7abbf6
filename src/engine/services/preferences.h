#pragma once
// The preference store: integer and text keys kept across runs in one small
// file. Every set saves at once by writing a new file and renaming it over the
// old one, so a crash or a full disk never leaves a half-written store.
// Main thread only.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/log.h"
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

    // Loads folder/preferences; a missing file is an empty store, a damaged one
    // is read as empty and reported with one error line.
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

    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

    // Called after the new file is written and synced and before it replaces the
    // old one: lets a test stop the writer at the worst moment.
    void setBeforeRenameHook(std::function<void()> hook) { beforeRename_ = std::move(hook); }

  private:
    void load();
    void set(std::string_view op, std::string_view key, PreferenceValue value, const std::string& valueText);
    bool save();

    std::filesystem::path folder_;
    Log& log_;
    PreferenceMap values_;
    WriteObserver observer_;
    std::function<void()> beforeRename_;
};

}  // namespace engine
