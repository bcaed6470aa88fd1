#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// An interned name: method names, message names and the like are compared as integers.
class Name {
public:
    Name() = default;
    explicit Name(std::string_view text);

    std::uint32_t id() const { return id_; }
    const std::string& str() const;
    bool empty() const { return id_ == 0; }
    bool operator==(const Name&) const = default;

    // The name if it was interned before, otherwise the empty name; never adds to the table.
    static Name lookup(std::string_view text);

private:
    std::uint32_t id_ = 0;
};

} // namespace engine
