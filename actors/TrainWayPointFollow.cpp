/*
 * Drives one car along the nodes of a PathWay: each frame it turns partway toward its target,
 * moves along its own forward axis and, once near the awaited node, takes the next. `follow` gates
 * all of this; setCustomStartNode raises it, while restart without a custom start, setNewPath and
 * the end of an open track lower it. `currentNodeIndex` decides which node is awaited and
 * `objectToMoveTowards` where the car steers, so the two must be changed together.
 */
#include "actors/TrainWayPointFollow.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

void TrainWayPointFollow::describe(engine::TypeBuilder<TrainWayPointFollow>& t) {
    t.field("objectToMoveTowards", &TrainWayPointFollow::objectToMoveTowards)
        .field("path", &TrainWayPointFollow::path)
        .field("speed", &TrainWayPointFollow::speed)
        .field("turnSpeed", &TrainWayPointFollow::turnSpeed)
        .field("currentNodeIndex", &TrainWayPointFollow::currentNodeIndex)
        .field("currentNodeTrasform", &TrainWayPointFollow::currentNodeTrasform)
        .field("follow", &TrainWayPointFollow::follow)
        .field("isCustomStart", &TrainWayPointFollow::isCustomStart)
        .method("start", &TrainWayPointFollow::restart)
        .method("setCustomStartNode", &TrainWayPointFollow::setCustomStartNode)
        .method("setNewPath", &TrainWayPointFollow::setNewPath);
}

int TrainWayPointFollow::nodeCount() const {
    return path ? static_cast<int>(path->nodes.size()) : 0;
}

// Gives null for an index out of range or a missing path, so callers can ask without checking
// first.
engine::Transform* TrainWayPointFollow::node(int index) const {
    if (index < 0 || index >= nodeCount()) return nullptr;
    return path->nodes[static_cast<std::size_t>(index)].get();
}

void TrainWayPointFollow::restart() {
    // Only the custom start raises this again, inside setCustomStartNode; otherwise the car stands
    // still.
    follow = false;
    if (isCustomStart) {
        setCustomStartNode(objectToMoveTowards ? &objectToMoveTowards->gameObject() : nullptr);
    } else {
        currentNodeTrasform = node(currentNodeIndex);
    }
}

void TrainWayPointFollow::setCustomStartNode(engine::GameObject* customStartNode) {
    if (customStartNode) {
        for (int i = 0; i < nodeCount(); ++i) {
            engine::Transform* n = node(i);
            // Nodes are matched by name, not identity, so among nodes of the same name the first
            // one wins.
            if (n && n->gameObject().name() == customStartNode->name()) {
                currentNodeIndex = i;
                objectToMoveTowards = n;
                currentNodeTrasform = n;
                break;
            }
        }
    }
    // Reached even when the argument is null or no name matches; the car then sets off with the
    // index and target it already had.
    follow = true;
}

void TrainWayPointFollow::setNewPath(PathWay* path_) {
    path = path_;
    currentNodeIndex = 0;
    objectToMoveTowards = node(0);
    currentNodeTrasform = node(0);
    // The car halts on its new track until something raises `follow`, such as setCustomStartNode.
    follow = false;
}

void TrainWayPointFollow::update() {
    if (!follow) return;
    const float dt = engine::Engine::current().time().deltaTime();
    engine::Transform& car = transform();

    if (objectToMoveTowards) {
        const engine::Vector3 toTarget = objectToMoveTowards->position() - car.position();
        // Almost on top of the target there is no usable direction, so the rotation is kept.
        if (glm::dot(toTarget, toTarget) > 1e-8f) {
            const engine::Quaternion look = engine::math::lookRotation(toTarget);
            // Turns by a share of the remaining angle: a `turnSpeed` of 2 over 0.02 s covers 4% of
            // it.
            car.setRotation(engine::math::slerp(car.rotation(), look, engine::math::clamp01(turnSpeed * dt)));
        }
    }
    // Moving along the car's own forward axis rounds off the corners. The clamp limits a step to
    // between 0 and 1 unit: speed 10 over 0.02 s gives 0.2, while a negative speed gives no
    // movement.
    car.setPosition(car.position() + car.forward() * engine::math::clamp01(speed * dt));

    const engine::Transform* awaited = node(currentNodeIndex);
    // Arrival counts from 2 units away, a wider margin than the longest possible step.
    if (awaited && engine::math::distance(car.position(), awaited->position()) < 2.0f) {
        if (currentNodeIndex + 1 < nodeCount()) {
            ++currentNodeIndex;
            objectToMoveTowards = node(currentNodeIndex);
        } else if (!path->isCircular) {
            // The end of an open track: the car stops at its last waypoint.
            follow = false;
            return;
        }
    }
    // On a circular track the last index gives way to 0 in the same frame: with five nodes,
    // arriving at node 3 sets the index to 4 and then to 0, so the car heads for the first node.
    if (path && path->isCircular && nodeCount() > 0 && currentNodeIndex == nodeCount() - 1) {
        currentNodeIndex = 0;
        objectToMoveTowards = node(0);
        currentNodeTrasform = node(0);
    }
}
