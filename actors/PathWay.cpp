/*
 * A recursive walk appends each transform before its children, and the list is emptied first, so
 * gathering again adds no duplicates.
 */
#include "actors/PathWay.h"

#include "platform/engine/GameObject.h"

namespace {

void gather(engine::Transform& t, std::vector<engine::Ref<engine::Transform>>& out) {
    // An inactive object cuts off its whole branch; if it is the track itself, nothing is
    // gathered.
    if (!t.gameObject().activeInHierarchy()) return;
    out.emplace_back(&t);
    for (engine::Transform* child : t.children())
        gather(*child, out);
}

} // namespace

void PathWay::collectNodes() {
    nodes.clear();
    gather(transform(), nodes);
    // The first placement is the track's own.
    if (!nodes.empty()) nodes.erase(nodes.begin());
}
