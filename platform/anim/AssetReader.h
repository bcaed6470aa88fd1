#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace anim {

using Json = nlohmann::json;

// Reads the fields of an animation asset and writes down every problem with its place
// ("animators/Rider.json: layer Base: state Walk: transitions[0].to: no state \"Runn\""), the way
// scene files report theirs. Readers never throw; a missing or ill-typed field reads as its default.
class AssetReader {
public:
    AssetReader(std::string file, std::vector<std::string>& errors)
        : file_(std::move(file)), errors_(errors) {}

    // A nested place for the messages of a block; restored when the scope ends.
    class Scope {
    public:
        Scope(AssetReader& reader, const std::string& place);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AssetReader& reader_;
        std::size_t size_;
    };

    void error(std::string_view field, std::string_view message);
    bool failed() const { return errors_.size() > start_; }
    const std::string& file() const { return file_; }

    // Reports keys of `object` outside `allowed`; false if `object` is not a JSON object at all.
    bool expectObject(const Json& object, std::string_view what, std::initializer_list<const char*> allowed);
    float number(const Json& object, const char* key, float fallback);
    int integer(const Json& object, const char* key, int fallback);
    bool boolean(const Json& object, const char* key, bool fallback);
    std::string text(const Json& object, const char* key, std::string fallback = {});
    // The array at `key` (an empty one when absent); reported when present and not an array.
    const Json& list(const Json& object, const char* key);

private:
    std::string file_;
    std::string place_;
    std::vector<std::string>& errors_;
    std::size_t start_ = errors_.size();
};

} // namespace anim
