#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ControllerAsset.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace anim {

// The named clips (content/animations/<Name>.json) and controller assets
// (content/animators/<Name>.json), each read and validated once and then shared. A name may hold
// slashes for sub-folders ("Horse/Gallop") but may not climb out of its folder.
class AnimationLibrary {
public:
    // The clip with this name, or null with every problem in `error` (one a line).
    std::shared_ptr<const AnimationClip> clip(std::string_view name, std::string& error);
    std::shared_ptr<const ControllerAsset> controller(std::string_view name, std::string& error);
    // The same, logging the problems once per name.
    std::shared_ptr<const AnimationClip> clip(std::string_view name);
    std::shared_ptr<const ControllerAsset> controller(std::string_view name);

    // Assets made in code (tests, tools), found by name before the content folder.
    void addClip(std::shared_ptr<const AnimationClip> clip);
    void addController(std::shared_ptr<const ControllerAsset> controller);
    // Reads a controller from JSON text under `name` (clips found through this library); null with
    // the problems in `error`.
    std::shared_ptr<const ControllerAsset> addController(std::string_view name, std::string_view jsonText,
                                                         std::string& error);
    void clear();

    // The library of the current engine's animation system (installing it if needed), or a
    // process-wide one when no engine runs.
    static AnimationLibrary& current();

private:
    template <class T> struct Slot {
        std::shared_ptr<const T> asset;
        std::string error;
        bool logged = false;
    };
    std::map<std::string, Slot<AnimationClip>, std::less<>> clips_;
    std::map<std::string, Slot<ControllerAsset>, std::less<>> controllers_;
};

} // namespace anim
