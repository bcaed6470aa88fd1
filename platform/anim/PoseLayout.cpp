/*
 * Hands out part and channel numbers by linear search, appending on a miss; nothing is removed or
 * reordered, so an index stays valid for the layout's lifetime.
 */
#include "platform/anim/PoseLayout.h"

namespace anim {

int PoseLayout::partIndex(std::string_view path) {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i] == path) return static_cast<int>(i);
    parts_.emplace_back(path);
    return static_cast<int>(parts_.size()) - 1;
}

int PoseLayout::channelIndex(std::string_view path, CurveProperty property) {
    const int part = partIndex(path);
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].part == part && channels_[i].property == property) return static_cast<int>(i);
    channels_.push_back({part, property});
    return static_cast<int>(channels_.size()) - 1;
}

// Unlike the two lookups above, this never adds, so a layout without such a channel stays
// unchanged.
int PoseLayout::rootChannel(CurveProperty property) const {
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (parts_[channels_[i].part].empty() && channels_[i].property == property)
            return static_cast<int>(i);
    return -1;
}

} // namespace anim
