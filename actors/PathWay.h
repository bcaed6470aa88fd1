#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

#include <vector>

// A track: the placements of the children (and deeper descendants) of its object, in hierarchy
// order, gathered when it starts.
class PathWay : public engine::Behaviour {
public:
    // Runs before the cars, so a track is complete when they first steer.
    static constexpr int executionOrder = -10;

    std::vector<engine::Ref<engine::Transform>> nodes;
    bool isCircular = false;

    // Gathers `nodes` again: depth first over the active descendants, the track's own object left out.
    void collectNodes();

    void start() override { collectNodes(); }

    static void describe(engine::TypeBuilder<PathWay>& t) {
        t.field("nodes", &PathWay::nodes).field("isCircular", &PathWay::isCircular);
    }
};
