/*
 * Keeps typed preferences in a map in memory and mirrors them to prefs.json. The constructor fills
 * the map from the main file or its backup, and decode() checks every entry before the map is
 * replaced. Setters and deletions touch only the map and set `dirty_` when something changed. Both
 * ways of saving go through write(), which encodes the map and swaps a finished temporary file
 * into place. With a file to write, `dirty_` is cleared only after the last step succeeds, so a
 * change whose save failed is tried again by the next saveIfDirty().
 */
#include "platform/engine/Preferences.h"

#include "platform/engine/JsonFile.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A preference file is a few kilobytes; anything near this is not one of ours.
constexpr JsonLimits fileLimits{1024u * 1024u, 16};

// Reads one `{"int": 3}` style entry. `out` is set on success only, and `why` gets the reason
// without the key, which decode() adds.
bool decodeEntry(const json& entry, std::variant<int, float, std::string>& out, std::string& why) {
    if (!entry.is_object() || entry.size() != 1) {
        why = "must be an object with one of \"int\", \"float\" or \"string\"";
        return false;
    }
    const std::string& type = entry.begin().key();
    const json& value = entry.begin().value();
    if (type == "int") {
        // A number written as 3.0 is held as floating point, so it is refused here.
        if (!value.is_number_integer()) {
            why = "\"int\" must be a whole number";
            return false;
        }
        // The library holds a parsed non-negative whole number as unsigned and a negative one as
        // signed, so each is compared in its own type and nothing wraps before the check.
        // 3000000000 is refused, while -2147483648 just fits.
        bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                        : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            why = "\"int\" is out of range";
            return false;
        }
        out = static_cast<int>(value.get<std::int64_t>());
        return true;
    }
    if (type == "float") {
        // The type test comes first because get<double>() throws on a value that is not a number.
        // 1e39 is finite as a double but beyond the largest float, so it is refused. A whole
        // number such as 1 is accepted.
        if (!value.is_number() || !std::isfinite(value.get<double>()) ||
            std::fabs(value.get<double>()) > double(std::numeric_limits<float>::max())) {
            why = "\"float\" must be a finite number";
            return false;
        }
        out = static_cast<float>(value.get<double>());
        return true;
    }
    if (type == "string") {
        if (!value.is_string()) {
            why = "\"string\" must be text";
            return false;
        }
        out = value.get<std::string>();
        return true;
    }
    why = "unknown type \"" + type + "\"";
    return false;
}

// One bad entry refuses the whole text, and `out` is replaced only when all entries are good, so a
// refusal leaves the caller's values as they were.
template <class Values> bool decode(const std::string& text, Values& out, std::string& why) {
    // The caller names the file; the reason alone goes into `why`.
    std::optional<json> parsed = JsonFile::parse(text, "", why, fileLimits);
    if (!parsed) {
        // The empty source name leaves a bare ": " at the front of the message; these two
        // characters are cut off.
        why.erase(0, 2);
        return false;
    }
    const json& document = *parsed;
    if (!document.is_object()) {
        why = "not a JSON object";
        return false;
    }
    auto format = document.find("format");
    if (format == document.end() || !format->is_number_integer() ||
        format->get<std::int64_t>() != Preferences::fileFormat) {
        why = "missing or unknown \"format\"";
        return false;
    }
    auto values = document.find("values");
    if (values == document.end() || !values->is_object()) {
        why = "missing \"values\" object";
        return false;
    }
    Values decoded;
    bool good = true;
    // A refusal ends in one of two ways. A bad entry returns normally from the lambda, so read()
    // gives true and `good` carries the failure, with `why` already complete. A JSON exception
    // makes read() give false, and its message needs the leading ": " removed.
    bool read = JsonFile::read("", why, [&] {
        for (const auto& [key, entry] : values->items()) {
            typename Values::mapped_type value;
            std::string entryWhy;
            if (!decodeEntry(entry, value, entryWhy)) {
                why = "key \"" + key + "\": " + entryWhy;
                good = false;
                return;
            }
            decoded.emplace(key, std::move(value));
        }
    });
    if (!read) why.erase(0, 2);
    if (!read || !good) return false;
    out = std::move(decoded);
    return true;
}

// Each entry's doubled braces make an object with one member, the layout decodeEntry() expects. A
// float widens to double exactly, so casting it back on load gives the same float. dump() throws
// on text that is not UTF-8; write() catches that.
template <class Values> std::string encode(const Values& values) {
    json entries = json::object();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value))
            entries[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            entries[key] = {{"float", static_cast<double>(*f)}};
        else
            entries[key] = {{"string", std::get<std::string>(value)}};
    }
    json document = {{"format", Preferences::fileFormat}, {"values", std::move(entries)}};
    return document.dump(2) + "\n";
}

// Appends to the file name itself: += turns prefs.json into prefs.json.bak, where / would name a
// child of it.
fs::path withSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Moves a corrupt file out of the way under a name that is not taken, so nothing is overwritten.
void setAside(const fs::path& file, const fs::path& mainFile, const std::string& why) {
    // Names are built from the main file even when the backup is the corrupt one. If
    // prefs.json.corrupt-1 and -2 exist, the file becomes prefs.json.corrupt-3.
    std::error_code ec;
    for (int n = 1; n <= 1000; ++n) {
        fs::path aside = withSuffix(mainFile, (".corrupt-" + std::to_string(n)).c_str());
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file, aside, ec);
        // `ec` keeps the reason of a failed rename for the warning below. If all 1000 names are
        // taken it holds no error, and the warning gives no reason.
        if (ec) break;
        Log::logWarning("Preferences: " + file.string() + " is corrupt (" + why + "); moved aside to " +
                        aside.string());
        return;
    }
    Log::logWarning("Preferences: " + file.string() + " is corrupt (" + why +
                    ") and could not be moved aside" + (ec ? ": " + ec.message() : std::string()));
}

// write() may accept only part of the data: after 300 of 1000 bytes the loop goes on with the
// other 700. On failure errno is left for the caller to report.
bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes `backup` a copy of `file` without moving `file`: a hard link under a temporary name, or a
// flushed copy where links are not possible, renamed over the old backup.
bool keepBackup(const fs::path& file, const fs::path& backup, std::error_code& ec) {
    const fs::path staged = withSuffix(backup, ".tmp");
    // A staged name left by an interrupted save would make the hard link fail.
    fs::remove(staged, ec);
    fs::create_hard_link(file, staged, ec);
    if (ec) {
        // A link shares the bytes of `file`, but a copy has new ones, which are flushed before the
        // copy takes the backup's name.
        fs::copy_file(file, staged, fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
        int fd = ::open(staged.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    fs::rename(staged, backup, ec);
    if (ec) {
        // A separate error code keeps the rename's reason in `ec` for the caller.
        std::error_code ignored;
        fs::remove(staged, ignored);
        return false;
    }
    return true;
}

// Uses the same encoder as saving: dump() throws on bytes that are not UTF-8, so a text accepted
// here can also be written.
bool isValidUtf8(std::string_view text) {
    try {
        (void)json(std::string(text)).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

} // namespace

// loadFrom() moves a corrupt main file aside before the backup is tried. Loading the backup does
// not set `dirty_`, so prefs.json is not written again until a value changes or save() is called.
// If neither file loads, the map stays empty and the getters give their defaults.
Preferences::Preferences(fs::path folder) {
    if (folder.empty()) return; // no folder: in memory only, like the default store
    file_ = std::move(folder) / "prefs.json";
    if (loadFrom(file_)) return;
    fs::path backup = withSuffix(file_, ".bak");
    if (loadFrom(backup)) Log::log("Preferences: loaded the backup " + backup.string());
}

// A variable that is set but empty counts as unset. With neither one usable, the folder is
// relative to the working directory.
fs::path Preferences::defaultFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return fs::path(config) / "sundown";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config" / "sundown";
    return fs::path(".config") / "sundown";
}

bool Preferences::loadFrom(const fs::path& file) {
    std::string text, why;
    switch (JsonFile::readText(file, text, why, fileLimits.maximumBytes)) {
    case JsonFile::ReadStatus::Missing:
        return false;
    // An unreadable file stays where it is, since its content was never judged. `why` already
    // starts with the path.
    case JsonFile::ReadStatus::Unreadable:
        Log::logError("Preferences: cannot read " + why);
        return false;
    case JsonFile::ReadStatus::TooLarge:
        // The reason is built anew because readText() puts the path in its message, and setAside()
        // names the file itself.
        setAside(file, file_, "larger than " + std::to_string(fileLimits.maximumBytes) + " bytes");
        return false;
    case JsonFile::ReadStatus::Ok:
        break;
    }
    if (!decode(text, values_, why)) {
        setAside(file, file_, why);
        return false;
    }
    return true;
}

// The typed getters do not convert: a key stored as int 1 gives getFloat() its default.
int Preferences::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void Preferences::set(std::string_view key, Entry value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Setting an equal value leaves the store clean, so repeating it does not cause a save.
        // The comparison includes the type: float 1 replaces int 1 and marks the store dirty.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    // dump() would write such a float as null, and decodeEntry() would then refuse the whole file
    // on the next load.
    if (!std::isfinite(value)) {
        Log::logWarning("Preferences: \"" + std::string(key) + "\" cannot hold a float that is not finite");
        return;
    }
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    // One text that is not UTF-8 would make encode() throw, and with it every save while it stayed
    // in the map.
    if (!isValidUtf8(value) || !isValidUtf8(key)) {
        Log::logWarning("Preferences: \"" + std::string(key) + "\" refused; keys and texts must be UTF-8");
        return;
    }
    set(key, std::string(value));
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Deleting a key that is not there leaves `dirty_` alone, so no save follows.
void Preferences::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// Writes even when nothing changed, and logs a failure even if the save before it failed too.
bool Preferences::save() {
    return write(true);
}

void Preferences::saveIfDirty() {
    if (dirty_) write(!lastSaveFailed_);
}

bool Preferences::write(bool logFailure) {
    // A store in memory only has nothing to write, so saving counts as done.
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    // Leaves `dirty_` as it is and notes the failure, which silences the next saveIfDirty() but
    // not save().
    auto fail = [&](const std::string& message) {
        if (logFailure) Log::logError("Preferences: " + message);
        lastSaveFailed_ = true;
        return false;
    };

    const fs::path folder = file_.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail("cannot create " + folder.string() + ": " + ec.message());

    std::string text;
    // Encoding comes before the temporary file is opened, so a store that cannot be encoded leaves
    // the files as they are.
    try {
        text = encode(values_);
    } catch (const json::exception& e) {
        return fail(std::string("cannot encode the store: ") + e.what());
    }

    // The temporary file sits beside the main one so that the rename stays within one folder.
    // O_TRUNC clears whatever an interrupted save left in it.
    const fs::path temporary = withSuffix(file_, ".tmp");
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write " + temporary.string() + ": " + std::strerror(errno));
    // The data is flushed before the rename; otherwise a power loss could leave prefs.json naming
    // content that never reached the disk.
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // close() and unlink() can change errno, so the first error is kept now.
    int writeError = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return fail("cannot write " + temporary.string() + ": " + std::strerror(writeError));
    }

    // The file being replaced is kept as the backup, but only if it is a good one: a corrupt file must
    // never push out a good backup. It is linked (or copied) to the backup's name while it stays in
    // place, so the main file is there at every moment of the save.
    std::string previous, why;
    // A first save finds no main file and skips this block, leaving any existing backup alone.
    // `check` is thrown away; decoding only proves that the old file is worth keeping.
    if (JsonFile::readText(file_, previous, why, fileLimits.maximumBytes) == JsonFile::ReadStatus::Ok) {
        Values check;
        if (decode(previous, check, why)) {
            if (!keepBackup(file_, withSuffix(file_, ".bak"), ec))
                Log::logWarning("Preferences: cannot keep a backup of " + file_.string() + ": " +
                                ec.message());
        } else {
            setAside(file_, file_, why);
        }
    }

    // The rename swaps the name in one step, so prefs.json is never seen half written.
    fs::rename(temporary, file_, ec);
    if (ec) {
        ::unlink(temporary.c_str());
        return fail("cannot replace " + file_.string() + ": " + ec.message());
    }

    // The new name is sure to survive a power loss only once the folder is flushed too. A failure
    // here returns false although prefs.json already holds the new values.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || ::fsync(dirFd) != 0) {
        int error = errno;
        if (dirFd >= 0) ::close(dirFd);
        return fail("cannot flush " + folder.string() + ": " + std::strerror(error));
    }
    ::close(dirFd);

    dirty_ = false;
    lastSaveFailed_ = false;
    return true;
}

} // namespace engine
