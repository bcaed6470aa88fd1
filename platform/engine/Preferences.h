#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The preference store: typed keys (int, float, string) in one JSON file. Saving writes a temporary
// file in the same folder and flushes it, keeps the file it replaces as `.bak` (a hard link, or a
// copy, made while that file stays in place), renames the new file over the main one and flushes the
// folder: there is a main file at every moment. Loading falls back main → `.bak` → defaults; a
// corrupt file (any JSON error, a number out of range, over 1 MiB or nested over 16 levels) is set
// aside and logged once. It never crashes and never loses a good file.
//
// The file is `<folder>/prefs.json`:
//   { "format": 1, "values": { "Sound": { "float": 0.5 }, "CurrentLevelNo": { "int": 3 },
//                              "Name": { "string": "Kid" } } }
// A file that does not read as that layout (truncated, garbage, wrong types, unknown format) is
// renamed to `prefs.json.corrupt-<n>` and logged once as a warning.
class Preferences {
public:
    // An empty store that never touches the disk (tests that do not care).
    Preferences() = default;
    // Loads from `folder`/prefs.json (the folder is created on first save). An empty folder keeps
    // the store in memory only.
    explicit Preferences(std::filesystem::path folder);

    // $XDG_CONFIG_HOME/sundown, or ~/.config/sundown.
    static std::filesystem::path defaultFolder();

    // Typed reads: a key that is missing or holds another type gives the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setInt(std::string_view key, int value);
    // A float that is not finite, or a string that is not valid UTF-8, cannot be stored in the file
    // and is refused with a warning.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the store now; false (and a logged error) if it could not be written.
    bool save();
    // Saves if anything changed since the last save; the frame loop calls this. After a failed save
    // its further failures are not logged again until a save succeeds, so an unwritable folder does
    // not flood the log once a frame.
    void saveIfDirty();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

    static constexpr int fileFormat = 1;

private:
    using Entry = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Entry, std::less<>>;

    void set(std::string_view key, Entry value);
    bool write(bool logFailure);
    // Reads one file; false if missing, unreadable or corrupt (corrupt files are set aside).
    bool loadFrom(const std::filesystem::path& file);

    Values values_;
    std::filesystem::path file_;
    bool dirty_ = false;
    bool lastSaveFailed_ = false;
};

} // namespace engine
