#pragma once

#include "platform/anim/PoseLayout.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace anim {

// A layout bound to one object: each part path resolved to its transform once, the bind pose (the
// parts' local values when bound) kept, and the flat buffers an evaluation blends in. An
// evaluation starts from the bind pose, accumulates weighted clip samples per layer, merges each
// layer over the pose below it, and writes the result to the parts.
class BoundPose {
public:
    // Resolves the layout's parts under `root` and captures the bind pose. Parts that are missing
    // are skipped (and counted).
    void bind(engine::GameObject& root, const PoseLayout& layout);
    bool bound() const { return layout_ != nullptr; }
    int missingParts() const { return missing_; }
    // Writes the bind pose back to the parts.
    void restoreBindPose();

    // Evaluation: begin (result = bind pose), then per layer clear / accumulate / merge, then write.
    void begin();
    void clear(const std::vector<int>& channels);
    void accumulate(const AnimationClip& clip, const std::vector<CurveBinding>& bindings, float clipTime,
                    float weight);
    // result = blend(result, accumulated average, layerWeight × accumulated weight) on `channels`.
    void merge(const std::vector<int>& channels, float layerWeight);
    // Writes every channel but the two skipped ones (-1: none) to the parts.
    void write(int skipA = -1, int skipB = -1);

    const std::vector<engine::Vector4>& result() const { return result_; }
    const std::vector<engine::Vector4>& bindPose() const { return bind_; }

private:
    const PoseLayout* layout_ = nullptr;
    std::vector<Channel> channels_;
    std::vector<engine::Ref<engine::Transform>> parts_;
    std::vector<engine::Transform*> resolved_;
    std::vector<engine::Vector4> bind_;
    std::vector<engine::Vector4> result_;
    std::vector<engine::Vector4> accum_;
    std::vector<float> accumWeight_;
    int missing_ = 0;
};

} // namespace anim
