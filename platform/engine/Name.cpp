/*
 * Interns strings by giving each distinct text the index of its stored copy as its id, so equal
 * texts share an id; index 0 is reserved for the empty name.
 */
#include "platform/engine/Name.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {
struct NameTable {
    // The map's keys view these strings, so they must never move; a deque keeps its elements in
    // place as it grows at the end.
    std::deque<std::string> texts{std::string()};
    std::unordered_map<std::string_view, std::uint32_t> ids;
};
NameTable& table() {
    static NameTable t;
    return t;
}
} // namespace

Name::Name(std::string_view text) {
    if (text.empty()) return;
    auto& t = table();
    auto it = t.ids.find(text);
    if (it != t.ids.end()) {
        id_ = it->second;
        return;
    }
    id_ = static_cast<std::uint32_t>(t.texts.size());
    t.texts.emplace_back(text);
    t.ids.emplace(t.texts.back(), id_);
}

const std::string& Name::str() const {
    return table().texts[id_];
}

Name Name::lookup(std::string_view text) {
    auto& t = table();
    auto it = t.ids.find(text);
    Name n;
    if (it != t.ids.end()) n.id_ = it->second;
    return n;
}

} // namespace engine
