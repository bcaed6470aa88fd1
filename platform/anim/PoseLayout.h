#pragma once

#include "platform/anim/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace anim {

// One animated property of one part: what a pose holds a value for.
struct Channel {
    int part = 0;
    CurveProperty property = CurveProperty::Position;
};

// A clip curve feeding a channel of a layout.
struct CurveBinding {
    int curve = 0;
    int channel = 0;
};

// The parts (by path from the animated object; "" is the object itself) and channels that a set of
// clips animates, numbered once so that evaluation works on flat arrays.
class PoseLayout {
public:
    const std::vector<std::string>& parts() const { return parts_; }
    const std::vector<Channel>& channels() const { return channels_; }
    int partIndex(std::string_view path);
    int channelIndex(std::string_view path, CurveProperty property);
    // The channel of the object itself with this property, or -1.
    int rootChannel(CurveProperty property) const;
    // The bindings of every curve of `clip` whose path passes `accept(path)`.
    template <class Accept> std::vector<CurveBinding> bind(const AnimationClip& clip, Accept&& accept) {
        std::vector<CurveBinding> out;
        for (std::size_t i = 0; i < clip.curves().size(); ++i) {
            const TransformCurve& c = clip.curves()[i];
            if (accept(c.path)) out.push_back({static_cast<int>(i), channelIndex(c.path, c.property)});
        }
        return out;
    }

private:
    std::vector<std::string> parts_;
    std::vector<Channel> channels_;
};

} // namespace anim
