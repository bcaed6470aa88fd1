#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class TypeInfo;

// Every component attached while the engine runs, filed by its exact type in order of attaching, so
// that finding the components of a type costs in proportion to how many of that type (and its
// derived types) exist, not to the size of the scenes. A component leaves its bucket when it is
// freed; the gaps it leaves are closed in batches.
class ComponentIndex {
public:
    struct Bucket {
        std::vector<Component*> members; // null where a member left
        std::size_t gaps = 0;
        void leave(Component& component);
        void compact();
    };

    ComponentIndex() = default;
    ~ComponentIndex();
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    // Files a component under its type (`type` is its exact type).
    void file(Component& component, const TypeInfo& type);
    // The buckets of `type` and of every type derived from it that has had members, in the order the
    // types first appeared.
    const std::vector<Bucket*>& bucketsOf(const TypeInfo& type);

private:
    struct Query {
        std::vector<Bucket*> matching;
        // Buckets that were empty when looked at, so their type could not be told yet.
        std::vector<Bucket*> unknown;
        std::size_t seen = 0;
    };
    void classify(Query& query, const TypeInfo& type, Bucket* bucket);

    std::unordered_map<const TypeInfo*, std::unique_ptr<Bucket>> byType_;
    std::vector<Bucket*> buckets_;
    std::unordered_map<const TypeInfo*, Query> queries_;
    std::uint32_t nextOrder_ = 1;
};

} // namespace engine
