#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How much a JSON file may hold before it is refused as a bad file.
struct JsonLimits {
    std::uintmax_t maximumBytes = 16u * 1024u * 1024u;
    // Arrays and objects inside one another; the document's own braces count as one.
    int maximumDepth = 64;
};

// The one safe way to read a JSON file the game did not write itself this run (content, settings,
// preferences, input timelines). Every way such a file can be bad — missing, not a regular file,
// unreadable, too large, nested too deep, malformed, a number out of range, a value of the wrong
// type met while reading it — comes back as one error, "<file>: <what is wrong>", never as an
// exception.
//
//     std::string error;
//     auto json = engine::JsonFile::load(path, error);
//     if (!json || !engine::JsonFile::read(path.string(), error, [&] { readMyFormat(*json); }))
//         log the error and fall back;
class JsonFile {
public:
    enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };

    // Reads a file whole, refusing one larger than `maximumBytes`. On anything but Ok, `error` is
    // "<file>: <why>"; a missing file is told apart so callers with a fallback can stay quiet.
    static ReadStatus readText(const std::filesystem::path& file, std::string& text, std::string& error,
                               std::uintmax_t maximumBytes = JsonLimits{}.maximumBytes);

    // Parses `text`, checking its size and nesting first. `source` names the text in the error.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string_view source,
                                               std::string& error, const JsonLimits& limits = {});

    // readText and parse in one.
    static std::optional<nlohmann::json> load(const std::filesystem::path& file, std::string& error,
                                              const JsonLimits& limits = {});

    // Runs `reader`, turning any JSON error it throws (a value of the wrong type, a number out of
    // range, a missing key read with at()) into "<source>: <what>" and false. Use it around code that
    // reads fields with get<T>() so a mistake there refuses the file instead of ending the program.
    template <class Reader> static bool read(std::string_view source, std::string& error, Reader&& reader) {
        try {
            reader();
            return true;
        } catch (const nlohmann::json::exception& e) {
            error = std::string(source) + ": " + describe(e);
            return false;
        }
    }

    // How deeply arrays and objects nest in `text` (strings skipped); stops counting past `stopAt`.
    static int nestingDepth(std::string_view text, int stopAt);

    // A JSON error's message without the library's "[json.exception.…]" prefix.
    static std::string describe(const std::exception& e);
};

} // namespace engine
