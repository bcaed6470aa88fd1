#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The preference store: typed keys (int, float, string) in one JSON file. Saving writes a temporary
// file in the same folder, flushes it, renames it over the old one, flushes the folder and keeps the
// last good copy as `.bak`. Loading falls back main → `.bak` → defaults; a corrupt file is set aside
// and logged once. It never crashes and never loses a good file.
class Preferences {
public:
    // An empty store that never touches the disk (tests that do not care).
    Preferences() = default;
    // Loads from `folder`/prefs.json (the folder is created on first save).
    explicit Preferences(std::filesystem::path folder);

    // $XDG_CONFIG_HOME/sundown, or ~/.config/sundown.
    static std::filesystem::path defaultFolder();

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the store now; false (and a logged error) if it could not be written.
    bool save();
    // Saves if anything changed since the last save; the frame loop calls this.
    void saveIfDirty();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Entry = std::variant<int, float, std::string>;
    std::map<std::string, Entry, std::less<>> values_;
    std::filesystem::path file_;
    bool dirty_ = false;
};

} // namespace engine
