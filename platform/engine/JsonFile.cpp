/*
 * Turns a file or a piece of text into a JSON document and reports a refusal as a message in
 * `error`. The file is read whole under a byte limit, the text is checked for size and nesting,
 * and only then does the library parse it. The functions share no state, and the first stage that
 * refuses ends the chain. The caller's `text` is replaced on success only.
 */
#include "platform/engine/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

JsonFile::ReadStatus JsonFile::readText(const fs::path& file, std::string& text, std::string& error,
                                        std::uintmax_t maximumBytes) {
    std::error_code ec;
    auto status = fs::status(file, ec);
    if (!fs::exists(status)) {
        error = file.string() + ": file not found";
        return ReadStatus::Missing;
    }
    if (!fs::is_regular_file(status)) {
        error = file.string() + ": not a regular file";
        return ReadStatus::Unreadable;
    }
    auto size = fs::file_size(file, ec);
    // A failed size query is not a refusal, because the read loop below applies the same limit to
    // the bytes it really gets.
    if (!ec && size > maximumBytes) {
        error = file.string() + ": the file is larger than " + std::to_string(maximumBytes) + " bytes";
        return ReadStatus::TooLarge;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open: " + std::strerror(errno);
        return ReadStatus::Unreadable;
    }
    // Read no more than the limit allows, even if the file grew since it was measured.
    std::string buffer;
    char chunk[16384];
    while (in) {
        // A short last read puts the stream in a failed state, but gcount() still counts its
        // bytes. A 20000-byte file gives 16384, then 3616, and the loop ends. An empty file gives
        // an empty text and Ok.
        in.read(chunk, sizeof chunk);
        buffer.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (buffer.size() > maximumBytes) {
            error = file.string() + ": the file is larger than " + std::to_string(maximumBytes) + " bytes";
            return ReadStatus::TooLarge;
        }
    }
    // Reaching the end also sets the fail bit, so bad() is what tells a real read error from a
    // normal finish.
    if (in.bad()) {
        error = file.string() + ": read error";
        return ReadStatus::Unreadable;
    }
    text = std::move(buffer);
    return ReadStatus::Ok;
}

// Brackets are counted without matching their kinds; malformed text is left for the parser to
// refuse. `[{"a":"]"}]` gives 2, as the bracket inside the string is skipped. With `stopAt` 64 the
// scan returns 65 at the 65th open level.
int JsonFile::nestingDepth(std::string_view text, int stopAt) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > stopAt) return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> JsonFile::parse(std::string_view text, std::string_view source,
                                              std::string& error, const JsonLimits& limits) {
    if (text.size() > limits.maximumBytes) {
        error = std::string(source) + ": larger than " + std::to_string(limits.maximumBytes) + " bytes";
        return std::nullopt;
    }
    if (nestingDepth(text, limits.maximumDepth) > limits.maximumDepth) {
        error = std::string(source) + ": arrays and objects nest deeper than " +
                std::to_string(limits.maximumDepth) + " levels";
        return std::nullopt;
    }
    // parse_error derives from the exception type caught after it, so it has to come first for its
    // byte position to be reported.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error =
            std::string(source) + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + describe(e);
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double, among others.
        error = std::string(source) + ": " + describe(e);
    }
    return std::nullopt;
}

std::optional<nlohmann::json> JsonFile::load(const fs::path& file, std::string& error,
                                             const JsonLimits& limits) {
    std::string text;
    if (readText(file, text, error, limits.maximumBytes) != ReadStatus::Ok) return std::nullopt;
    return parse(text, file.string(), error, limits);
}

std::string JsonFile::describe(const std::exception& e) {
    std::string_view message = e.what();
    if (message.rfind("[json.exception.", 0) == 0)
        if (auto end = message.find("] "); end != std::string_view::npos) message.remove_prefix(end + 2);
    // The parser's own position prefix repeats what the caller says.
    if (message.rfind("parse error at ", 0) == 0)
        if (auto colon = message.find(": "); colon != std::string_view::npos)
            message.remove_prefix(colon + 2);
    return std::string(message);
}

} // namespace engine
