#pragma once

#include "platform/engine/Reflection.h"

#include <string>

namespace fpkit {

// A damage value an NPC's shot deals to its `targetToDamage` when the shot hits a collider with
// this tag.
struct TaggedDamage {
    std::string tag;
    int damage = 10;

    static void describe(engine::TypeBuilder<TaggedDamage>& t) {
        t.field("tag", &TaggedDamage::tag).field("damage", &TaggedDamage::damage);
    }
};

} // namespace fpkit
