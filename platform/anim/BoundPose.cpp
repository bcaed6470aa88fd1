/*
 * Moves local positions, rotations and scales between an object's transforms and flat buffers with
 * one Vector4 per channel, and blends weighted curve samples there. bind sizes the buffers, so it
 * has to run before the methods that index them by channel. Samples are summed with their weights
 * in accum_ and accumWeight_, merge turns the sums into a pose over result_, and write copies
 * result_ to the transforms. Quaternions are held as x, y, z, w.
 */
#include "platform/anim/BoundPose.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace anim {

namespace {

engine::Vector4 read(const engine::Transform& t, CurveProperty p) {
    switch (p) {
    case CurveProperty::Position: {
        engine::Vector3 v = t.localPosition();
        return {v.x, v.y, v.z, 0};
    }
    case CurveProperty::Rotation: {
        engine::Quaternion q = t.localRotation();
        return {q.x, q.y, q.z, q.w};
    }
    default: {
        engine::Vector3 v = t.localScale();
        return {v.x, v.y, v.z, 0};
    }
    }
}

void apply(engine::Transform& t, CurveProperty p, const engine::Vector4& v) {
    switch (p) {
    case CurveProperty::Position:
        t.setLocalPosition({v.x, v.y, v.z});
        break;
    case CurveProperty::Rotation:
        // The constructor takes w first, while the channel keeps it last.
        t.setLocalRotation(engine::Quaternion(v.w, v.x, v.y, v.z));
        break;
    default:
        t.setLocalScale({v.x, v.y, v.z});
        break;
    }
}

} // namespace

void BoundPose::bind(engine::GameObject& root, const PoseLayout& layout) {
    layout_ = &layout;
    // The channels are copied, so a layout that gains channels later needs another bind.
    channels_ = layout.channels();
    parts_.clear();
    missing_ = 0;
    for (const std::string& path : layout.parts()) {
        engine::Transform* t = path.empty() ? &root.transform() : root.transform().find(path);
        if (!t) ++missing_;
        // A missing part keeps a null slot, so the part indices in the channels still line up.
        parts_.emplace_back(t);
    }
    resolved_.assign(parts_.size(), nullptr);
    const std::size_t n = channels_.size();
    bind_.assign(n, engine::Vector4(0));
    for (std::size_t i = 0; i < n; ++i) {
        // Channels of a missing part get neutral values instead: no turn for a rotation, 1 for a
        // scale, and the zero already assigned for a position.
        if (engine::Transform* t = parts_[static_cast<std::size_t>(channels_[i].part)].get())
            bind_[i] = read(*t, channels_[i].property);
        else if (channels_[i].property == CurveProperty::Rotation)
            bind_[i] = {0, 0, 0, 1};
        else if (channels_[i].property == CurveProperty::Scale)
            bind_[i] = {1, 1, 1, 0};
    }
    result_ = bind_;
    accum_.assign(n, engine::Vector4(0));
    accumWeight_.assign(n, 0);
}

void BoundPose::restoreBindPose() {
    if (!layout_) return;
    result_ = bind_;
    write();
}

void BoundPose::begin() {
    result_ = bind_;
}

void BoundPose::clear(const std::vector<int>& channels) {
    for (int c : channels) {
        accum_[static_cast<std::size_t>(c)] = engine::Vector4(0);
        accumWeight_[static_cast<std::size_t>(c)] = 0;
    }
}

void BoundPose::accumulate(const AnimationClip& clip, const std::vector<CurveBinding>& bindings,
                           float clipTime, float weight) {
    if (weight <= 0) return;
    const auto& curves = clip.curves();
    for (const CurveBinding& b : bindings) {
        const TransformCurve& curve = curves[static_cast<std::size_t>(b.curve)];
        engine::Vector4 v = curve.sample(clipTime);
        const std::size_t c = static_cast<std::size_t>(b.channel);
        // Rotations add up on one hemisphere so that opposite signs of one rotation do not cancel.
        if (curve.property == CurveProperty::Rotation && accumWeight_[c] > 0 && glm::dot(accum_[c], v) < 0)
            v = -v;
        accum_[c] += v * weight;
        accumWeight_[c] += weight;
    }
}

void BoundPose::merge(const std::vector<int>& channels, float layerWeight) {
    for (int ci : channels) {
        const std::size_t c = static_cast<std::size_t>(ci);
        const float w = accumWeight_[c];
        if (w <= 0) continue;
        // A total weight below 1 lets the pose below show through: 0.5 on a layer of weight 1
        // blends halfway, while 1.5 counts as 1.
        const float blend = layerWeight * (w < 1 ? w : 1);
        if (channels_[c].property == CurveProperty::Rotation) {
            // Normalising drops the total weight, so no division by w is needed.
            engine::Vector4 target = glm::normalize(accum_[c]);
            engine::Vector4& r = result_[c];
            // A quaternion and its negative are one rotation; taking the nearer sign blends along
            // the shorter arc.
            if (glm::dot(r, target) < 0) target = -target;
            r = blend >= 1 ? target : glm::normalize(r + (target - r) * blend);
        } else {
            // Samples 10 and 20, both at weight 1, sum to 30 and average to 15.
            const engine::Vector4 target = accum_[c] / w;
            engine::Vector4& r = result_[c];
            r = blend >= 1 ? target : r + (target - r) * blend;
        }
    }
}

void BoundPose::write(int skipA, int skipB) {
    // Several channels can share a part, so the references are resolved once per write.
    for (std::size_t p = 0; p < parts_.size(); ++p)
        resolved_[p] = parts_[p].get();
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (static_cast<int>(i) == skipA || static_cast<int>(i) == skipB) continue;
        if (engine::Transform* t = resolved_[static_cast<std::size_t>(channels_[i].part)])
            apply(*t, channels_[i].property, result_[i]);
    }
}

} // namespace anim
