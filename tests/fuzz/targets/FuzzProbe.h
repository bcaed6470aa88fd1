#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

#include <string>
#include <vector>

namespace fuzz {

enum class ProbeMood { Calm, Angry };

struct ProbeStep {
    std::string label;
    engine::Vector3 at{0, 0, 0};
    static void describe(engine::TypeBuilder<ProbeStep>& t) {
        t.field("label", &ProbeStep::label).field("at", &ProbeStep::at);
    }
};

// A component with a field of every kind scene files hold, so fuzzed scenes reach the reading of
// each and then run: each frame it raises its event, moves its anchor, nudges its partner and may
// copy or destroy objects it names.
class FuzzProbe : public engine::Behaviour {
public:
    int count = 0;
    float delay = 0;
    bool flag = false;
    std::string text;
    ProbeMood mood = ProbeMood::Calm;
    engine::Color colour;
    engine::Quaternion facing{1, 0, 0, 0};
    engine::Vector3 offset{0, 0, 0};
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<FuzzProbe> partner;
    std::vector<engine::Ref<engine::GameObject>> group;
    std::vector<ProbeStep> steps;
    engine::SceneEvent onTick;
    engine::Ref<engine::GameObject> prefab;

    void update() override;
    void Ping() { ++pings_; }
    void Add(int n) { count = n > 0 && count > 1000000 ? count : count + (n % 1000); }
    void Scale(float f) { delay = f; }
    void Say(const std::string& what) { text = what.substr(0, 64); }
    void SetFlag(bool on) { flag = on; }

    static void describe(engine::TypeBuilder<FuzzProbe>& t);

private:
    int pings_ = 0;
    int copies_ = 0;
};

void registerProbeTypes();

} // namespace fuzz
