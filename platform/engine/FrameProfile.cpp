/*
 * Keeps named time slots and turns them into a per-frame report. Slots are found or made by name,
 * and their times are summed into groups derived from those names. The printed report divides the
 * sums by the frame count and compares them with the total time.
 */
#include "platform/engine/FrameProfile.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

namespace engine {

namespace {

// The report's groups, in order; others follow by name.
const char* const fixedGroups[] = {"behaviours", "physics", "navigation", "animation", "canvas", "audio"};

} // namespace

std::size_t FrameProfile::slot(const std::string& name) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return i;
    // A new name goes at the end, so indices handed out earlier stay valid.
    slots_.push_back({name, {}});
    return slots_.size() - 1;
}

void FrameProfile::clear() {
    // Only the times are reset: names and positions stay, so a slot index held by a caller still
    // fits afterwards.
    for (Slot& s : slots_)
        s.time = {};
    frames_ = 0;
    total_ = {};
}

std::string FrameProfile::groupOf(const std::string& name) {
    static const char* const behaviourPhases[] = {"start",         "fixedUpdate", "fixed-step routines",
                                                  "update",        "lateUpdate",  "onGUI",
                                                  "delayed calls", "routines"};
    for (const char* phase : behaviourPhases)
        if (name == phase) return "behaviours";
    if (name == "scene load") return "scene loads";
    const auto colons = name.find("::");
    // The engine's own phases: input, end of frame.
    if (colons == std::string::npos) return "engine";
    // The text before the first "::" picks the group, so "nav::x" counts as navigation; an
    // unlisted prefix becomes a group of its own.
    const std::string space = name.substr(0, colons);
    if (space == "physics") return "physics";
    if (space == "nav") return "navigation";
    if (space == "anim") return "animation";
    if (space == "ui") return "canvas";
    if (space == "audio") return "audio";
    return space;
}

std::vector<FrameProfile::Share> FrameProfile::shares() const {
    std::map<std::string, double> byGroup;
    double accounted = 0;
    for (const Slot& s : slots_) {
        const double seconds = std::chrono::duration<double>(s.time).count();
        byGroup[groupOf(s.name)] += seconds;
        accounted += seconds;
    }
    std::vector<Share> out;
    for (const char* group : fixedGroups) {
        auto it = byGroup.find(group);
        out.push_back({group, it == byGroup.end() ? 0.0 : it->second});
        // Taken out so that the loop over the remaining groups doesn't list it twice.
        if (it != byGroup.end()) byGroup.erase(it);
    }
    // The engine's phases and whatever no slot measured.
    const double engine = byGroup["engine"] + std::max(0.0, totalSeconds() - accounted);
    byGroup.erase("engine");
    for (const auto& [group, seconds] : byGroup)
        out.push_back({group, seconds});
    out.push_back({"engine", engine});
    return out;
}

void FrameProfile::print(std::ostream& out) const {
    // At least 1, so a report before any frame doesn't divide by zero.
    const double frames = static_cast<double>(std::max(1LL, frames_));
    const double total = totalSeconds();
    char line[160];
    std::snprintf(line, sizeof line, "profile of %lld frames: %.3f ms a frame\n", frames_,
                  total * 1000 / frames);
    out << line;
    for (const Share& s : shares()) {
        std::snprintf(line, sizeof line, "  %-14s %9.4f ms a frame  %5.1f %%\n", s.group.c_str(),
                      s.seconds * 1000 / frames, total > 0 ? s.seconds * 100 / total : 0.0);
        out << line;
    }
}

} // namespace engine
