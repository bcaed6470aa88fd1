#pragma once

#include "actors/PathWay.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

// One car of the train. Every frame while `follow` is set it turns toward `objectToMoveTowards`
// (by `turnSpeed` × frame time, at most all the way) and drives along its own forward direction by
// `speed` × frame time, at most 1 unit a frame; once it is within 2 units of the waypoint at
// `currentNodeIndex` it awaits the next one. On a circular track it goes back to the first
// waypoint when it reaches the one before the last. On an open track it halts when it reaches the
// last waypoint.
class TrainWayPointFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> objectToMoveTowards;
    engine::Ref<PathWay> path;
    float speed = 0;
    float turnSpeed = 1;
    int currentNodeIndex = 0;
    engine::Ref<engine::Transform> currentNodeTrasform;
    bool follow = true;
    bool isCustomStart = false;

    // Scene name "start": halts, then starts again at the waypoint named like `objectToMoveTowards`
    // (with `isCustomStart`) or stays halted with `currentNodeTrasform` at the awaited waypoint.
    void restart();
    // Aims at the first waypoint named like `customStartNode` and sets `follow`; with no such
    // waypoint the target stays as it was.
    void setCustomStartNode(engine::GameObject* customStartNode);
    // Switches to another track, awaiting its first waypoint, and halts.
    void setNewPath(PathWay* path_);

    void update() override;

    static void describe(engine::TypeBuilder<TrainWayPointFollow>& t);

private:
    engine::Transform* node(int index) const;
    int nodeCount() const;
};
