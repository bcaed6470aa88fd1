/*
 * Files attached components in one bucket per exact type and answers type queries from a cached
 * list of buckets for each queried type. A component stores its bucket and slot, so leaving needs
 * no search. A repeated query looks only at buckets that are new or could not be classified
 * before.
 */
#include "platform/engine/ComponentIndex.h"

#include "platform/engine/Component.h"
#include "platform/engine/TypeInfo.h"

#include <algorithm>

namespace engine {

void ComponentIndex::Bucket::leave(Component& component) {
    const std::size_t slot = component.indexSlot_;
    component.bucket_ = nullptr;
    if (slot >= members.size() || members[slot] != &component) return;
    members[slot] = nullptr;
    ++gaps;
    // Compacting waits for more than 16 gaps that also fill over half the slots: with 40 slots,
    // the 21st gap triggers it.
    if (gaps > 16 && gaps * 2 > members.size()) compact();
}

void ComponentIndex::Bucket::compact() {
    std::size_t kept = 0;
    for (Component* c : members)
        if (c) {
            c->indexSlot_ = static_cast<std::uint32_t>(kept);
            members[kept++] = c;
        }
    members.resize(kept);
    gaps = 0;
}

ComponentIndex::~ComponentIndex() {
    // Components that outlive the engine (none should) must not reach back into a freed bucket.
    for (Bucket* bucket : buckets_)
        for (Component* c : bucket->members)
            if (c) c->bucket_ = nullptr;
}

void ComponentIndex::file(Component& component, const TypeInfo& type) {
    std::unique_ptr<Bucket>& bucket = byType_[&type];
    if (!bucket) {
        bucket = std::make_unique<Bucket>();
        buckets_.push_back(bucket.get());
    }
    component.attachOrder_ = nextOrder_++;
    component.bucket_ = bucket.get();
    component.indexSlot_ = static_cast<std::uint32_t>(bucket->members.size());
    bucket->members.push_back(&component);
}

void ComponentIndex::classify(Query& query, const TypeInfo& type, Bucket* bucket) {
    auto member =
        std::find_if(bucket->members.begin(), bucket->members.end(), [](Component* c) { return c; });
    // Without a living member there is no instance to test against `type`, so the bucket waits for
    // a later query.
    if (member == bucket->members.end())
        query.unknown.push_back(bucket);
    else if (type.isInstance(*member))
        query.matching.push_back(bucket);
}

const std::vector<ComponentIndex::Bucket*>& ComponentIndex::bucketsOf(const TypeInfo& type) {
    Query& query = queries_[&type];
    if (!query.unknown.empty()) {
        std::vector<Bucket*> unknown;
        // Swapped out first because classify() may push still-empty buckets back while the loop
        // runs.
        unknown.swap(query.unknown);
        for (Bucket* bucket : unknown)
            classify(query, type, bucket);
    }
    for (; query.seen < buckets_.size(); ++query.seen)
        classify(query, type, buckets_[query.seen]);
    return query.matching;
}

} // namespace engine
