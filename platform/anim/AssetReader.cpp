/*
 * Reads typed fields out of JSON objects and turns each problem into one line of text in a list
 * the caller owns. The line is built from the file name, the nested place kept by the open Scope
 * objects, the field and the message. A getter that meets a wrong type reports it and returns its
 * fallback, so reading goes on and one pass can collect many problems.
 */
#include "platform/anim/AssetReader.h"

namespace anim {

namespace {

// Static because list() returns a reference, which must outlive the call.
const Json& emptyList() {
    static const Json empty = Json::array();
    return empty;
}

std::string kindOf(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "int";
    case Json::value_t::number_float:
        return "float";
    case Json::value_t::string:
        return "string";
    case Json::value_t::array:
        return "list";
    default:
        return "object";
    }
}

} // namespace

// Remembers the length of the place before appending, and the destructor cuts back to it. Scopes
// must therefore end in the reverse order of their creation, as nested local variables do.
AssetReader::Scope::Scope(AssetReader& reader, const std::string& place)
    : reader_(reader), size_(reader.place_.size()) {
    reader_.place_ += ": " + place;
}

AssetReader::Scope::~Scope() {
    reader_.place_.resize(size_);
}

void AssetReader::error(std::string_view field, std::string_view message) {
    std::string line = file_ + place_;
    if (!field.empty()) line.append(": ").append(field);
    line.append(": ").append(message);
    errors_.push_back(std::move(line));
}

bool AssetReader::expectObject(const Json& object, std::string_view what,
                               std::initializer_list<const char*> allowed) {
    if (!object.is_object()) {
        error("", std::string("expected ") + std::string(what) + " (a JSON object), got " + kindOf(object));
        return false;
    }
    for (auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* a : allowed)
            known = known || key == a;
        // An unknown key is reported but does not make the result false, so the caller can still
        // read the known fields.
        if (!known) error(key, "unknown field");
    }
    return true;
}

// Integers are accepted as well as floats. An explicit null counts as present and is reported,
// unlike a missing key.
float AssetReader::number(const Json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) {
        error(key, "expected a number, got " + kindOf(*it));
        return fallback;
    }
    float v = it->get<float>();
    // A value may be finite as a double yet too large for a float: 1e39 becomes infinity here and
    // is refused.
    if (!std::isfinite(v)) {
        error(key, "expected a finite number");
        return fallback;
    }
    return v;
}

int AssetReader::integer(const Json& object, const char* key, int fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // The check is on the JSON type, not the value, so 2.0 is reported as a float.
    if (!it->is_number_integer()) {
        error(key, "expected an int, got " + kindOf(*it));
        return fallback;
    }
    return it->get<int>();
}

bool AssetReader::boolean(const Json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) {
        error(key, "expected bool, got " + kindOf(*it));
        return fallback;
    }
    return it->get<bool>();
}

std::string AssetReader::text(const Json& object, const char* key, std::string fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) {
        error(key, "expected a string, got " + kindOf(*it));
        return fallback;
    }
    return it->get<std::string>();
}

// The result refers into `object`, so the JSON document must stay alive while the list is in use.
const Json& AssetReader::list(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return emptyList();
    if (!it->is_array()) {
        error(key, "expected a list, got " + kindOf(*it));
        return emptyList();
    }
    return *it;
}

} // namespace anim
